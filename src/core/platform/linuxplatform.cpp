#include "platform/linuxplatform.h"

#include "document/storedname.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtDebug>

namespace Lesloper {

QString programToStart(const QString &program, const QString &workingFolder)
{
    const QString local = resolveStoredName(program, workingFolder);
    if (QFileInfo(local).isFile())
        return local;
    const bool bareName = !program.contains(QLatin1Char('/')) && !program.contains(QLatin1Char('\\'));
    return bareName && !isWindowsOnlyName(program) ? QStandardPaths::findExecutable(program) : QString();
}

bool LinuxPlatform::startCommandLine(const QString &commandLine, const QString &workingFolder)
{
    QStringList words = QProcess::splitCommand(commandLine);
    if (words.isEmpty())
        return false;
    const QString program = programToStart(words.first(), workingFolder);
    // A student is not shown why a program did not start; the author finds it on stderr.
    if (program.isEmpty()) {
        qWarning().noquote() << QStringLiteral("Programma niet gevonden:") << words.first();
        return false;
    }
    words.removeFirst();
    QProcess process;
    process.setProgram(program);
    process.setArguments(words);
    process.setWorkingDirectory(workingFolder);
    if (!process.startDetached()) {
        qWarning().noquote() << QStringLiteral("Starten mislukt:") << program << process.errorString();
        return false;
    }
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

bool LinuxPlatform::openWithDesktop(const QString &fileOrAddress, const QString &workingFolder)
{
    const QUrl url = desktopUrl(fileOrAddress, workingFolder);
    if (!url.isValid() || !qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        qWarning().noquote() << QStringLiteral("Openen mislukt:") << fileOrAddress;
        return false;
    }
    return QDesktopServices::openUrl(url);
}

} // namespace Lesloper
