#include "documentoutput.h"

#include "richtext/richtext.h"
#include "toolcommand.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QTextDocument>

namespace Lesloper {

std::optional<QByteArray> documentInFormatOf(const QTextDocument &document, const QString &outputPath)
{
    const QString suffix = QFileInfo(outputPath).suffix().toLower();
    if (suffix == QLatin1String("rvf"))
        return writeRvf(document);
    if (suffix == QLatin1String("rtf"))
        return writeRtf(document);
    if (suffix == QLatin1String("html") || suffix == QLatin1String("htm"))
        return document.toHtml().toUtf8();
    if (suffix == QLatin1String("txt"))
        return writePlainText(document).toUtf8();
    return std::nullopt;
}

QString unknownOutputFormatMessage(const QString &outputPath)
{
    return QStringLiteral("Onbekende soort uitvoer \"%1\": kies .rvf, .rtf, .html of .txt.\n")
        .arg(QFileInfo(outputPath).suffix().toLower());
}

bool writeOutput(const QString &outputPath, const QByteArray &bytes)
{
    QSaveFile saved(outputPath);
    if (!saved.open(QIODevice::WriteOnly) || saved.write(bytes) < 0 || !saved.commit()) {
        printError(QStringLiteral("Kan %1 niet schrijven: %2\n").arg(outputPath, saved.errorString()));
        return false;
    }
    return true;
}

} // namespace Lesloper
