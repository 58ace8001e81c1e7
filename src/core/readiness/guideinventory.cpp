/*
 * Collects what a set of guides needs from a computer: companion program kinds, extra programs,
 * documents opened through the desktop, and fonts. Inventory takes each guide, adds its header
 * fonts and walks its items with GuideWalk. visit sorts each item's needs into the add methods,
 * and linked guides go through LinkedGuides, which reports to a SilentNotifier. Each kind of thing
 * is kept once through its own key set, together with where it was first met. result() moves the
 * gathered inventory out once all guides are taken.
 */
#include "readiness/guideinventory.h"

#include "document/notifier.h"
#include "document/storedname.h"
#include "document/tstartplanning.h"
#include "launch/companionprograms.h"
#include "platform/linuxplatform.h"
#include "readiness/richtextfonts.h"
#include "tools/guidewalk.h"
#include "tools/linkedguides.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QSet>

namespace Lesloper {

namespace {

// An on-top file larger than this is no text a companion program shows; its fonts are not looked for.
constexpr qint64 largestRichTextFile = 64 << 20;

class Inventory
{
public:
    // m_linked is given m_silent, which works because m_silent is declared before it and so is
    // constructed first; swapping the two members would hand it a notifier not yet built.
    explicit Inventory(const GuideLoadOptions &options) : m_linked(m_silent, options) {}

    void take(const tstartplanning &guide);
    // Moves the result out, so it is called once, after the last take.
    GuideInventory result() { return std::move(m_result); }

private:
    WalkStep visit(const tstarter &item, const tstartplanning &guide);
    void addHeaderFonts(const tstartplanning &guide);
    void addFont(const QString &family, const GuidePlace &place);
    void addRichTextFonts(const QByteArray &block, const GuidePlace &place);
    void addOnTopFile(const QString &stored, const tstartplanning &guide, const GuidePlace &place);
    void addDocument(const QString &fileOrAddress, const GuidePlace &place);
    void addExtraProgram(const QString &stored, const tstartplanning &guide, const GuidePlace &place);

    SilentNotifier m_silent;
    LinkedGuides m_linked;
    GuideInventory m_result;
    QSet<QString> m_fontKeys, m_mimeTypes, m_programs, m_onTopFiles;
};

void Inventory::take(const tstartplanning &guide)
{
    // A guide that m_linked will not enter is skipped entirely, header fonts included.
    if (!m_linked.enter(guide.filePath))
        return;
    // Header fonts go in before the walk, so they come before the item fonts in the order first
    // met.
    addHeaderFonts(guide);
    GuideWalk(Roots::Skipped, [this](const tstarter &item, const tstartplanning &owner) {
        return visit(item, owner);
    }).run(guide);
}

WalkStep Inventory::visit(const tstarter &item, const tstartplanning &guide)
{
    const GuidePlace place{guide.fileName, item.caption};
    if (item.hasComment && item.comment)
        addRichTextFonts(*item.comment, place);
    for (const QString *onTop : {&item.statOnTopFile, &item.graphOnTopFile, &item.mindMapOnTopFile,
                                 &item.lessonsOnTopFile, &item.mapOnTopFile})
        addOnTopFile(*onTop, guide, place);
    // companionKinds and companionPlaces grow together, so an index into one finds the matching
    // place in the other; programLines relies on that.
    if (companionForKind(item.kind) && !m_result.companionKinds.contains(item.kind)) {
        m_result.companionKinds += item.kind;
        m_result.companionPlaces += place;
    }
    switch (item.kind) {
    case kindAssociation:
        addDocument(item.associationFile, place);
        break;
    case kindMedia:
        addDocument(item.mediaFile, place);
        break;
    case kindExtraProgram:
        addExtraProgram(item.extraProgram, guide, place);
        break;
    case kindGuide:
        if (!item.linkedGuide.isEmpty()) {
            // A linked guide does not pass through take, so its header fonts are added here; the
            // loaded guide, or null, goes back to the walk in the step.
            std::unique_ptr<tstartplanning> linked = m_linked.enterLinked(item, guide);
            if (linked)
                addHeaderFonts(*linked);
            return {true, std::move(linked)};
        }
        break;
    default:
        break;
    }
    return {};
}

void Inventory::addHeaderFonts(const tstartplanning &guide)
{
    const GuidePlace place{guide.fileName, QString()};
    for (const FontRecord *font : {&guide.line1Font, &guide.line2Font, &guide.line3Font, &guide.listTitleFont,
                                   &guide.listSubtitleFont, &guide.itemListFont, &guide.commentTitleFont})
        addFont(font->name, place);
}

void Inventory::addFont(const QString &family, const GuidePlace &place)
{
    const QString name = family.trimmed();
    // Keyed by the case-folded name, so "arial" after "Arial" is dropped and the first spelling is
    // kept.
    if (name.isEmpty() || m_fontKeys.contains(name.toCaseFolded()))
        return;
    m_fontKeys.insert(name.toCaseFolded());
    m_result.fonts += NamedFont{name, place};
}

void Inventory::addRichTextFonts(const QByteArray &block, const GuidePlace &place)
{
    for (const QString &family : richTextFontFamilies(block))
        addFont(family, place);
}

void Inventory::addOnTopFile(const QString &stored, const tstartplanning &guide, const GuidePlace &place)
{
    if (stored.isEmpty())
        return;
    const QString path = resolveStoredName(stored, guide.folder);
    // Keyed by the resolved path, so a file that several items show is read only once.
    if (path.isEmpty() || m_onTopFiles.contains(path))
        return;
    m_onTopFiles.insert(path);
    QFile file(path);
    // 64 << 20 is 64 MiB; a larger file is not read at all.
    if (QFileInfo(path).size() <= largestRichTextFile && file.open(QIODevice::ReadOnly))
        addRichTextFonts(file.readAll(), place);
}

void Inventory::addDocument(const QString &fileOrAddress, const GuidePlace &place)
{
    if (fileOrAddress.trimmed().isEmpty())
        return;
    const QString mimeType = documentMimeType(fileOrAddress);
    // One document per MIME type: a second PDF is dropped and the first one stays the example.
    if (m_mimeTypes.contains(mimeType))
        return;
    m_mimeTypes.insert(mimeType);
    m_result.documents += OpenedDocument{mimeType, fileOrAddress, place};
}

void Inventory::addExtraProgram(const QString &stored, const tstartplanning &guide, const GuidePlace &place)
{
    const QString program = stored.trimmed();
    if (program.isEmpty())
        return;
    const QString resolved = programToStart(program, guide.folder);
    // An unresolved program is keyed by its own text, and a resolved one by its file, so two
    // spellings that resolve to the same file count once.
    const QString key = resolved.isEmpty() ? program : resolved;
    if (m_programs.contains(key))
        return;
    m_programs.insert(key);
    m_result.extraPrograms += UsedProgram{program, resolved, place};
}

} // namespace

GuideInventory takeInventory(const QList<const tstartplanning *> &guides, const GuideLoadOptions &options)
{
    Inventory inventory(options);
    for (const tstartplanning *guide : guides)
        inventory.take(*guide);
    return inventory.result();
}

QString placeText(const GuidePlace &place)
{
    return place.item.isEmpty() ? place.guide : QStringLiteral("%1, item \"%2\"").arg(place.guide, place.item);
}

void addUsedBy(QJsonObject &facts, const GuidePlace &place)
{
    if (!place.guide.isEmpty())
        facts.insert(QStringLiteral("usedBy"), placeText(place));
}

QString documentMimeType(const QString &fileOrAddress)
{
    QString text = fileOrAddress.trimmed();
    // A name wrapped in double quotes is unwrapped first, so a quoted address still matches below.
    if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
        text = text.mid(1, text.size() - 2);
    // Two letters at least before the colon: "C:" is a drive.
    static const QRegularExpression scheme(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]+):"));
    const QRegularExpressionMatch match = scheme.match(text);
    if (match.hasMatch())
        return QStringLiteral("x-scheme-handler/") + match.captured(1).toLower();
    if (text.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        return QStringLiteral("x-scheme-handler/http");
    // Only the last component after either separator is used, and only its extension decides.
    // "C:\docs\a.pdf" gives "a.pdf", so application/pdf; an unknown extension gives
    // QMimeDatabase's default, application/octet-stream.
    const QString name = text.section(QLatin1Char('\\'), -1).section(QLatin1Char('/'), -1);
    return QMimeDatabase().mimeTypeForFile(name, QMimeDatabase::MatchExtension).name();
}

} // namespace Lesloper
