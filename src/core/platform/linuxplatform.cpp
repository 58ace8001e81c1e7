#include "platform/linuxplatform.h"

#include "document/storedname.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace Lesloper {

QString programToStart(const QString &program, const QString &workingFolder)
{
    const QString local = resolveStoredName(program, workingFolder);
    if (QFileInfo(local).isFile())
        return local;
    const bool bareName = !program.contains(QLatin1Char('/')) && !program.contains(QLatin1Char('\\'));
    return bareName && !isWindowsOnlyName(program) ? QStandardPaths::findExecutable(program) : QString();
}

bool isWindowsProgram(const QString &path)
{
    if (path.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        return true;
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(2) == "MZ";
}

QStringList commandRunning(const QString &programFile, const QString &wine)
{
    return isWindowsProgram(programFile) ? QStringList{wine, programFile} : QStringList{programFile};
}

namespace {

bool failWith(QString *failure, const QString &message)
{
    if (failure)
        *failure = message;
    return false;
}

} // namespace

bool LinuxPlatform::startProgram(const ProgramStart &start, const QString &workingFolder, QString *failure)
{
    if (start.program.trimmed().isEmpty())
        return failWith(failure, QString());
    const QString program = programToStart(start.program, workingFolder);
    const QString wine = QStandardPaths::findExecutable(QStringLiteral("wine"));
    const QString needsWine = QStringLiteral("Het programma \"%1\" is een Windows-programma. Om het te starten is Wine "
                                             "nodig, en Wine is niet geïnstalleerd.")
                                  .arg(start.program);
    if (program.isEmpty()) {
        if (wine.isEmpty() && isWindowsOnlyName(start.program))
            return failWith(failure, needsWine);
        return failWith(failure, QStringLiteral("Het programma \"%1\" is niet gevonden.").arg(start.program));
    }
    if (wine.isEmpty() && isWindowsProgram(program))
        return failWith(failure, needsWine);
    QStringList command = commandRunning(program, wine);
    QProcess process;
    process.setProgram(command.takeFirst());
    process.setArguments(command + start.arguments);
    process.setWorkingDirectory(workingFolder);
    if (!process.startDetached())
        return failWith(failure, QStringLiteral("Het programma \"%1\" kan niet worden gestart.\n(%2)")
                                     .arg(start.program, process.errorString()));
    return true;
}

QUrl desktopUrl(const QString &fileOrAddress, const QString &workingFolder)
{
    QString text = fileOrAddress;
    if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
        text = text.mid(1, text.size() - 2);
    // Two letters at least before the colon: "C:" is a drive.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    if (scheme.match(text).hasMatch())
        return QUrl(text, QUrl::TolerantMode);
    const QString file = resolveStoredName(text, workingFolder);
    return file.isEmpty() ? QUrl() : QUrl::fromLocalFile(file);
}

bool LinuxPlatform::openWithDesktop(const QString &fileOrAddress, const QString &workingFolder, QString *failure)
{
    const QUrl url = desktopUrl(fileOrAddress, workingFolder);
    if (!url.isValid())
        return failWith(failure, QStringLiteral("Het bestand \"%1\" is niet gevonden.").arg(fileOrAddress));
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()) || !QDesktopServices::openUrl(url))
        return failWith(failure,
                        QStringLiteral("\"%1\" kan niet worden geopend: de computer heeft er geen programma voor.")
                            .arg(fileOrAddress));
    return true;
}

} // namespace Lesloper
