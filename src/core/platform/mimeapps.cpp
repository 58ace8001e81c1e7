/*
 * Builds, once at construction, an ordered list of mimeapps.list files and a table of installed
 * desktop entries, then answers from them which entry opens a MIME type. The constructor gathers
 * configuration folders first, then each data folder's applications subfolder, trying the
 * desktop-specific list names before the plain one in each folder, and appends the older
 * defaults.list files last. readEntries fills m_entries and m_entryOrder with the first entry
 * found for each id. defaultApplication asks firstInstalled for the Default Applications section,
 * then Added Associations, and otherwise takes the first entry in folder order that lists the
 * type.
 */
#include "platform/mimeapps.h"

#include <QDir>
#include <QFile>

namespace Lesloper {

namespace {

const QString entryGroup = QStringLiteral("Desktop Entry");

// An XDG folder variable, or its default when unset; relative folders are ignored, as the rules say.
QStringList xdgFolders(const char *variable, const QString &fallback)
{
    QStringList folders;
    const QString value = qEnvironmentVariable(variable);
    // An empty or unset variable uses the fallback; e.g. "/opt/share::share" gives only
    // /opt/share, because the empty piece is skipped and the relative one dropped.
    for (const QString &folder : (value.isEmpty() ? fallback : value).split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(folder))
            folders << QDir::cleanPath(folder);
    }
    return folders;
}

IniFile readIni(const QString &path)
{
    // A file that cannot be opened is parsed from empty bytes rather than reported.
    QFile file(path);
    // Entries and lists are a few kilobytes; a huge file is nobody's desktop entry.
    return IniFile::fromBytes(file.open(QIODevice::ReadOnly) ? file.read(1 << 20) : QByteArray());
}

QString localized(const IniFile &entry, const QString &key)
{
    // The Dutch key, e.g. Name[nl], wins over the plain key; with neither the result is empty.
    return entry.value(entryGroup, key + QStringLiteral("[nl]"))
        .value_or(entry.value(entryGroup, key).value_or(QString()));
}

} // namespace

MimeApps::MimeApps()
{
    const QString home = QDir::homePath();
    const QStringList configFolders = xdgFolders("XDG_CONFIG_HOME", home + QStringLiteral("/.config")) +
                                      xdgFolders("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg"));
    const QStringList dataFolders = xdgFolders("XDG_DATA_HOME", home + QStringLiteral("/.local/share")) +
                                    xdgFolders("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"));
    // m_lists is consulted in order, so config folders' lists come before data folders'
    // applications lists, and within each kind the user's folder comes before the system's.
    QStringList listFolders = configFolders;
    for (const QString &data : dataFolders)
        listFolders << data + QStringLiteral("/applications");
    QStringList listNames;
    // Several desktops may be named, separated by colons; e.g. "ubuntu:GNOME" gives
    // ubuntu-mimeapps.list, then gnome-mimeapps.list, both ahead of mimeapps.list.
    for (const QString &desktop :
         qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        listNames << desktop.toLower() + QStringLiteral("-mimeapps.list");
    listNames << QStringLiteral("mimeapps.list");
    // Folder is the outer loop, so every list of an earlier folder precedes any list of a later
    // one.
    for (const QString &folder : listFolders) {
        for (const QString &name : listNames) {
            if (QFile::exists(folder + QLatin1Char('/') + name))
                m_lists << readIni(folder + QLatin1Char('/') + name);
        }
    }
    // The older name of the defaults, still read by the desktop's tools after everything else.
    for (const QString &data : dataFolders) {
        if (QFile::exists(data + QStringLiteral("/applications/defaults.list")))
            m_lists << readIni(data + QStringLiteral("/applications/defaults.list"));
    }
    // Data folders go user first, and readEntries skips ids already seen, so a user's entry hides
    // a system entry with the same file name.
    for (const QString &data : dataFolders)
        readEntries(data + QStringLiteral("/applications"));
}

void MimeApps::readEntries(const QString &folder)
{
    for (const QString &name : QDir(folder).entryList({QStringLiteral("*.desktop")}, QDir::Files)) {
        if (m_entryOrder.contains(name))
            continue; // an earlier folder's entry of that id hides this one
        // The id is recorded before the file is read, so a Hidden entry still hides later entries
        // of that id while staying out of m_entries.
        m_entryOrder << name;
        const IniFile ini = readIni(folder + QLatin1Char('/') + name);
        if (ini.value(entryGroup, QStringLiteral("Hidden")).value_or(QString()) == QLatin1String("true"))
            continue; // the user removed it
        // MimeType is a semicolon list; e.g. "text/plain;text/html;" gives two types, and the
        // trailing empty piece is skipped.
        m_entries.insert(name, {name, folder + QLatin1Char('/') + name, localized(ini, QStringLiteral("Name")),
                                ini.value(entryGroup, QStringLiteral("Exec")).value_or(QString()),
                                ini.value(entryGroup, QStringLiteral("MimeType"))
                                    .value_or(QString())
                                    .split(QLatin1Char(';'), Qt::SkipEmptyParts)});
    }
}

QString MimeApps::firstInstalled(const QString &section, const QString &mimeType) const
{
    for (const IniFile &list : m_lists) {
        // Ids such as "a.desktop; b.desktop" are trimmed and tried in order; a list naming only
        // uninstalled ids does not stop the search, which goes on to later lists.
        const QString ids = list.value(section, mimeType).value_or(QString());
        for (const QString &id : ids.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            if (m_entries.contains(id.trimmed()))
                return id.trimmed();
        }
    }
    return {};
}

QString MimeApps::defaultApplication(const QString &mimeType) const
{
    // Defaults are sought in every list before any added association, so a user's added
    // association never beats a system default.
    for (const QString &section : {QStringLiteral("Default Applications"), QStringLiteral("Added Associations")}) {
        const QString id = firstInstalled(section, mimeType);
        if (!id.isEmpty())
            return id;
    }
    // The fallback uses m_entryOrder rather than the hash, so the answer does not depend on the
    // hash's iteration order.
    for (const QString &id : m_entryOrder) {
        const auto entry = m_entries.constFind(id);
        if (entry != m_entries.constEnd() && entry->mimeTypes.contains(mimeType))
            return id;
    }
    return {};
}

const DesktopEntryFile *MimeApps::entry(const QString &id) const
{
    const auto found = m_entries.constFind(id);
    // The pointer points into m_entries, which only the constructor fills, so it stays valid while
    // this object lives.
    return found == m_entries.constEnd() ? nullptr : &*found;
}

} // namespace Lesloper
