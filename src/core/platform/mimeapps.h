#pragma once

#include "document/inifile.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace Lesloper {

// An application's desktop entry as far as opening files goes.
struct DesktopEntryFile
{
    QString id; // "org.gnome.Evince.desktop"
    QString file;
    QString name; // in Dutch where the entry has it
    QString exec;
    QStringList mimeTypes;
};

// Which application the desktop opens a MIME type with, the freedesktop way: the defaults of the users' and
// the system's mimeapps.list files (the current desktop's own lists first), then their added associations,
// then the applications that say they open the type; each only when its entry is installed. The folders
// (XDG_CONFIG_HOME, XDG_CONFIG_DIRS, XDG_DATA_HOME, XDG_DATA_DIRS) are read once, when it is made.
class MimeApps
{
public:
    MimeApps();

    // The desktop entry's id, or empty when no installed application opens the type.
    QString defaultApplication(const QString &mimeType) const;
    // The installed entry of that id, or nullptr.
    const DesktopEntryFile *entry(const QString &id) const;

private:
    QString firstInstalled(const QString &section, const QString &mimeType) const;
    void readEntries(const QString &folder);

    QList<IniFile> m_lists; // in the order they decide
    QHash<QString, DesktopEntryFile> m_entries;
    QStringList m_entryOrder; // ids in the order of their folders
};

} // namespace Lesloper
