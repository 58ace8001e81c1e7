/*
 * Reports, for each kind of file or web address that items open through the desktop, which program
 * the desktop would open it with. documentLines takes the inventory's documents, one per MIME
 * type, adds common examples when no guide is given, and asks the probe for each type's default
 * application. documentLine turns that answer into a line. The line fails with install advice when
 * no program is set, and also when the chosen entry's program is missing.
 */
#include "platform/computerprobe.h"
#include "readiness/guideinventory.h"
#include "readiness/readinesschecks.h"

namespace Lesloper {

namespace {

// Examples of what items open most, asked after when no guide is given.
const QStringList commonDocuments{
    QStringLiteral("voorbeeld.pdf"),
    QStringLiteral("voorbeeld.odt"),
    QStringLiteral("voorbeeld.docx"),
    QStringLiteral("voorbeeld.mp4"),
    QStringLiteral("voorbeeld.html"),
    QStringLiteral("voorbeeld.jpg"),
    QStringLiteral("voorbeeld.png"),
    QStringLiteral("http://www.voorbeeld.nl"),
    QStringLiteral("https://www.voorbeeld.nl"),
};

// A Debian package that opens the type, for the advice; empty when there is no obvious one.
QString packageFor(const QString &mimeType)
{
    // Prefixes are tried in order with startsWith, so "application/vnd.ms-excel" gives libreoffice
    // and "video/mp4" gives vlc.
    const struct
    {
        const char *prefix;
        const char *package;
    } packages[] = {
        {"application/pdf", "evince"},
        {"application/vnd.oasis.opendocument.", "libreoffice"},
        {"application/vnd.openxmlformats-officedocument.", "libreoffice"},
        {"application/msword", "libreoffice"},
        {"application/vnd.ms-", "libreoffice"},
        {"video/", "vlc"},
        {"audio/", "vlc"},
        {"image/", "eog"},
        {"text/html", "firefox-esr"},
        {"x-scheme-handler/http", "firefox-esr"},
    };
    for (const auto &entry : packages) {
        if (mimeType.startsWith(QLatin1String(entry.prefix)))
            return QLatin1String(entry.package);
    }
    // A type that no prefix covers, such as "text/plain", gets the general advice without a
    // package.
    return {};
}

ReadinessLine documentLine(const OpenedDocument &document, const DesktopApplication &application)
{
    ReadinessLine line;
    line.facts = {{QStringLiteral("mimeType"), document.mimeType},
                  {QStringLiteral("example"), document.example},
                  {QStringLiteral("application"), application.id},
                  {QStringLiteral("applicationName"), application.name},
                  {QStringLiteral("program"), application.program}};
    addUsedBy(line.facts, document.firstPlace);
    // For example "application/pdf (voorbeeld.pdf)".
    const QString what = QStringLiteral("%1 (%2)").arg(document.mimeType, document.example);
    // An empty id means the probe found no default application for the type.
    if (application.id.isEmpty()) {
        const QString package = packageFor(document.mimeType);
        line.ok = false;
        line.text =
            QStringLiteral("%1: geen programma ingesteld om dit te openen. ").arg(what) +
            (package.isEmpty() ? QStringLiteral("Installeer een programma dat deze bestanden opent.")
                               : QStringLiteral("Installeer er een, bijvoorbeeld: sudo apt install %1.").arg(package));
        return line;
    }
    // Shows "Name (id)" when the entry has a name, else the bare id.
    const QString name =
        application.name.isEmpty() ? application.id : QStringLiteral("%1 (%2)").arg(application.name, application.id);
    // An entry file was found but no program for it, so a double click would fail although a
    // default is set.
    if (!application.entryFile.isEmpty() && application.program.isEmpty()) {
        line.ok = false;
        line.text = QStringLiteral("%1: opent met %2, maar het programma daarvan ontbreekt. Installeer het opnieuw of "
                                   "kies een ander programma.")
                        .arg(what, name);
        return line;
    }
    line.text = QStringLiteral("%1: opent met %2").arg(what, name);
    return line;
}

} // namespace

QList<ReadinessLine> documentLines(const GuideInventory &inventory, bool anyGuide, ComputerProbe &probe)
{
    QList<OpenedDocument> documents = inventory.documents;
    // The common examples carry an empty place, so addUsedBy adds no usedBy fact for them.
    if (!anyGuide) {
        for (const QString &example : commonDocuments)
            documents += OpenedDocument{documentMimeType(example), example, {}};
    }
    QList<ReadinessLine> lines;
    for (const OpenedDocument &document : documents) {
        lines += documentLine(document, probe.defaultApplication(document.mimeType));
    }
    // With no documents at all there is still one passing line, so the section is never empty.
    if (lines.isEmpty())
        lines += ReadinessLine{true, QStringLiteral("Geen item opent een document via het bureaublad."), {}};
    return lines;
}

} // namespace Lesloper
