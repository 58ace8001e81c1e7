/*
 * Turns a rich-text document into the bytes of the format that an output path's suffix names, then
 * writes those bytes to that path atomically and prints any error. Suffixes are compared in lower
 * case, so "Notes.RTF" gives RTF. An unknown suffix gives nullopt, and unknownOutputFormatMessage
 * builds the message for that case.
 */
#include "documentoutput.h"

#include "document/atomicsave.h"
#include "richtext/pictureresources.h"
#include "richtext/richtext.h"
#include "toolcommand.h"

#include <QFileInfo>
#include <QTextDocument>

namespace Lesloper {

std::optional<QByteArray> documentInFormatOf(const QTextDocument &document, const QString &outputPath)
{
    const QString suffix = QFileInfo(outputPath).suffix().toLower();
    if (suffix == QLatin1String("rvf"))
        return writeRvf(document);
    if (suffix == QLatin1String("rtf"))
        return writeRtf(document);
    // HTML, with its pictures included, and plain text both come out as UTF-8 bytes.
    if (suffix == QLatin1String("html") || suffix == QLatin1String("htm"))
        return htmlWithPictures(document).toUtf8();
    if (suffix == QLatin1String("txt"))
        return writePlainText(document).toUtf8();
    return std::nullopt;
}

QString unknownOutputFormatMessage(const QString &outputPath)
{
    // The suffix is lower-cased as in documentInFormatOf, so the message names the same suffix
    // that was rejected.
    return QStringLiteral("Onbekende soort uitvoer \"%1\": kies .rvf, .rtf, .html of .txt.\n")
        .arg(QFileInfo(outputPath).suffix().toLower());
}

bool writeOutput(const QString &outputPath, const QByteArray &bytes)
{
    QString error;
    // On failure the reason comes back in error and is printed before false is returned.
    if (!writeFileAtomically(outputPath, bytes, &error)) {
        printError(error + u'\n');
        return false;
    }
    return true;
}

} // namespace Lesloper
