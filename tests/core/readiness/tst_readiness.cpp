/*
 * Builds small fake computers in temporary folders and checks the readiness report that
 * checkReadiness gives for a guide on each of them. Each data row chooses the program file, how
 * much of Wine is present, whether file types are registered, whether a PDF viewer exists, and
 * which fonts the guide asks for and the computer has. computers() turns the row into environment
 * variables, files and a guide, then looks for each expected line in the report text and compares
 * the verdict and the JSON. initTestCase must run first: it prepares the tool folder and the font
 * files that every row uses.
 */
#include "document/guidefile.h"
#include "document/settings.h"
#include "document/tstartplanning.h"
#include "platform/computerprobe.h"
#include "readiness/guideinventory.h"
#include "readiness/readiness.h"
#include "tools/desktopintegration.h"
#include "util/desktopfolders.h"
#include "util/itemfields.h"
#include "util/recordingnotifier.h"
#include "util/recordingplatform.h"
#include "util/testfiles.h"
#include "util/testmain.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Lesloper;
using namespace Qt::StringLiterals;

// Whether a computer is ready for a guide, on computers made in temporary folders: the tools the desktop
// answers with (a fake wine, xdg-mime over XDG folders, fc-match over a fontconfig file) are the real ones
// where there are real ones, so the report is checked against what a student's double-click would meet.
class TestReadiness : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void computers_data();
    void computers();
    void inventoryNamesEachThingOnce();
    void linkedGuideSharedByTwoGuidesIsCheckedOnce();
    void realComputer();

private:
    QTemporaryDir m_tools; // every tool of this computer but Wine, so that only a fake wine is found
    // Font file paths that fc-match gives in initTestCase, read before any row sets
    // FONTCONFIG_FILE; computers() copies the first for "other" rows and the second for "metric"
    // rows.
    QString m_dejaVu, m_liberation;
};

namespace {

// Sets environment variables for the life of one computer and puts them back.
class Environment
{
public:
    // Restores in reverse order of the set and unset calls, so a variable changed twice ends with
    // the value it had before its first change, because its earliest record is applied last.
    ~Environment()
    {
        for (auto it = m_old.crbegin(); it != m_old.crend(); ++it) {
            if (it->second)
                qputenv(it->first, *it->second);
            else
                qunsetenv(it->first);
        }
    }
    // Records the old value before changing it, so the destructor can put it back; the value goes
    // through the file-name encoding because it is usually a path.
    void set(const char *name, const QString &value)
    {
        remember(name);
        qputenv(name, QFile::encodeName(value));
    }
    void unset(const char *name)
    {
        remember(name);
        qunsetenv(name);
    }

private:
    // An unset variable is recorded as nullopt rather than as an empty array, so the destructor
    // unsets it again instead of leaving it set to an empty value.
    void remember(const char *name)
    {
        m_old.emplace_back(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
    }
    // Pairs of a variable name and its earlier value. The names are kept as pointers, so they must
    // be string literals or otherwise outlive this object.
    std::vector<std::pair<const char *, std::optional<QByteArray>>> m_old;
};

// Builds a 0x200-byte image with just enough of the PE layout to be read. It holds the MZ mark,
// the offset 0x80 stored at 0x3C pointing to the PE signature, and the machine field right after
// that signature at 0x84. It also holds the optional-header magic at 0x98, which is 0x80 plus 4
// bytes of signature plus 20 bytes of file header; every other byte stays zero.
QByteArray peProgram(quint16 machine, quint16 magic)
{
    QByteArray bytes(0x200, '\0');
    bytes[0] = 'M', bytes[1] = 'Z';
    qToLittleEndian<quint32>(0x80, bytes.data() + 0x3C);
    bytes.replace(0x80, 4, QByteArray("PE\0\0", 4));
    qToLittleEndian<quint16>(machine, bytes.data() + 0x84);
    qToLittleEndian<quint16>(magic, bytes.data() + 0x98);
    return bytes;
}

// Builds the ELF identification: the four-byte mark, then the class byte, 1 for 32 bits and 2 for
// any other value, padded with zeros to 64 bytes in all (5 + 59).
QByteArray elfProgram(int bits)
{
    QByteArray bytes("\x7f"
                     "ELF");
    bytes += char(bits == 32 ? 1 : 2);
    return bytes + QByteArray(59, '\0');
}

// The program file a row names: what it is, and its name ("C:" names it inside the Wine prefix).
struct ProgramFile
{
    QByteArray bytes;
    QString name;
    // False only for the elfNoExec kind, so writeExecutable leaves that file without execute bits.
    bool executable = true;
};

// Maps a row's program column to its file; drivePe32 has the same bytes as pe32 and differs only
// in where computers() writes it. An unknown kind such as "missing" gives no bytes and an empty
// name, which computers() takes to mean that no file is written.
ProgramFile programFile(const QString &kind)
{
    if (kind == "pe32"_L1 || kind == "drivePe32"_L1)
        return {peProgram(0x14C, 0x10B), u"TELLIX.EXE"_s};
    if (kind == "pe64"_L1)
        return {peProgram(0x8664, 0x20B), u"TELLIX.EXE"_s};
    if (kind == "dos"_L1)
        return {QByteArray("MZ") + QByteArray(100, '\0'), u"TELLIX.EXE"_s};
    if (kind == "elf"_L1)
        return {elfProgram(64), u"tellix"_s};
    if (kind == "elfNoExec"_L1)
        return {elfProgram(64), u"tellix"_s, false};
    return {};
}

// Creates the parent folders, writes the bytes, then adds owner execute permission unless
// executable is false. It returns false at the first step that fails, and a file that should not
// be executable counts as done once it is written.
bool writeExecutable(const QString &path, const QByteArray &bytes, bool executable = true)
{
    if (!QDir().mkpath(QFileInfo(path).path()) || !writeFileBytes(path, bytes))
        return false;
    return !executable || QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner | QFile::ExeUser);
}

// Returns the text of a fontconfig file that limits fonts to folder/fonts and gives them their own
// cache folder. As a side effect it copies each given font file into folder/fonts, which
// computers() creates before calling.
QString fontConfig(const QString &folder, const QStringList &fonts, bool metricAlias)
{
    QString config =
        u"<?xml version=\"1.0\"?>\n<fontconfig>\n<dir>%1/fonts</dir>\n<cachedir>%1/fontcache</cachedir>\n"_s.arg(
            folder);
    // As the system's metric aliases do: Arial is drawn with Liberation Sans when it is missing.
    if (metricAlias)
        config += u"<alias binding=\"same\"><family>Arial</family><accept><family>Liberation Sans</family></accept>"
                  "</alias>\n"_s;
    config += u"</fontconfig>\n"_s;
    for (const QString &font : fonts)
        QFile::copy(font, folder + u"/fonts/"_s + QFileInfo(font).fileName());
    return config;
}

// The line of the report that begins with the status and holds every part ("STATUS|part|part"), or an empty
// string.
QString findLine(const QString &report, const QString &expected)
{
    QStringList parts = expected.split(u'|');
    const QString status = parts.takeFirst();
    // Example: "PROBLEEM|Tellix: |Wine mist" matches the first line that starts with PROBLEEM and
    // contains both "Tellix: " and "Wine mist", in either order.
    for (const QString &line : report.split(u'\n')) {
        if (line.startsWith(status) &&
            std::all_of(parts.cbegin(), parts.cend(), [&line](const QString &part) { return line.contains(part); }))
            return line;
    }
    return {};
}

// A LinuxPlatform whose beep does nothing, passed to createassociaties when a row registers its
// file types.
class Desktop final : public LinuxPlatform
{
public:
    void beep() override {}
};

// Asks fc-match for the file it would use for the family, under whatever FONTCONFIG_FILE is set at
// that moment; gives an empty string when desktopToolOutput returns nothing.
QString fontFile(const QString &family)
{
    return desktopToolOutput(u"fc-match"_s, {u"-f"_s, u"%{file}"_s, family}).value_or(QString());
}

} // namespace

// Runs once before all rows. It links every file in /usr/bin and /bin into m_tools, except names
// starting with wine, so that a row's PATH finds the system tools but no real Wine. It reads the
// font paths before any row changes FONTCONFIG_FILE, and stops the test when the fonts or xdg-mime
// are absent.
void TestReadiness::initTestCase()
{
    // Loaded now, from the system's folders, before the rows point the XDG folders elsewhere.
    QVERIFY(QMimeDatabase().mimeTypeForName(u"application/pdf"_s).isValid());
    for (const QString &folder : {u"/usr/bin"_s, u"/bin"_s}) {
        for (const QFileInfo &tool : QDir(folder).entryInfoList(QDir::Files | QDir::System)) {
            if (!tool.fileName().startsWith("wine"_L1))
                QFile::link(tool.absoluteFilePath(), m_tools.filePath(tool.fileName()));
        }
    }
    m_dejaVu = fontFile(u"DejaVu Sans"_s);
    m_liberation = fontFile(u"Liberation Sans"_s);
    QVERIFY2(m_dejaVu.endsWith("DejaVuSans.ttf"_L1), "fonts-dejavu-core and fontconfig are needed");
    QVERIFY2(m_liberation.endsWith("LiberationSans-Regular.ttf"_L1), "fonts-liberation is needed");
    QVERIFY2(!QStandardPaths::findExecutable(u"xdg-mime"_s).isEmpty(), "xdg-utils is needed");
}

// In each row, program is a programFile kind and wine is none, 64only or both. registered and
// pdfViewer choose whether the file types and a PDF viewer are set up. font is the family in the
// guide's headers, and fonts is "metric" for the Liberation Sans file or "other" for DejaVu Sans.
// expected holds findLine patterns, and ready is the verdict.
void TestReadiness::computers_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("wine");
    QTest::addColumn<bool>("registered");
    QTest::addColumn<bool>("pdfViewer");
    QTest::addColumn<QString>("font");
    QTest::addColumn<QString>("fonts");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("ready");

    // Lines that a fully set-up computer also shows; they are appended to the two ready rows whose
    // other settings stay at their defaults.
    const QStringList others{u"OK|application/pdf (les.pdf): opent met Lezer (lezer.desktop)"_s,
                             u"OK|Leslopers (.lsr) openen met /"_s, u"OK|Bestanden van Tellix (.txs"_s,
                             u"OK|Arial ontbreekt; in de plaats komt Liberation Sans, met dezelfde maten"_s,
                             u"OK|gids.lsr: alle bestanden zijn er"_s};
    QTest::newRow("ready: 32-bit program, Wine with both parts")
        << u"pe32"_s << u"both"_s << true << true << u"Arial"_s << u"metric"_s
        << QStringList{u"OK|(Windows-programma, 32-bits; start met Wine)"_s,
                       u"OK|Wine: /usr/bin/wine, wine-8.0 (Debian 8.0~repack-4) (32-bits en 64-bits)"_s} +
               others
        << true;
    // With 64only only usr/lib/wine/wine64 is written, so a 32-bit program cannot start; the
    // problem line and the install hint are both expected.
    QTest::newRow("wine64 alone cannot start a 32-bit program")
        << u"pe32"_s << u"64only"_s << true << true << u"Arial"_s << u"metric"_s
        << QStringList{u"PROBLEEM|Tellix: |Wine mist zijn 32-bits deel. Installeer het 32-bits deel van Wine"_s,
                       u"PROBLEEM|sudo apt install wine32:i386."_s}
        << false;
    QTest::newRow("64-bit program with wine64 alone")
        << u"pe64"_s << u"64only"_s << true << true << u"Arial"_s << u"metric"_s
        << QStringList{u"OK|(Windows-programma, 64-bits; start met Wine)"_s} + others << true;
    QTest::newRow("no Wine") << u"pe32"_s << u"none"_s << true << true << u"Arial"_s << u"metric"_s
                             << QStringList{u"PROBLEEM|Tellix: |Wine is niet geïnstalleerd. Installeer Wine"_s,
                                            u"OK|Wine is niet geïnstalleerd; alleen nodig voor Windows-programma's"_s}
                             << false;
    // The INI stores the program as a C: path, and the report shows it mapped into
    // WINEPREFIX/drive_c. The computer folder is removed from the text before matching, which
    // leaves the leading /prefix.
    QTest::newRow("program in the Wine prefix")
        << u"drivePe32"_s << u"both"_s << true << true << u"Arial"_s << u"metric"_s
        << QStringList{u"OK|Tellix: C:\\Programma's\\TELLIX.EXE → "_s,
                       u"OK|/prefix/drive_c/Programma's/TELLIX.EXE (Windows-programma, 32-bits"_s}
        << true;
    // "missing" writes no file, so the program is reported as not found and the guide counts
    // exactly one missing file.
    QTest::newRow("missing program")
        << u"missing"_s << u"both"_s << true << true << u"Arial"_s << u"metric"_s
        << QStringList{u"PROBLEEM|Tellix: |is niet gevonden. Geef in \"Plek Basissoftware\" aan waar Tellix staat."_s,
                       u"PROBLEEM|Programma "_s, u"PROBLEEM|gids.lsr: 1 ontbrekende bestanden"_s}
        << false;
    QTest::newRow("DOS program") << u"dos"_s << u"both"_s << true << true << u"Arial"_s << u"metric"_s
                                 << QStringList{u"PROBLEEM|Tellix: |(DOS-programma). Wine start geen"_s} << false;
    // Linux rows use wine none: a native program needs no Wine and still leaves the computer
    // ready.
    QTest::newRow("Linux program") << u"elf"_s << u"none"_s << true << true << u"Arial"_s << u"metric"_s
                                   << QStringList{u"OK|Tellix: |(Linux-programma, 64-bits)"_s} << true;
    QTest::newRow("Linux program that may not run")
        << u"elfNoExec"_s << u"none"_s << true << true << u"Arial"_s << u"metric"_s
        << QStringList{u"PROBLEEM|Tellix: |Het mag niet worden uitgevoerd. Maak het uitvoerbaar: chmod +x"_s} << false;
    // With neither associations nor lezer.desktop, the PDF type and both groups of file types are
    // reported as problems.
    QTest::newRow("nothing registered")
        << u"pe32"_s << u"both"_s << false << false << u"Arial"_s << u"metric"_s
        << QStringList{u"PROBLEEM|application/pdf (les.pdf): geen programma ingesteld om dit te openen. Installeer er "
                       "een, bijvoorbeeld: sudo apt install evince."_s,
                       u"PROBLEEM|Leslopers (.lsr) openen niet met een dubbelklik. Kies in \"Plek Basissoftware\""_s,
                       u"PROBLEEM|Bestanden van Tellix (.txs, .tre"_s}
        << false;
    // With "other", only the DejaVu Sans file is installed. The Arial alias is still written but
    // its target is absent, so Arial falls back to a font with other widths.
    QTest::newRow("font without a substitute of the same widths")
        << u"pe32"_s << u"both"_s << true << true << u"Arial"_s << u"other"_s
        << QStringList{u"PROBLEEM|Arial ontbreekt; in de plaats komt DejaVu Sans, met andere maten: tekst loopt anders "
                       "af. Installeer een lettertype met dezelfde maten: sudo apt install fonts-liberation."_s}
        << false;
    QTest::newRow("font installed") << u"pe32"_s << u"both"_s << true << true << u"DejaVu Sans"_s << u"other"_s
                                    << QStringList{u"OK|DejaVu Sans: geïnstalleerd"_s} << true;
    // A family with neither a file nor an alias is a problem, whichever fonts are installed.
    QTest::newRow("font nobody has")
        << u"pe32"_s << u"both"_s << true << true << u"Comic Sans MS"_s << u"metric"_s
        << QStringList{u"PROBLEEM|Comic Sans MS ontbreekt; in de plaats komt"_s,
                       u"PROBLEEM|Installeer het lettertype Comic Sans MS op deze computer."_s}
        << false;
}

// Builds one computer in a fixed order. First come the Wine files and PATH, then the XDG and
// fontconfig variables, then the program file and the INI that names it. Then come the
// associations and the PDF viewer, and last a guide with a statistics item and a document item. It
// then runs checkReadiness and checks the text, the verdict, the notifier and the JSON.
void TestReadiness::computers()
{
    QFETCH(QString, program);
    QFETCH(QString, wine);
    QFETCH(bool, registered);
    QFETCH(bool, pdfViewer);
    QFETCH(QString, font);
    QFETCH(QString, fonts);
    QFETCH(QStringList, expected);
    QFETCH(bool, ready);

    QTemporaryDir computer;
    const auto at = [&computer](const QString &relative) { return computer.filePath(relative); };
    Environment environment;
    TemporaryDesktopFolders desktop;
    QString path = m_tools.path();
    if (wine != "none"_L1) {
        // The wine script only prints a version line, which the report's Wine line repeats; the
        // loaders are bare ELF headers whose class byte tells 64 from 32 bits.
        QVERIFY(writeExecutable(at(u"usr/bin/wine"_s), "#!/bin/sh\necho 'wine-8.0 (Debian 8.0~repack-4)'\n"));
        QVERIFY(writeExecutable(at(u"usr/lib/wine/wine64"_s), elfProgram(64)));
        if (wine == "both"_L1)
            QVERIFY(writeExecutable(at(u"usr/lib/wine/wine"_s), elfProgram(32)));
        // at("usr/bin:") gives "<computer>/usr/bin:", so prepending it puts the fake wine ahead of
        // m_tools on PATH.
        path.prepend(at(u"usr/bin:"_s));
    }
    // PATH holds m_tools plus, at most, the fake wine, so a "none" row finds no wine at all.
    environment.set("PATH", path);
    environment.set("WINEPREFIX", at(u"prefix"_s));
    environment.set("XDG_DATA_DIRS", at(u"system"_s));
    environment.set("XDG_CONFIG_DIRS", at(u"systemconfig"_s));
    environment.set("XDG_STATE_HOME", at(u"state"_s));
    // Desktop-detection variables are unset so that the result does not depend on the session the
    // test runs in.
    for (const char *desktopName :
         {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID"})
        environment.unset(desktopName);
    // The MIME database stays the system's; applications are only those of this computer.
    QVERIFY(QDir().mkpath(at(u"system"_s)));
    QVERIFY(QFile::link(u"/usr/share/mime"_s, at(u"system/mime"_s)));
    QVERIFY(QDir().mkpath(at(u"fonts"_s)));
    // The alias is written in both cases, so only which font file is installed decides the
    // substitute.
    const QStringList fontFiles = fonts == "metric"_L1 ? QStringList{m_liberation} : QStringList{m_dejaVu};
    QVERIFY(writeFileBytes(at(u"fonts.conf"_s), fontConfig(computer.path(), fontFiles, true).toUtf8()));
    environment.set("FONTCONFIG_FILE", at(u"fonts.conf"_s));

    const ProgramFile file = programFile(program);
    // An unknown kind leaves the name empty, so stored still names TELLIX.EXE in programma/ even
    // though no file is written there.
    QString stored = at(u"programma/"_s) + (file.name.isEmpty() ? u"TELLIX.EXE"_s : file.name);
    if (program == "drivePe32"_L1) {
        stored = u"C:\\Programma's\\TELLIX.EXE"_s;
        QVERIFY(writeExecutable(at(u"prefix/drive_c/Programma's/TELLIX.EXE"_s), file.bytes));
    } else if (!file.name.isEmpty()) {
        QVERIFY(writeExecutable(stored, file.bytes, file.executable));
    }
    // The INI names the program with TELLIX=, either as the absolute path or as the C: path.
    QVERIFY(writeFileBytes(at(u"guide.INI"_s), "[LESLOPER]\nTELLIX=" + stored.toUtf8() + '\n'));
    const InstallationSettings settings = readSettings(at(u"guide.INI"_s), computer.path());
    // Only rows with registered set associate the guide and Tellix file types; the row without it
    // expects them reported as not opening.
    if (registered)
        QVERIFY(createassociaties(settings, u"/bin/true"_s, *std::make_unique<Desktop>()).succeeded());
    if (pdfViewer) {
        // lezer.desktop declares application/pdf, which is what the report's "opent met Lezer
        // (lezer.desktop)" line names.
        QVERIFY(
            writeFileBytes(desktop.dataFile(u"applications/lezer.desktop"_s),
                           "[Desktop Entry]\nType=Application\nName=Lezer\nExec=true %f\nMimeType=application/pdf;\n"));
    }

    // les.pdf and data.txs exist so that, in the "missing" row, the program is the only missing
    // file.
    QVERIFY(QDir().mkpath(at(u"les"_s)));
    QVERIFY(writeFileBytes(at(u"les/les.pdf"_s), "%PDF-1.4\n"));
    QVERIFY(writeFileBytes(at(u"les/data.txs"_s), "1 2 3\n"));
    auto guide = defaultNewGuide();
    guide->filePath = at(u"les/gids.lsr"_s);
    guide->fileName = u"gids.lsr"_s;
    guide->folder = guideFolder(guide->filePath);
    // Every header and list font is set to the row's family, so the font section reports on it.
    for (FontRecord *header : {&guide->line1Font, &guide->line2Font, &guide->line3Font, &guide->listTitleFont,
                               &guide->listSubtitleFont, &guide->itemListFont, &guide->commentTitleFont})
        header->name = font;
    // The statistics item names data.txs, which brings the Tellix file types into the check; the
    // association item opens les.pdf, which brings in application/pdf.
    tstarter *statistics = guide->root->addChild(newItem(*guide, u"Rekenen"_s));
    statistics->kind = kindStatistics;
    setItemField(*statistics, u"statDataFile=data.txs"_s);
    tstarter *document = guide->root->addChild(newItem(*guide, u"Lezen"_s));
    document->kind = kindAssociation;
    setItemField(*document, u"associationFile=les.pdf"_s);

    RecordingNotifier notifier;
    LinuxComputerProbe probe;
    const ReadinessReport report =
        checkReadiness({{guide.get()}, {}, settings, at(u"guide.INI"_s), {}}, probe, notifier);
    // Removing the computer folder from the text lets expected lines use short paths such as
    // /prefix/drive_c.
    const QString text = readinessText(report).replace(computer.path(), QString());
    for (const QString &line : expected)
        QVERIFY2(!findLine(text, line).isEmpty(), qPrintable(line + u"\nnot in:\n"_s + text));
    QCOMPARE(report.isReady(), ready);
    QVERIFY(notifier.isEmpty());
    // The JSON carries the same lines and the same verdict.
    const QJsonObject json = QJsonDocument::fromJson(readinessJson(report)).object();
    QCOMPARE(json.value(u"ready"_s).toBool(), ready);
    // The JSON holds five sections, the same count realComputer checks in the report.
    QCOMPARE(json.value(u"sections"_s).toArray().size(), 5);
}

// Fonts come from the header, comments, on-top files and linked guides; programs, documents and fonts are
// named once each, under the first place that names them.
void TestReadiness::inventoryNamesEachThingOnce()
{
    QTemporaryDir folder;
    const auto at = [&folder](const QString &name) { return folder.filePath(name); };
    // The font table of boven.rtf names Georgia, which reaches the inventory through the
    // statOnTopFile field.
    QVERIFY(writeFileBytes(at(u"boven.rtf"_s), "{\\rtf1\\ansi{\\fonttbl{\\f0 Georgia;}}\\f0 Boven\\par}"));
    auto linked = defaultNewGuide();
    linked->filePath = at(u"deel.lsr"_s);
    // Tahoma is reachable only through the link to deel.lsr, and it is listed last, after
    // everything in gids.lsr.
    linked->line1Font.name = u"Tahoma"_s;
    tstarter *back = linked->root->addChild(newItem(*linked, u"Terug"_s));
    back->kind = kindGuide;
    back->linkedGuide = u"gids.lsr"_s; // a guide linking back is walked once
    RecordingNotifier notifier;
    QString error;
    // The linked guide is saved so that the inventory can read it from disk through the link in
    // gids.lsr.
    QVERIFY2(saveGuide(*linked, notifier, &error), qPrintable(error));

    auto guide = defaultNewGuide();
    guide->filePath = at(u"gids.lsr"_s);
    guide->fileName = u"gids.lsr"_s;
    guide->folder = guideFolder(guide->filePath);
    // Both rounds add the same comment font, on-top file, video and web address, so each must be
    // listed once, under the round Een.
    for (const char *caption : {"Een", "Twee"}) {
        tstarter *item = guide->root->addChild(newItem(*guide, QString::fromLatin1(caption)));
        item->kind = kindStatistics;
        item->hasComment = true;
        item->commentIsRtf = true;
        item->comment = QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Verdana;}}\\f0 Tekst\\par}");
        setItemField(*item, u"statOnTopFile=boven.rtf"_s);
        tstarter *video = guide->root->addChild(newItem(*guide, u"Film "_s + QString::fromLatin1(caption)));
        video->kind = kindMedia;
        // film.MP4 is never written; its MIME type, video/mp4, comes from its name alone.
        setItemField(*video, u"mediaFile=film.MP4"_s);
        tstarter *web = guide->root->addChild(newItem(*guide, u"Web"_s));
        web->kind = kindAssociation;
        // The web address is expected as x-scheme-handler/http, the freedesktop type for http
        // links.
        setItemField(*web, u"associationFile=www.voorbeeld.nl"_s);
    }
    tstarter *link = guide->root->addChild(newItem(*guide, u"Deel"_s));
    link->kind = kindGuide;
    link->linkedGuide = u"deel.lsr"_s;

    const GuideInventory inventory = takeInventory({guide.get()}, {});
    QStringList fonts;
    // firstPlace.item is empty for fonts found in a guide's header, so those entries end in "@ ".
    for (const NamedFont &font : inventory.fonts)
        fonts << font.family + u" @ "_s + font.firstPlace.item;
    // A new guide's header and lists name two fonts, the item list Arial and the rest MS Sans Serif.
    QCOMPARE(fonts, (QStringList{u"MS Sans Serif @ "_s, u"Arial @ "_s, u"Verdana @ Een"_s, u"Georgia @ Een"_s,
                                 u"Tahoma @ "_s}));
    QStringList documents;
    for (const OpenedDocument &document : inventory.documents)
        documents << document.mimeType + u" @ "_s + document.firstPlace.item;
    QCOMPARE(documents, (QStringList{u"video/mp4 @ Film Een"_s, u"x-scheme-handler/http @ Web"_s}));
    // The two statistics items give the only companion kind, and it is listed once.
    QCOMPARE(inventory.companionKinds, QList<qint32>{kindStatistics});
    QVERIFY(notifier.isEmpty());
}

// Two guides link one shared guide that has a missing picture, and a.lsr is also given twice. The
// missing file appears once, under the first guide that reaches it. The repeat of a.lsr is
// reported as already checked rather than checked again.
void TestReadiness::linkedGuideSharedByTwoGuidesIsCheckedOnce()
{
    QTemporaryDir folder;
    RecordingNotifier notifier;
    QString error;
    auto shared = defaultNewGuide();
    shared->filePath = folder.filePath(u"gedeeld.lsr"_s);
    tstarter *missing = shared->root->addChild(newItem(*shared, u"Plaatje"_s));
    missing->kind = kindMedia;
    // weg.jpg is never written, so it is the one missing file.
    missing->mediaFile = u"weg.jpg"_s;
    QVERIFY2(saveGuide(*shared, notifier, &error), qPrintable(error));
    // guides owns the tstartplanning objects, while input.guides only holds raw pointers to them,
    // so they must outlive checkReadiness.
    std::vector<std::unique_ptr<tstartplanning>> guides;
    ReadinessInput input;
    for (const QString &name : {u"a.lsr"_s, u"b.lsr"_s}) {
        auto guide = defaultNewGuide();
        guide->filePath = folder.filePath(name);
        guide->fileName = name;
        guide->folder = guideFolder(guide->filePath);
        tstarter *link = guide->root->addChild(newItem(*guide, u"Verder"_s));
        link->kind = kindGuide;
        link->linkedGuide = u"gedeeld.lsr"_s;
        input.guides += guide.get();
        guides.push_back(std::move(guide));
    }
    input.guides += guides.front().get(); // given twice
    // The message of an unreadable guide is expected as the first line of the last section.
    input.unreadableGuides += u"Het bestand kapot.lsr is beschadigd."_s;
    LinuxComputerProbe probe;
    QStringList lines;
    const ReadinessReport report = checkReadiness(input, probe, notifier);
    // The last section holds the guide lines in the order compared below: unreadable guides first,
    // then each guide with its missing files under it.
    for (const ReadinessLine &line : report.sections.last().lines)
        lines << (line.ok ? u"OK "_s : u"PROBLEEM "_s) + line.text;
    QCOMPARE(lines, (QStringList{u"PROBLEEM Het bestand kapot.lsr is beschadigd."_s,
                                 u"PROBLEEM a.lsr: 1 ontbrekende bestanden of programma's (hieronder). Zet ze op hun "
                                 "plek, of pas de items of de Plek Basissoftware aan."_s,
                                 u"PROBLEEM gedeeld.lsr  Plaatje     weg.jpg"_s, u"OK b.lsr: alle bestanden zijn er"_s,
                                 u"OK a.lsr: al nagekeken als gekoppelde lesloper"_s}));
    QVERIFY(notifier.isEmpty());
}

// This computer as it is: only what the test can know for itself is compared.
void TestReadiness::realComputer()
{
    RecordingNotifier notifier;
    LinuxComputerProbe probe;
    // With no guides and no settings, the report still has lines for Wine, the PDF type and Arial,
    // which facts looks up below.
    const ReadinessReport report =
        checkReadiness({{}, {}, {}, QDir::temp().filePath(u"guide.INI"_s), {}}, probe, notifier);
    QCOMPARE(report.sections.size(), 5);
    // Returns the facts object of the first line in the topic's section whose key equals value, or
    // an empty object, which the QVERIFYs below treat as a missing line.
    const auto facts = [&report](ReadinessTopic topic, const QString &key, const QString &value) {
        for (const ReadinessLine &line : report.sections[int(topic)].lines) {
            if (line.facts.value(key).toString() == value)
                return line.facts;
        }
        return QJsonObject();
    };
    const QJsonObject wine = facts(ReadinessTopic::Programs, u"program"_s, u"Wine"_s);
    QVERIFY(!wine.isEmpty());
    QCOMPARE(wine.value(u"installed"_s).toBool(), !QStandardPaths::findExecutable(u"wine"_s).isEmpty());
    // Debian's wine starts its 32-bit loader from here, and says it is missing when it is not.
    if (wine.value(u"path"_s).toString() == "/usr/bin/wine"_L1)
        QCOMPARE(wine.value(u"has32Bit"_s).toBool(), QFileInfo(u"/usr/lib/wine/wine"_s).isExecutable());
    const QJsonObject pdf = facts(ReadinessTopic::Documents, u"mimeType"_s, u"application/pdf"_s);
    QVERIFY(!pdf.isEmpty());
    QCOMPARE(pdf.value(u"application"_s).toString(),
             desktopToolOutput(u"xdg-mime"_s, {u"query"_s, u"default"_s, u"application/pdf"_s}).value_or(QString()));
    const QJsonObject arial = facts(ReadinessTopic::Fonts, u"font"_s, u"Arial"_s);
    QVERIFY(!arial.isEmpty());
    const QString match = desktopToolOutput(u"fc-match"_s, {u"-f"_s, u"%{family}"_s, u"Arial"_s}).value_or(QString());
    // fc-match prints a comma-separated family list. Arial counts as installed only when it is one
    // of those names; otherwise the substitute must be the first name.
    QCOMPARE(arial.value(u"installed"_s).toBool(), match.split(u',').contains(u"Arial"_s));
    if (!arial.value(u"installed"_s).toBool())
        QCOMPARE(arial.value(u"substitute"_s).toString(), match.section(u',', 0, 0));
    QVERIFY(notifier.isEmpty());
}

LESLOPER_TEST_MAIN(TestReadiness)
#include "tst_readiness.moc"
