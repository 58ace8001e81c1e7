// The file-type registration and the desktop shortcut of the Linux platform, the freedesktop way and for
// the user alone: nothing here needs more rights than the user's own folders give.

#include "document/atomicsave.h"
#include "document/inifile.h"
#include "platform/desktopentry.h"
#include "platform/linuxplatform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QXmlStreamWriter>

namespace Lesloper {

namespace {

const QString ownEntryName = QStringLiteral("lesloper");

// Entries and types carry the program's own name, so they are recognisably ours: lesloper.desktop for
// guides, lesloper-tellix.desktop for the files Tellix opens.
QString entryName(const FileTypeRegistration &type)
{
    const QString name = type.programName.toLower();
    return name == ownEntryName ? name : ownEntryName + QLatin1Char('-') + name;
}

QString mimeTypeName(const FileTypeRegistration &type)
{
    return QStringLiteral("application/x-") + type.programName.toLower();
}

QByteArray mimePackage(const FileTypeRegistration &type)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("mime-info"));
    xml.writeDefaultNamespace(QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info"));
    xml.writeStartElement(QStringLiteral("mime-type"));
    xml.writeAttribute(QStringLiteral("type"), mimeTypeName(type));
    if (!type.description.isEmpty())
        xml.writeTextElement(QStringLiteral("comment"), type.description);
    if (!type.iconFile.isEmpty()) {
        xml.writeEmptyElement(QStringLiteral("icon"));
        xml.writeAttribute(QStringLiteral("name"), entryName(type));
    }
    for (const QString &extension : type.extensions) {
        // Globs match without regard to case unless told otherwise. The weight above the default takes
        // an extension over from a type the system already knows, as the registration always has.
        xml.writeEmptyElement(QStringLiteral("glob"));
        xml.writeAttribute(QStringLiteral("pattern"), QLatin1Char('*') + extension.toLower());
        xml.writeAttribute(QStringLiteral("weight"), QStringLiteral("60"));
    }
    xml.writeEndDocument();
    return bytes;
}

QByteArray applicationEntry(const FileTypeRegistration &type)
{
    QString wine = QStandardPaths::findExecutable(QStringLiteral("wine"));
    if (wine.isEmpty())
        wine = QStringLiteral("wine"); // found once it is installed
    QStringList lines{
        QStringLiteral("[Desktop Entry]"),
        QStringLiteral("Type=Application"),
        QStringLiteral("Name=") + desktopEntryString(type.programName),
        QStringLiteral("Exec=") + desktopEntryExec(commandRunning(type.program, wine), QStringLiteral("%f")),
        QStringLiteral("MimeType=") + mimeTypeName(type) + QLatin1Char(';'),
        QStringLiteral("Categories=Education;"),
        QStringLiteral("Terminal=false"),
    };
    if (!type.iconFile.isEmpty())
        lines += QStringLiteral("Icon=") + entryName(type);
    return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

// Collects what was written and stops at the first failure.
class FileWriter
{
public:
    DesktopFilesResult &result() { return m_result; }

    bool write(const QString &path, const QByteArray &content)
    {
        if (!m_result.succeeded())
            return false;
        if (!QDir().mkpath(QFileInfo(path).path())) {
            m_result.failure = QStringLiteral("De map %1 kan niet worden gemaakt.").arg(QFileInfo(path).path());
            return false;
        }
        if (!writeFileAtomically(path, content, &m_result.failure))
            return false;
        m_result.writtenFiles += path;
        return true;
    }

private:
    DesktopFilesResult m_result;
};

QByteArray fileContent(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The user's other defaults and every other line of the file stay as they are.
QByteArray withDefaults(const QByteArray &mimeApps, const QList<FileTypeRegistration> &types)
{
    IniFile file = IniFile::fromBytes(mimeApps);
    for (const FileTypeRegistration &type : types)
        file.setValue(QStringLiteral("Default Applications"), mimeTypeName(type),
                      entryName(type) + QStringLiteral(".desktop;"));
    return file.toBytes();
}

// The databases are caches of the files written; without their tools the desktop reads the files alone.
void updateDatabase(const QString &tool, const QString &folder)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return;
    QProcess process;
    process.setProgram(program);
    process.setArguments({folder});
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start();
    process.waitForFinished(60000);
}

bool makeExecutable(const QString &path)
{
    QFile::Permissions permissions = QFile::permissions(path) | QFile::ExeOwner | QFile::ExeUser;
    if (permissions & QFile::ReadGroup)
        permissions |= QFile::ExeGroup;
    if (permissions & QFile::ReadOther)
        permissions |= QFile::ExeOther;
    return QFile::setPermissions(path, permissions);
}

// A launcher opens the guide by the UTF-8 text of its name, so a name must be that text exactly, with no
// character the entry cannot write.
bool launcherCanOpen(const QString &guideFile)
{
    return desktopEntryCanHold(guideFile) && QFile::encodeName(guideFile) == guideFile.toUtf8();
}

QString withoutControls(const QString &text)
{
    QString shown = text;
    for (QChar &c : shown) {
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char('?');
    }
    return shown;
}

// The launcher's file: NAME.desktop, or "NAME (2).desktop" and on when a launcher of that name starts another
// guide, so that two guides of one name each keep their own. The guide's own launcher is replaced.
QString launcherPath(const QString &folder, const QString &name, const QString &exec)
{
    const QByteArray ownExec = (QStringLiteral("Exec=") + exec).toUtf8();
    for (int number = 1;; ++number) {
        const QString path = folder + QLatin1Char('/') + name +
                             (number == 1 ? QString() : QStringLiteral(" (%1)").arg(number)) +
                             QStringLiteral(".desktop");
        if (!QFileInfo::exists(path) || fileContent(path).split('\n').contains(ownExec))
            return path;
    }
}

} // namespace

DesktopFilesResult LinuxPlatform::registerFileTypes(const QList<FileTypeRegistration> &types)
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    FileWriter writer;
    for (const FileTypeRegistration &type : types) {
        const QString name = entryName(type);
        writer.write(data + QStringLiteral("/mime/packages/%1.xml").arg(name), mimePackage(type));
        if (!type.iconFile.isEmpty())
            writer.write(data + QStringLiteral("/icons/hicolor/scalable/apps/%1.svg").arg(name),
                         fileContent(type.iconFile));
        writer.write(data + QStringLiteral("/applications/%1.desktop").arg(name), applicationEntry(type));
    }
    // The configuration folder's list decides over the data folder's, where older desktops kept it.
    const QString mimeApps = config + QStringLiteral("/mimeapps.list");
    writer.write(mimeApps, withDefaults(fileContent(mimeApps), types));
    updateDatabase(QStringLiteral("update-mime-database"), data + QStringLiteral("/mime"));
    updateDatabase(QStringLiteral("update-desktop-database"), data + QStringLiteral("/applications"));
    return writer.result();
}

DesktopFilesResult LinuxPlatform::createShortcut(const QString &guideFile, const QString &program)
{
    FileWriter writer;
    if (!launcherCanOpen(guideFile)) {
        writer.result().failure =
            QStringLiteral("Voor %1 kan geen snelkoppeling worden gemaakt: de naam bevat tekens die een snelkoppeling "
                           "niet kan bewaren. Geef het bestand een andere naam.")
                .arg(withoutControls(guideFile));
        return writer.result();
    }
    const QString name = QFileInfo(guideFile).completeBaseName();
    const QString exec = desktopEntryExec({program, guideFile});
    const QStringList lines{
        QStringLiteral("[Desktop Entry]"),
        QStringLiteral("Type=Application"),
        QStringLiteral("Name=") + desktopEntryString(name),
        QStringLiteral("Exec=") + exec,
        QStringLiteral("Icon=") + ownEntryName,
        QStringLiteral("Terminal=false"),
    };
    const QString path = launcherPath(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation), name, exec);
    // Desktops start a launcher on the desktop only when it is executable.
    if (writer.write(path, (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8()) && !makeExecutable(path))
        writer.result().failure = QStringLiteral("Het bestand %1 kan niet uitvoerbaar worden gemaakt.").arg(path);
    return writer.result();
}

} // namespace Lesloper
