/*
 * Starts programs and opens files or addresses on Linux, running a program either by itself or
 * through Wine. startProgram resolves the program with programToStart, uses isWindowsProgram to
 * decide whether Wine is needed, gives a Wine program an environment with a UTF-8 character type,
 * and hands the command from commandRunning to startWatched. openWithDesktop uses desktopTarget to
 * turn a name into a local file or keep an address, then passes the result to xdg-open. Both
 * report problems found before the start through failure, and problems after it through
 * lateFailure, with the message built by reportingEarly.
 */
#include "platform/linuxplatform.h"

#include "document/storedname.h"
#include "platform/watchedstart.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>

namespace Lesloper {

QString programToStart(const QString &program, const QString &workingFolder)
{
    // A name that resolveStoredName turns into an existing file wins over any program of that name
    // on PATH.
    const QString local = resolveStoredName(program, workingFolder);
    if (QFileInfo(local).isFile())
        return local;
    // Only a bare name is looked up on PATH, and never one that isWindowsOnlyName accepts;
    // anything else that is not found gives an empty result.
    const bool bareName = !program.contains(QLatin1Char('/')) && !program.contains(QLatin1Char('\\'));
    return bareName && !isWindowsOnlyName(program) ? QStandardPaths::findExecutable(program) : QString();
}

bool isWindowsProgram(const QString &path)
{
    if (path.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        return true;
    QFile file(path);
    // A file that cannot be opened, or is shorter than two bytes, does not count as a Windows
    // program; its first two bytes must be exactly "MZ".
    return file.open(QIODevice::ReadOnly) && file.read(2) == "MZ";
}

QStringList commandRunning(const QString &programFile, const QString &wine)
{
    return isWindowsProgram(programFile) ? QStringList{wine, programFile} : QStringList{programFile};
}

namespace {

bool failWith(QString *failure, const QString &message)
{
    // failure may be null when the caller wants only the result.
    if (failure)
        *failure = message;
    return false;
}

// The locale whose character type a program sees: the first of these that is set.
QString characterTypeLocale(const QProcessEnvironment &environment)
{
    // The order follows POSIX precedence: LC_ALL overrides LC_CTYPE, which overrides LANG. An
    // empty value counts as unset.
    for (const char *name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        if (const QString value = environment.value(QLatin1String(name)); !value.isEmpty())
            return value;
    }
    return {};
}

bool namesUtf8(const QString &locale)
{
    // Either spelling in any letter case counts, so "nl_NL.UTF-8" and "nl_NL.utf8" pass, while
    // "nl_NL" or "C" does not.
    return locale.contains(QLatin1String("UTF-8"), Qt::CaseInsensitive) ||
           locale.contains(QLatin1String("utf8"), Qt::CaseInsensitive);
}

QString startedFailureText(const ProgramStart &start, bool throughWine, const QString &exitDescription)
{
    return throughWine ? QStringLiteral("Het Windows-programma \"%1\" kan niet worden gestart: Wine stopte met %2.")
                             .arg(start.shownName(), exitDescription)
                       : QStringLiteral("Het programma \"%1\" stopte direct na het starten (%2).")
                             .arg(start.shownName(), exitDescription);
}

// Reports through lateFailure, which may be empty, the text made when the process fails early.
std::function<void(const QString &)> reportingEarly(const LateFailure &lateFailure,
                                                    std::function<QString(const QString &)> text)
{
    // With no lateFailure, the returned function is empty too and goes to startWatched as such.
    if (!lateFailure)
        return {};
    return
        [lateFailure, text = std::move(text)](const QString &exitDescription) { lateFailure(text(exitDescription)); };
}

} // namespace

QProcessEnvironment withUtf8CharacterType(QProcessEnvironment environment)
{
    // An environment whose character type is already UTF-8 comes back as it was.
    if (namesUtf8(characterTypeLocale(environment)))
        return environment;
    const QString all = environment.value(QStringLiteral("LC_ALL"));
    // For example, LC_ALL=nl_NL with LC_TIME=en_GB becomes LANG=nl_NL with both LC_ variables
    // removed, and LC_CTYPE=C.UTF-8 is added below.
    if (!all.isEmpty()) {
        // LC_ALL would override the character type; the other categories keep its value through LANG, and the
        // single categories it overrode go.
        for (const QString &name : environment.keys()) {
            if (name.startsWith(QLatin1String("LC_")))
                environment.remove(name);
        }
        environment.insert(QStringLiteral("LANG"), all);
    }
    // Without LC_ALL, setting LC_CTYPE is enough because it outranks LANG; LANG=nl_NL keeps its
    // value for the other categories.
    environment.insert(QStringLiteral("LC_CTYPE"), QStringLiteral("C.UTF-8"));
    return environment;
}

bool LinuxPlatform::startProgram(const ProgramStart &start, const QString &workingFolder, QString *failure,
                                 const LateFailure &lateFailure)
{
    // A blank program fails with an empty failure text.
    if (start.program.trimmed().isEmpty())
        return failWith(failure, QString());
    const QString program = programToStart(start.program, workingFolder);
    const QString wine = QStandardPaths::findExecutable(QStringLiteral("wine"));
    const QString needsWine = QStringLiteral("Het programma \"%1\" is een Windows-programma. Om het te starten is Wine "
                                             "nodig, en Wine is niet geïnstalleerd.")
                                  .arg(start.shownName());
    // A missing program is blamed on Wine only when Wine is absent and the name itself is
    // Windows-only; in every other case it is reported as not found.
    if (program.isEmpty()) {
        if (wine.isEmpty() && isWindowsOnlyName(start.program))
            return failWith(failure, needsWine);
        return failWith(failure, QStringLiteral("Het programma \"%1\" is niet gevonden.").arg(start.shownName()));
    }
    // Decided on the resolved file, so a program found on PATH, or one without ".exe", is still
    // recognised by its header.
    const bool throughWine = isWindowsProgram(program);
    if (wine.isEmpty() && throughWine)
        return failWith(failure, needsWine);
    // Wine reads names and the working folder in the character type of the locale; in any other than UTF-8
    // letters such as é arrive mangled and the working folder becomes C:\windows.
    const QProcessEnvironment environment = throughWine
                                                ? withUtf8CharacterType(QProcessEnvironment::systemEnvironment())
                                                : QProcessEnvironment::systemEnvironment();
    QString error;
    // start is copied into the closure because the text may be made after startProgram has
    // returned.
    const auto early = reportingEarly(lateFailure, [start, throughWine](const QString &exitDescription) {
        return startedFailureText(start, throughWine, exitDescription);
    });
    // For a Windows program the command is the wine path, then the program, then the item's
    // arguments; startWatched's error text appears in parentheses.
    if (!startWatched(commandRunning(program, wine) + start.arguments, workingFolder, environment.toStringList(), early,
                      &error))
        return failWith(
            failure,
            QStringLiteral("Het programma \"%1\" kan niet worden gestart.\n(%2)").arg(start.shownName(), error));
    return true;
}

QString desktopTarget(const QString &fileOrAddress, const QString &workingFolder)
{
    // Two letters at least before the colon: "C:" is a drive.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    // An address whose scheme is mailto or https passes as it is; "C:\map" has only one letter
    // before its colon, so it goes to resolveStoredName as a file name.
    if (scheme.match(fileOrAddress).hasMatch())
        return fileOrAddress;
    return resolveStoredName(fileOrAddress, workingFolder);
}

bool LinuxPlatform::openWithDesktop(const QString &fileOrAddress, const QString &workingFolder, QString *failure,
                                    const LateFailure &lateFailure)
{
    const QString target = desktopTarget(fileOrAddress, workingFolder);
    // desktopTarget gives an empty result when the named file does not exist.
    if (target.isEmpty())
        return failWith(failure, QStringLiteral("Het bestand \"%1\" is niet gevonden.").arg(fileOrAddress));
    const QString nothingOpensIt =
        QStringLiteral("\"%1\" kan niet worden geopend: de computer heeft er geen programma voor.").arg(fileOrAddress);
    // The desktop's opener says by its exit status whether anything opened the file; it may take a moment to
    // find out, so the answer comes later.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return failWith(failure, nothingOpensIt);
    // Every early failure of xdg-open gets the same text, whatever its exit description.
    const auto early = reportingEarly(lateFailure, [nothingOpensIt](const QString &) { return nothingOpensIt; });
    // No error text is asked for, since a failed start gives the same message as a missing opener.
    if (!startWatched({opener, target}, workingFolder, QProcess::systemEnvironment(), early, nullptr))
        return failWith(failure, nothingOpensIt);
    return true;
}

} // namespace Lesloper
