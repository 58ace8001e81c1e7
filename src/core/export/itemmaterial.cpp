/*
 * Turns one item of a guide into the HTML its exported page shows, with the item's kind choosing
 * what is written. Media and association files are copied into the export and shown in place or
 * linked, and web addresses become links. Companion-program items get their on-top text, a
 * sentence naming the program, and links to their files. Each file that is copied or written is
 * appended to the context's used list. Each stored file that cannot be found adds a report line to
 * leftOut and a visible note to the page.
 */
#include "export/itemmaterial.h"

#include "document/storedname.h"
#include "document/tstartplanning.h"
#include "export/exportfiles.h"
#include "export/exportnames.h"
#include "export/richtexthtml.h"
#include "launch/companionprograms.h"
#include "tools/webaddress.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QUrl>

#include <vector>

namespace Lesloper {

namespace {

// How fileHtml presents a copied file; Link means it gets only the download link that follows
// every file.
enum class Shown { Picture, Video, Sound, Link };

// Only what every browser plays without a plug-in is shown in place; SVG stays a link, as it may carry
// script and outside references.
Shown shownAs(const QString &fileName)
{
    static const QSet<QString> pictures{QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                                        QStringLiteral("gif"), QStringLiteral("bmp"),  QStringLiteral("webp")};
    static const QSet<QString> videos{QStringLiteral("mp4"), QStringLiteral("webm"), QStringLiteral("ogv"),
                                      QStringLiteral("m4v")};
    static const QSet<QString> sounds{QStringLiteral("mp3"), QStringLiteral("wav"), QStringLiteral("ogg"),
                                      QStringLiteral("oga"), QStringLiteral("m4a"), QStringLiteral("opus"),
                                      QStringLiteral("flac")};
    // The suffix is compared lower-cased, so "Foto.JPG" counts as a picture; QFileInfo takes what
    // follows the last dot, so "a.tar.gz" gives "gz", and a name without a suffix or with one
    // outside all three sets is a Link.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (pictures.contains(suffix))
        return Shown::Picture;
    if (videos.contains(suffix))
        return Shown::Video;
    return sounds.contains(suffix) ? Shown::Sound : Shown::Link;
}

// The last part of a stored name, whichever separator the author's computer used.
QString displayName(const QString &stored)
{
    // Backslashes are turned into slashes first, so "C:\lessen\foto.jpg" gives "foto.jpg"; with no
    // separator lastIndexOf returns -1 and mid(0) keeps the whole name.
    QString name = stored;
    name.replace(u'\\', u'/');
    return name.mid(name.lastIndexOf(u'/') + 1);
}

// The missing file is recorded twice: a report line naming the guide's file, the item caption and
// the full stored name, and an escaped paragraph for the reader with only the last part of the
// name.
QString missingNote(const QString &stored, MaterialContext &context, const tstarter &item)
{
    context.leftOut
        << QStringLiteral("%1  %2: het bestand %3 ontbreekt").arg(context.guide.fileName, item.caption, stored);
    return QStringLiteral("<p class=\"ontbreekt\">Het bestand %1 ontbreekt.</p>\n")
        .arg(displayName(stored).toHtmlEscaped());
}

// The copy of a file and a link to it; shown in place where a browser can.
QString fileHtml(const QString &stored, MaterialContext &context, const tstarter &item, bool showInPlace)
{
    // An empty stored name gives no HTML and no report line, so an item without a file adds
    // nothing to the page.
    if (stored.isEmpty())
        return {};
    // An empty result from copy is taken as a missing file; otherwise the copy's path in the
    // export is recorded as used.
    const QString copy = context.files.copy(stored, context.guide.folder);
    if (copy.isEmpty())
        return missingNote(stored, context, item);
    context.used << copy;
    // The link is the copy's path from the export's root behind the prefix that leads there from
    // the page, escaped for use inside the attribute.
    const QString href = (context.pathPrefix + linkTo(copy)).toHtmlEscaped();
    const QString name = displayName(stored).toHtmlEscaped();
    QString html;
    // With showInPlace false every file is only a link, whatever its suffix; the suffix is taken
    // from the copy's name, not the stored one.
    switch (showInPlace ? shownAs(copy) : Shown::Link) {
    case Shown::Picture:
        // Only the picture gets alt text, the item's caption; video and sound are written without
        // it.
        html = QStringLiteral("<p><img src=\"%1\" alt=\"%2\"></p>\n").arg(href, item.caption.toHtmlEscaped());
        break;
    case Shown::Video:
        html = QStringLiteral("<p><video src=\"%1\" controls></video></p>\n").arg(href);
        break;
    case Shown::Sound:
        html = QStringLiteral("<p><audio src=\"%1\" controls></audio></p>\n").arg(href);
        break;
    case Shown::Link:
        break;
    }
    // The download link with the display name follows every shown file, so a picture, video or
    // sound can still be saved.
    return html + QStringLiteral("<p class=\"bestand\"><a href=\"%1\">%2</a></p>\n").arg(href, name);
}

// Only http and https leave the page; "www.school.nl" means the web page of that name.
QString webLink(const QString &address)
{
    QString text = address.trimmed();
    if (!text.contains(QLatin1String("://")))
        text.prepend(QLatin1String("https://"));
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return QStringLiteral("<p>Webadres: %1</p>\n").arg(address.toHtmlEscaped());
    return QStringLiteral("<p class=\"webadres\"><a href=\"%1\">%2</a></p>\n")
        .arg(url.toString(QUrl::FullyEncoded).toHtmlEscaped(), address.toHtmlEscaped());
}

QString onTopText(const QString &stored, MaterialContext &context, const tstarter &item)
{
    if (stored.isEmpty())
        return {};
    // The on-top text is read from the original file and not copied into the export; an
    // unresolvable name, a folder or an unreadable file all count as missing.
    const QString path = resolveStoredName(stored, context.guide.folder);
    QFile file(path);
    if (path.isEmpty() || !QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return missingNote(stored, context, item);
    // richTextHtml adds the files of the text's pictures to used itself; an empty text still gives
    // the optekst div around nothing.
    const QString html = richTextHtml(file.readAll(), context.files, context.pathPrefix, context.used);
    return QStringLiteral("<div class=\"optekst\">\n%1</div>\n").arg(html);
}

QString programSentence(const QString &program)
{
    return QStringLiteral(
               "<p class=\"programma\">Dit onderdeel opent met het programma %1 op een schoolcomputer.</p>\n")
        .arg(program.toHtmlEscaped());
}

// The pointers lead into the item's own fields, so they are valid only while the item lives; onTop
// is null only for kinds that never reach companionMaterial.
struct CompanionFiles
{
    std::vector<const QString *> downloads;
    const QString *onTop;
};

CompanionFiles companionFiles(const tstarter &item)
{
    switch (item.kind) {
    case kindStatistics:
        return {{&item.statDataFile, &item.statIniFile, &item.statLessonFile}, &item.statOnTopFile};
    case kindGraphing:
        return {{&item.graphDataFile, &item.graphIniFile, &item.graphLessonFile}, &item.graphOnTopFile};
    case kindMindMap:
        return {{&item.mindMapFile}, &item.mindMapOnTopFile};
    case kindLessons:
        return {{&item.lessonsFile}, &item.lessonsOnTopFile};
    case kindMap:
        return {{&item.mapFile}, &item.mapOnTopFile};
    default:
        return {{}, nullptr};
    }
}

QString companionMaterial(const tstarter &item, MaterialContext &context)
{
    const CompanionFiles files = companionFiles(item);
    // Only the five companion kinds reach this function, so onTop is never null here. The order is
    // fixed: on-top text, then the program sentence, then the download links.
    QString html = onTopText(*files.onTop, context, item);
    const CompanionProgram *program = companionForKind(item.kind);
    // When no companion program is known for the kind, the sentence uses a fallback phrase instead
    // of a program name.
    html += programSentence(program ? program->name : QStringLiteral("dat hoort bij dit item"));
    for (const QString *stored : files.downloads)
        html += fileHtml(*stored, context, item, false);
    return html;
}

} // namespace

QString itemMaterial(const tstarter &item, MaterialContext &context)
{
    switch (item.kind) {
    case kindMedia:
        // Media and association items test for a web address with different functions; a name that
        // passes becomes a web link without any file lookup.
        if (namesWebAddressAsWritten(item.mediaFile))
            return webLink(item.mediaFile);
        return item.mediaFile.isEmpty() ? QString() : fileHtml(item.mediaFile, context, item, true);
    case kindAssociation:
        if (namesWebAddressIgnoringCase(item.associationFile))
            return webLink(item.associationFile);
        return fileHtml(item.associationFile, context, item, true);
    case kindExtraProgram:
        // Only the last part of the extra program's path is named, and its file is always a link.
        return programSentence(displayName(item.extraProgram)) + fileHtml(item.extraProgramFile, context, item, false);
    case kindStatistics:
    case kindGraphing:
    case kindMindMap:
    case kindLessons:
    case kindMap:
        return companionMaterial(item, context);
    // Any other kind gives no material here.
    default:
        return {};
    }
}

} // namespace Lesloper
