/*
 * Builds the shared look of an exported guide's pages from the guide's settings: a style sheet and
 * the header markup. Pictures are written through ExportFiles::addContent, so identical pictures
 * share one file, and every picture path is collected in frame.files. pathPrefix goes before each
 * picture link, so pages in another folder can reach the files.
 */
#include "export/guidestyle.h"

#include "document/fontrecord.h"
#include "document/storedcolour.h"
#include "document/storedpicture.h"
#include "document/tstartplanning.h"
#include "export/exportfiles.h"
#include "export/exportnames.h"

#include <QBuffer>
#include <QImage>
#include <QStringList>

namespace Lesloper {

namespace {

// Document colours, not the desktop's palette: the page must look the same on every computer.
QString cssColour(Colour colour)
{
    const QColor c = colourFromStored(colour, ColourOwner::Document);
    // An invalid colour gives "inherit", leaving the property to the enclosing element.
    return c.isValid() ? c.name() : QStringLiteral("inherit");
}

// A font name comes from the guide file; only characters that cannot end the CSS string pass.
QString cssFontFamily(const QString &name)
{
    QString clean;
    for (const QChar c : name) {
        if (c.isLetterOrNumber() || c == u' ' || c == u'-')
            clean += c;
    }
    // Quotes, backslashes, semicolons and braces are dropped. "Arial" gives "\"Arial\",
    // sans-serif", and a name with nothing left gives plain sans-serif.
    return clean.isEmpty() ? QStringLiteral("sans-serif") : u'"' + clean + QStringLiteral("\", sans-serif");
}

QString cssFont(const FontRecord &font)
{
    QStringList rules{QStringLiteral("font-family:") + cssFontFamily(font.name),
                      QStringLiteral("color:") + cssColour(font.colour)};
    if (font.height != 0)
        rules << QStringLiteral("font-size:%1px").arg(qAbs(font.height));
    rules << (font.isBold() ? QStringLiteral("font-weight:bold") : QStringLiteral("font-weight:normal"));
    if (font.isItalic())
        rules << QStringLiteral("font-style:italic");
    // Only one decoration is written: underline wins when both underline and strike-out are set.
    if (font.isUnderline() || font.isStrikeOut())
        rules << QStringLiteral("text-decoration:%1")
                     .arg(font.isUnderline() ? QStringLiteral("underline") : QStringLiteral("line-through"));
    return rules.join(u';');
}

// JPEG goes as it is; a bitmap becomes PNG, which every browser shows.
QString pictureFile(const PlacePicture &picture, ExportFiles &files, const QString &stem)
{
    if (picture.jpeg)
        return files.addContent(*picture.jpeg, stem, QStringLiteral("jpg"));
    if (!picture.bitmap)
        return {};
    // A bitmap Qt cannot decode gives no file, so that place shows no picture.
    const QImage image = QImage::fromData(*picture.bitmap);
    if (image.isNull())
        return {};
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return files.addContent(png, stem, QStringLiteral("png"));
}

QString rule(const QString &selector, const QString &body)
{
    return selector + QStringLiteral(" { ") + body + QStringLiteral(" }\n");
}

} // namespace

GuideFrame guideFrame(const tstartplanning &guide, ExportFiles &files, const QString &pathPrefix)
{
    GuideFrame frame;
    QString &css = frame.styleSheet;
    QString background = QStringLiteral("background-color:") + cssColour(guide.listColour);
    if (const QString picture =
            pictureFile(storedPicture(guide, PicturePlace::Background), files, QStringLiteral("achtergrond"));
        !picture.isEmpty()) {
        // The picture path is percent-encoded by linkTo, and pathPrefix makes it point back to the
        // export's root from the page's folder.
        background += QStringLiteral(";background-image:url(\"%1\")").arg(pathPrefix + linkTo(picture));
        frame.files << picture;
    }
    css += rule(QStringLiteral("body"), background);
    css +=
        rule(QStringLiteral(".kop"), QStringLiteral("background-color:") + cssColour(guide.headerColour) +
                                         (guide.centerHeaderLines ? QStringLiteral(";text-align:center") : QString()));
    css += rule(QStringLiteral(".regel1"), cssFont(guide.line1Font));
    css += rule(QStringLiteral(".regel2"), cssFont(guide.line2Font));
    css += rule(QStringLiteral(".regel3"), cssFont(guide.line3Font));
    css += rule(QStringLiteral(".lijst"),
                QStringLiteral("background-color:") + cssColour(guide.listColour) + u';' + cssFont(guide.itemListFont));
    css += rule(QStringLiteral(".lijst a"), QStringLiteral("color:inherit"));
    css += rule(QStringLiteral(".lijsttitel"), QStringLiteral("background-color:") + cssColour(guide.titleBackColour) +
                                                   u';' + cssFont(guide.listTitleFont));
    css += rule(QStringLiteral(".lijstsubtitel"), cssFont(guide.listSubtitleFont));
    css += rule(QStringLiteral("main h1"), cssFont(guide.commentTitleFont));

    QString &header = frame.header;
    header = QStringLiteral("<header class=\"kop\">\n");
    const std::pair<PicturePlace, const char *> places[] = {
        {PicturePlace::Left, "links"}, {PicturePlace::Middle, "midden"}, {PicturePlace::Right, "rechts"}};
    // Kept apart from the header text so the left picture can go before the text lines and the
    // middle and right ones after them, whichever of them exist.
    QString pictures[3];
    for (int i = 0; i < 3; ++i) {
        const QString name = QLatin1String(places[i].second);
        const QString file = pictureFile(storedPicture(guide, places[i].first), files, QStringLiteral("beeld-") + name);
        // A place without a usable picture gets neither a listed file nor an img tag.
        if (file.isEmpty())
            continue;
        frame.files << file;
        pictures[i] =
            QStringLiteral("<img class=\"beeld-%1\" src=\"%2\" alt=\"\">\n").arg(name, pathPrefix + linkTo(file));
    }
    header += pictures[0] + QStringLiteral("<div class=\"regels\">\n");
    const QString *lines[] = {&guide.line1Text, &guide.line2Text, &guide.line3Text};
    for (int i = 0; i < 3; ++i) {
        if (!lines[i]->isEmpty())
            header += QStringLiteral("<p class=\"regel%1\">%2</p>\n").arg(i + 1).arg(lines[i]->toHtmlEscaped());
    }
    header += QStringLiteral("</div>\n") + pictures[1] + pictures[2] + QStringLiteral("</header>\n");
    return frame;
}

} // namespace Lesloper
