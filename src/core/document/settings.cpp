/*
 * Reads and writes the installation settings kept in one section of an INI file. Both readSettings
 * and writeSettings walk the same key table, so a key added there is read and written alike. After
 * a read or a successful write, updateProgramPaths turns each stored program name into a full path
 * through the locations table. settingsFilePath picks the file: an existing one found from the
 * program folder first. Otherwise it uses a new one in that folder if the folder is writable, and
 * a file under the user's configuration folder if not.
 */
#include "document/settings.h"

#include "document/atomicsave.h"
#include "document/inifile.h"
#include "document/notifier.h"
#include "document/storedname.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <array>

namespace Lesloper {

namespace {

const QString sectionName = QStringLiteral("LESLOPER");
const QString fileName = QStringLiteral("guide.INI");

// One key of the file: either a location (text) or a switch (flag). In the order the writer writes them.
struct Key
{
    // Exactly one of text and flag is set in each entry; readSettings and writeSettings choose the
    // branch by testing text.
    const char *name;
    QString InstallationSettings::*text;
    const char *textDefault;
    bool InstallationSettings::*flag;
    bool flagDefault;
};

const std::array<Key, 9> keys{{
    {"GC", &InstallationSettings::graphProgram, "PLOTTA.EXE", nullptr, false},
    {"TELLIX", &InstallationSettings::statProgram, "TELLIX.EXE", nullptr, false},
    {"MINDMAP", &InstallationSettings::mindMapProgram, "IDEON.exe", nullptr, false},
    {"KAART", &InstallationSettings::mapProgram, "Atlona", nullptr, false},
    {"VRAGEN", &InstallationSettings::lessonsProgram, "QUIZZO", nullptr, false},
    {"MENULESLOPER", nullptr, nullptr, &InstallationSettings::showMainMenu, true},
    {"BEWAARRELATIEF", nullptr, nullptr, &InstallationSettings::defaultStoreRelative, false},
    {"RVF", &InstallationSettings::textEditorProgram, "tekstpen.exe", nullptr, false},
    {"QUIZBOUW", &InstallationSettings::lessonMakerProgram, "Quizbouw", nullptr, false},
}};

// Each pair holds the member with the stored program name and the member that receives its
// resolved path.
const std::array<std::pair<QString InstallationSettings::*, QString InstallationSettings::*>, 7> locations{{
    {&InstallationSettings::statProgram, &InstallationSettings::statProgramPath},
    {&InstallationSettings::graphProgram, &InstallationSettings::graphProgramPath},
    {&InstallationSettings::textEditorProgram, &InstallationSettings::textEditorProgramPath},
    {&InstallationSettings::lessonMakerProgram, &InstallationSettings::lessonMakerProgramPath},
    {&InstallationSettings::mindMapProgram, &InstallationSettings::mindMapProgramPath},
    {&InstallationSettings::mapProgram, &InstallationSettings::mapProgramPath},
    {&InstallationSettings::lessonsProgram, &InstallationSettings::lessonsProgramPath},
}};

QString withTrailingSlash(const QString &folder)
{
    // "/opt/lesloper" becomes "/opt/lesloper/", and a folder already ending in "/" is kept as it
    // is.
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// Any integer but 0 is true; "$1F" and "0x1F" are integers too, as Windows reads them.
bool readFlag(const std::optional<QString> &value, bool fallback)
{
    if (!value)
        return fallback;
    QString digits = *value;
    int base = 10;
    for (const QLatin1String prefix : {QLatin1String("$"), QLatin1String("0x"), QLatin1String("0X")}) {
        // For "$1F" the "$" is stripped and base 16 is used, so "1F" reads as 31, which is true.
        if (digits.startsWith(prefix)) {
            digits = digits.mid(prefix.size());
            base = 16;
        }
    }
    bool ok = false;
    const int number = digits.toInt(&ok, base);
    // A value that is no integer, such as "ja", keeps the key's default instead of turning the
    // switch off.
    return ok ? number != 0 : fallback;
}

std::optional<QByteArray> readExisting(const QString &iniPath)
{
    QFile file(iniPath);
    // A missing file reads as empty, so reading gives every default and writing starts a new file.
    // A file that exists but cannot be opened gives nullopt instead.
    if (!file.exists())
        return QByteArray();
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

} // namespace

QString settingsFilePath(const QString &programFolder)
{
    // An empty result means no existing settings file was found from the program folder.
    const QString existing = resolveStoredName(fileName, programFolder);
    if (!existing.isEmpty() || QFileInfo(programFolder).isWritable())
        return existing.isEmpty() ? withTrailingSlash(programFolder) + fileName : existing;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Lesloper/") +
           fileName;
}

InstallationSettings readSettings(const QString &iniPath, const QString &programFolder)
{
    InstallationSettings settings;
    settings.programFolder = withTrailingSlash(programFolder);
    // An unreadable file is read as empty here, so every key takes its default.
    const IniFile ini = IniFile::fromBytes(readExisting(iniPath).value_or(QByteArray()));
    for (const Key &key : keys) {
        const std::optional<QString> value = ini.value(sectionName, QLatin1String(key.name));
        if (key.text)
            settings.*key.text = value.value_or(QLatin1String(key.textDefault));
        else
            settings.*key.flag = readFlag(value, key.flagDefault);
    }
    updateProgramPaths(settings);
    return settings;
}

bool writeSettings(const InstallationSettings &settings, const QString &iniPath, Notifier &notifier)
{
    const std::optional<QByteArray> existing = readExisting(iniPath);
    bool written = false;
    if (existing) {
        // The existing file's contents are kept, so its other sections and keys survive; only the
        // table's keys are set.
        IniFile ini = IniFile::fromBytes(*existing);
        for (const Key &key : keys) {
            const QString value =
                key.text ? settings.*key.text : QString(settings.*key.flag ? QLatin1Char('1') : QLatin1Char('0'));
            ini.setValue(sectionName, QLatin1String(key.name), value);
        }
        // Creates the folder first, which is needed when the file goes under the user's
        // configuration folder.
        QDir().mkpath(QFileInfo(iniPath).absolutePath());
        written = writeFileAtomically(iniPath, ini.toBytes(), nullptr);
    }
    // Both an existing file that could not be read and a failed write end up here.
    if (!written)
        notifier.notify(Notifier::Kind::Error, QStringLiteral("Saving does not work. The file guide"));
    return written;
}

bool writeSettingsAndUpdatePaths(InstallationSettings &settings, const QString &iniPath, Notifier &notifier)
{
    // Paths are refreshed only after a successful write; on failure the resolved paths stay as
    // they were.
    if (!writeSettings(settings, iniPath, notifier))
        return false;
    updateProgramPaths(settings);
    return true;
}

QString absoluteProgramPath(const QString &stored, const QString &programFolder)
{
    // A program installed under Wine keeps its Windows location in the settings.
    if (isWindowsOnlyName(stored)) {
        const QString inWine = resolveStoredName(stored, programFolder);
        // A Windows name that cannot be found is returned unchanged.
        return inWine.isEmpty() ? stored : inWine;
    }
    const QString expanded = expandFileName(stored, programFolder);
    const bool bareName = !stored.contains(QLatin1Char('/')) && !stored.contains(QLatin1Char('\\'));
    // An empty name, a name with a separator, or a bare name that exists as a file after expansion
    // with the program folder keeps the expanded form. Only a bare name that is missing there is
    // looked up on PATH.
    if (stored.isEmpty() || !bareName || QFileInfo(expanded).isFile())
        return expanded;
    const QString onPath = QStandardPaths::findExecutable(stored);
    // A bare name found neither in the program folder nor on PATH still comes back in its expanded
    // form.
    return onPath.isEmpty() ? expanded : onPath;
}

void updateProgramPaths(InstallationSettings &settings)
{
    for (const auto &[location, path] : locations)
        settings.*path = absoluteProgramPath(settings.*location, settings.programFolder);
}

} // namespace Lesloper
