#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

namespace Lesloper {

// A user's data, configuration and desktop folders ("Bureaublad", named in user-dirs.dirs and not made)
// inside one temporary folder, set through XDG_DATA_HOME and XDG_CONFIG_HOME while the object lives, so
// that registrations written in a test reach nobody's desktop.
class TemporaryDesktopFolders
{
public:
    TemporaryDesktopFolders();
    ~TemporaryDesktopFolders();
    TemporaryDesktopFolders(const TemporaryDesktopFolders &) = delete;
    TemporaryDesktopFolders &operator=(const TemporaryDesktopFolders &) = delete;

    QString dataFile(const QString &relative) const { return m_root.filePath(QStringLiteral("data/") + relative); }
    QString configFile(const QString &relative) const { return m_root.filePath(QStringLiteral("config/") + relative); }
    QString desktopFile(const QString &relative) const
    {
        return m_root.filePath(QStringLiteral("Bureaublad/") + relative);
    }
    // Every file below the temporary folder that a registration or shortcut wrote: the databases that
    // the desktop's tools rebuild from them and user-dirs.dirs left out.
    QStringList writtenFiles() const;

private:
    QTemporaryDir m_root;
    QByteArray m_oldData;
    QByteArray m_oldConfig;
};

// What a desktop tool prints on stdout, trimmed; nothing when the tool is not installed. The tests that
// use one skip that check without it.
std::optional<QString> desktopToolOutput(const QString &tool, const QStringList &arguments);

} // namespace Lesloper
