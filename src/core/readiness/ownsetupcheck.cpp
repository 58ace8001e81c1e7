/*
 * Checks Lesloper's own setup on this computer. It asks whether the desktop opens .lsr files with
 * Lesloper's own desktop entry, and likewise the file types of each companion program that is
 * present. It also asks whether the settings file, the user's settings file and the recovery
 * folder can be written. registrationLine compares the probe's default application for a MIME type
 * with the expected entry; writableLine asks canWrite and adds advice when it fails.
 */
#include "document/settings.h"
#include "launch/companionprograms.h"
#include "platform/computerprobe.h"
#include "readiness/readinesschecks.h"
#include "recovery/statefolder.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace Lesloper {

namespace {

// Added to every failing registration line.
const QString registerAdvice =
    QStringLiteral("Kies in \"Plek Basissoftware\" \"Associaties Windows\" (of voer lesloper-tool register uit).");

// Whether the program can write the file or folder: the file itself when it exists, else the nearest
// folder above it that exists, in which it would be made.
bool canWrite(const QString &path)
{
    QFileInfo info(path);
    // Walks up until something exists: for "/home/u/.config/Lesloper/Lesloper.ini" with no
    // Lesloper folder, it judges "/home/u/.config".
    while (!info.exists()) {
        const QString parent = info.absolutePath();
        // At the root the parent is the path itself and nothing existing was found, so the answer
        // is no.
        if (parent == info.absoluteFilePath())
            return false;
        info = QFileInfo(parent);
    }
    // A folder also needs execute permission for a new entry to be made in it.
    return info.isWritable() && (!info.isDir() || info.isExecutable());
}

ReadinessLine registrationLine(const QString &what, const QString &mimeType, const QString &ownEntry,
                               ComputerProbe &probe)
{
    const DesktopApplication application = probe.defaultApplication(mimeType);
    ReadinessLine line;
    line.facts = {{QStringLiteral("mimeType"), mimeType},
                  {QStringLiteral("application"), application.id},
                  {QStringLiteral("program"), application.program},
                  {QStringLiteral("registered"), application.id == ownEntry}};
    // Failing by default; only an entry equal to ownEntry whose program is there passes.
    line.ok = false;
    if (application.id.isEmpty())
        line.text = QStringLiteral("%1 openen niet met een dubbelklik. ").arg(what) + registerAdvice;
    else if (application.id != ownEntry)
        line.text =
            QStringLiteral("%1 openen met %2 in plaats van met Lesloper. ").arg(what, application.id) + registerAdvice;
    else if (application.program.isEmpty())
        line.text = QStringLiteral("%1 openen met %2, maar het programma daarvan is er niet meer. ")
                        .arg(what, application.entryFile) +
                    registerAdvice;
    else {
        line.ok = true;
        line.text = QStringLiteral("%1 openen met %2").arg(what, application.program);
    }
    return line;
}

ReadinessLine writableLine(const QString &what, const QString &path, const QString &advice)
{
    const bool writable = canWrite(path);
    // exists is reported separately, since canWrite also passes for a file not yet made whose
    // folder is writable.
    ReadinessLine line{writable,
                       {},
                       {{QStringLiteral("what"), what},
                        {QStringLiteral("path"), path},
                        {QStringLiteral("exists"), QFileInfo::exists(path)},
                        {QStringLiteral("writable"), writable}}};
    line.text = writable ? QStringLiteral("%1: %2").arg(what, path)
                         : QStringLiteral("%1: %2 kan niet worden geschreven. %3").arg(what, path, advice);
    return line;
}

} // namespace

QList<ReadinessLine> ownSetupLines(const InstallationSettings &settings, const QString &settingsFile,
                                   ComputerProbe &probe)
{
    QList<ReadinessLine> lines{registrationLine(QStringLiteral("Leslopers (.lsr)"),
                                                QStringLiteral("application/x-lesloper"),
                                                QStringLiteral("lesloper.desktop"), probe)};
    // Only a program that is there can be registered; a missing one is a line of the programs.
    for (const CompanionProgram &companion : companionPrograms()) {
        // Skips companions with no file types and those whose configured path is not a file.
        if (companion.fileTypes.isEmpty() || !QFileInfo(settings.*companion.path).isFile())
            continue;
        // The lowercased name builds both the MIME type and the entry, so a companion named "Foo"
        // is checked as application/x-foo against lesloper-foo.desktop.
        const QString name = companion.name.toLower();
        lines += registrationLine(
            QStringLiteral("Bestanden van %1 (%2)").arg(companion.name, companion.fileTypes.join(QStringLiteral(", "))),
            QStringLiteral("application/x-") + name, QStringLiteral("lesloper-%1.desktop").arg(name), probe);
    }
    const QString rights = QStringLiteral("Geef deze gebruiker schrijfrechten op die plek.");
    lines += writableLine(QStringLiteral("Instellingen (Plek Basissoftware)"), settingsFile,
                          rights + QStringLiteral(" Anders gaan gewijzigde plekken van programma's verloren."));
    // The QSettings is made only to learn the path of the user-scope ini file.
    const QString userSettings =
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Lesloper"), QStringLiteral("Lesloper"))
            .fileName();
    lines += writableLine(QStringLiteral("Recente leslopers"), userSettings, rights);
    lines += writableLine(QStringLiteral("Herstelkopieën"), recoveryFolder(),
                          rights + QStringLiteral(" Anders gaat na een vastloper werk verloren."));
    return lines;
}

} // namespace Lesloper
