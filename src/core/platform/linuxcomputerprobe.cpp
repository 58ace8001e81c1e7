#include "platform/computerprobe.h"
#include "platform/executablefile.h"
#include "platform/mimeapps.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace Lesloper {

namespace {

constexpr int toolTimeoutMs = 15000;

// The first line a tool prints, or nothing when it did not run to the end in time.
std::optional<QString> toolOutput(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForFinished(toolTimeoutMs) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }
    return QString::fromUtf8(process.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0).trimmed();
}

// Wine's loaders: "wine" (32-bit) and "wine64", beside the "wine" on PATH when that is the loader itself,
// or in the library folder where distributions put them behind a wrapper script (Debian: /usr/lib/wine).
void findWineLoaders(WineInstallation &wine)
{
    const QDir bin = QFileInfo(QFileInfo(wine.program).canonicalFilePath()).absoluteDir();
    const QStringList folders{bin.path(), bin.filePath(QStringLiteral("../lib/wine")),
                              bin.filePath(QStringLiteral("../lib32/wine")),
                              bin.filePath(QStringLiteral("../lib64/wine"))};
    for (const QString &folder : folders) {
        for (const QString &name : {QStringLiteral("wine"), QStringLiteral("wine64")}) {
            const ExecutableInfo loader = inspectExecutable(folder + QLatin1Char('/') + name);
            if (loader.format != ExecutableFormat::Elf)
                continue;
            wine.has32Bit = wine.has32Bit || loader.bits == 32;
            wine.has64Bit = wine.has64Bit || loader.bits == 64;
        }
    }
}

// The program an Exec line starts: its first word without quotes, looked up on PATH when it has no folder.
QString execProgram(const QString &exec)
{
    QString first = exec.trimmed();
    if (first.startsWith(QLatin1Char('"')))
        first = first.mid(1).section(QLatin1Char('"'), 0, 0);
    else
        first = first.section(QLatin1Char(' '), 0, 0);
    if (first.isEmpty())
        return {};
    if (!first.contains(QLatin1Char('/')))
        return QStandardPaths::findExecutable(first);
    return QFileInfo(first).isFile() ? first : QString();
}

// fontconfig reads "-", ":" and "," in a name as parts of a pattern unless escaped.
QString fontPattern(const QString &family)
{
    QString pattern;
    for (const QChar c : family) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('-') || c == QLatin1Char(':') || c == QLatin1Char(','))
            pattern += QLatin1Char('\\');
        pattern += c;
    }
    return pattern;
}

} // namespace

LinuxComputerProbe::LinuxComputerProbe() = default;
LinuxComputerProbe::~LinuxComputerProbe() = default;

WineInstallation LinuxComputerProbe::wine()
{
    WineInstallation wine;
    wine.prefix = qEnvironmentVariable("WINEPREFIX");
    if (wine.prefix.isEmpty())
        wine.prefix = QDir::homePath() + QStringLiteral("/.wine");
    wine.prefixExists = QFileInfo(wine.prefix + QStringLiteral("/drive_c")).isDir();
    wine.program = QStandardPaths::findExecutable(QStringLiteral("wine"));
    if (!wine.installed())
        return wine;
    wine.version = toolOutput(wine.program, {QStringLiteral("--version")}).value_or(QString());
    findWineLoaders(wine);
    return wine;
}

DesktopApplication LinuxComputerProbe::defaultApplication(const QString &mimeType)
{
    if (!m_mimeApps)
        m_mimeApps = std::make_unique<MimeApps>();
    DesktopApplication application;
    application.id = m_mimeApps->defaultApplication(mimeType);
    if (const DesktopEntryFile *entry = m_mimeApps->entry(application.id)) {
        application.entryFile = entry->file;
        application.name = entry->name;
        application.program = execProgram(entry->exec);
    }
    return application;
}

std::optional<QStringList> LinuxComputerProbe::fontMatch(const QString &family)
{
    const QString fcMatch = QStandardPaths::findExecutable(QStringLiteral("fc-match"));
    if (fcMatch.isEmpty())
        return std::nullopt;
    const std::optional<QString> families =
        toolOutput(fcMatch, {QStringLiteral("-f"), QStringLiteral("%{family}"), fontPattern(family)});
    if (!families)
        return std::nullopt;
    return families->split(QLatin1Char(','), Qt::SkipEmptyParts);
}

} // namespace Lesloper
