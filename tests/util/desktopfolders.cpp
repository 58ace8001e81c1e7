/*
 * Points the XDG data and configuration folders into one temporary folder for as long as the
 * object lives, and lists the files a test left there. The constructor saves the old environment
 * values, sets the new ones and writes the desktop-folder setting; the destructor puts the saved
 * values back. desktopToolOutput looks up a tool on PATH and returns what it prints.
 */
#include "util/desktopfolders.h"

#include "util/testfiles.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QStandardPaths>

namespace Lesloper {

// The initializers read the old values before the body overwrites the variables.
TemporaryDesktopFolders::TemporaryDesktopFolders()
    : m_oldData(qgetenv("XDG_DATA_HOME")), m_oldConfig(qgetenv("XDG_CONFIG_HOME"))
{
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_root.filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_root.filePath(QStringLiteral("config"))));
    // Only the config folder is made, because user-dirs.dirs goes into it; the data and desktop
    // folders appear only when something writes there.
    QDir().mkpath(m_root.filePath(QStringLiteral("config")));
    writeFileBytes(configFile(QStringLiteral("user-dirs.dirs")),
                   "XDG_DESKTOP_DIR=\"" + QFile::encodeName(m_root.filePath(QStringLiteral("Bureaublad"))) + "\"\n");
}

TemporaryDesktopFolders::~TemporaryDesktopFolders()
{
    qputenv("XDG_DATA_HOME", m_oldData);
    qputenv("XDG_CONFIG_HOME", m_oldConfig);
}

QStringList TemporaryDesktopFolders::writtenFiles() const
{
    QStringList files;
    QDirIterator it(m_root.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(m_root.path()).relativeFilePath(path);
        // Everything under data/mime/ counts as a rebuilt database except the packages folder,
        // which holds what registrations write: "data/mime/packages/a.xml" is kept and
        // "data/mime/mime.cache" is dropped.
        const bool database = relative.startsWith(QLatin1String("data/mime/")) &&
                              !relative.startsWith(QLatin1String("data/mime/packages/"));
        if (!database && relative != QLatin1String("data/applications/mimeinfo.cache") &&
            relative != QLatin1String("config/user-dirs.dirs"))
            files += path;
    }
    // Sorted, so a comparison does not depend on the order in which the directory is read.
    files.sort();
    return files;
}

std::optional<QString> desktopToolOutput(const QString &tool, const QStringList &arguments)
{
    // An empty result means the tool is not on PATH, which gives nullopt.
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(program, arguments);
    // Waits at most 60 seconds before reading the output.
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

} // namespace Lesloper
