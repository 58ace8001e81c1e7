#include "toolcommand.h"

#include "richtext/richtext.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextDocument>

#include <optional>

namespace Lesloper {

namespace {

std::optional<QByteArray> convert(const QTextDocument &document, const QString &suffix)
{
    if (suffix == QLatin1String("rvf"))
        return writeRvf(document);
    if (suffix == QLatin1String("rtf"))
        return writeRtf(document);
    if (suffix == QLatin1String("html") || suffix == QLatin1String("htm"))
        return document.toHtml().toUtf8();
    if (suffix == QLatin1String("txt"))
        return document.toPlainText().toUtf8();
    return std::nullopt;
}

// Converts a rich-text file by the extension of the output; the input format follows from its content.
int richText(const QStringList &arguments)
{
    if (arguments.size() != 2)
        return usageError("richtext");
    const QString &input = arguments[0];
    const QString &output = arguments[1];
    const QString suffix = QFileInfo(output).suffix().toLower();
    static const QStringList suffixes{QStringLiteral("rvf"), QStringLiteral("rtf"), QStringLiteral("html"),
                                      QStringLiteral("htm"), QStringLiteral("txt")};
    if (!suffixes.contains(suffix)) {
        printError(QStringLiteral("Onbekende soort uitvoer \"%1\": kies .rvf, .rtf, .html of .txt.\n").arg(suffix));
        return 2;
    }
    QFile file(input);
    if (!file.open(QIODevice::ReadOnly)) {
        printError(QStringLiteral("Kan %1 niet lezen: %2\n").arg(input, file.errorString()));
        return 1;
    }
    const QByteArray block = file.readAll();
    QTextDocument document;
    const bool complete = readRichText(block, document);
    if (!complete)
        printError(QStringLiteral("%1 is niet helemaal als RVF of RTF te lezen; wat gelezen kon worden, staat in %2.\n")
                       .arg(input, output));
    QSaveFile saved(output);
    if (!saved.open(QIODevice::WriteOnly) || saved.write(*convert(document, suffix)) < 0 || !saved.commit()) {
        printError(QStringLiteral("Kan %1 niet schrijven: %2\n").arg(output, saved.errorString()));
        return 1;
    }
    return complete ? 0 : 1;
}

} // namespace

} // namespace Lesloper

LESLOPER_TOOL_COMMAND(richtext, "richtext", "IN OUT   (OUT ends in .rvf, .rtf, .html or .txt)", Lesloper::richText);
