/*
 * Tests the web export of guides. Most tests build tstartplanning guides in a fresh temporary
 * folder, with a second folder standing outside it, and add items through addItem. Guides that
 * other guides link to are saved first so the export can read them from disk; each test then runs
 * exportGuide through exportTo and inspects the written pages, copied files and ExportResult.
 * Other tests call the parts directly: safeExportName and UniqueNames for file names,
 * NavigationTree for the menu HTML, and manifestProblems for IMS and SCORM manifests read out of
 * the zip with libzip. Qt Test runs init before every test function, so each one starts with empty
 * folders.
 */
#include "document/guidefile.h"
#include "document/tstarter.h"
#include "document/tstartplanning.h"
#include "export/exportnames.h"
#include "export/manifest.h"
#include "export/pagehtml.h"
#include "export/webexport.h"
#include "util/itemfields.h"
#include "util/recordingnotifier.h"
#include "util/testfiles.h"
#include "util/testmain.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <zip.h>

using namespace Lesloper;
using namespace Qt::StringLiterals;

class TestWebExport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void safeNames_data();
    void safeNames();
    void itemPages_data();
    void itemPages();
    void commentsCarryPicturesAndSafeLinksOnly();
    void linkedGuidesOnceBothWays_data();
    void linkedGuidesOnceBothWays();
    void outputFolderIsRefusedOrReused();
    void navigationOpensThePathToTheCurrentItem_data();
    void navigationOpensThePathToTheCurrentItem();
    void packages_data();
    void packages();
    void brokenManifestsAreFound_data();
    void brokenManifestsAreFound();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // Returns a new default guide placed in the temporary folder, with its stock items removed.
    std::unique_ptr<tstartplanning> guideIn(const QString &name) const;
    // Runs the export with a notifier that is discarded, so only the returned result is checked.
    ExportResult exportTo(const tstartplanning &guide, const QString &output, ExportOptions options = {});

    // Holds the guide files, their media and usually the export output.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Holds files that lie outside the guide's folder, reached through the OUTSIDE placeholder.
    std::unique_ptr<QTemporaryDir> m_outside;
};

namespace {

// Adds a child to parent, sets its kind and applies each "name=value" entry in fields through
// setItemField; the returned pointer is used to add children below it or to set a comment.
tstarter *addItem(tstarter &parent, const tstartplanning &guide, int kind, const QStringList &fields,
                  const QString &caption)
{
    tstarter *item = parent.addChild(newItem(guide, caption));
    item->kind = kind;
    for (const QString &field : fields)
        setItemField(*item, field);
    return item;
}

// Saves through saveGuide; because this helper returns void, a failure marks the test as failed
// but returns only from here, and the caller keeps running.
void save(tstartplanning &guide)
{
    RecordingNotifier notifier;
    QString error;
    QVERIFY2(saveGuide(guide, notifier, &error), qPrintable(error));
}

// Lists every file under folder, hidden ones included, as relative paths; sorting keeps
// comparisons independent of the order in which the directory is walked.
QStringList filesUnder(const QString &folder)
{
    QStringList files;
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

// Returns an empty list if the archive does not open, so a missing package shows up as missing
// entries.
QStringList zipEntries(const QString &archivePath)
{
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY, &error);
    if (!archive)
        return {};
    QStringList entries;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i)
        entries << QString::fromUtf8(zip_get_name(archive, i, 0));
    zip_close(archive);
    return entries;
}

// Returns an empty array if the archive or the entry is missing; otherwise it reads exactly the
// size that zip_stat reports.
QByteArray zipEntry(const QString &archivePath, const QString &name)
{
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY, &error);
    QByteArray bytes;
    zip_stat_t stat;
    if (archive && zip_stat(archive, name.toUtf8().constData(), 0, &stat) == 0) {
        bytes.resize(qsizetype(stat.size));
        zip_file_t *file = zip_fopen(archive, name.toUtf8().constData(), 0);
        zip_fread(file, bytes.data(), stat.size);
        zip_fclose(file);
    }
    if (archive)
        zip_close(archive);
    return bytes;
}

} // namespace

void TestWebExport::init()
{
    // Replacing the pointers deletes the previous test's folders, because QTemporaryDir removes
    // its folder by default.
    m_dir = std::make_unique<QTemporaryDir>();
    m_outside = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid() && m_outside->isValid());
}

std::unique_ptr<tstartplanning> TestWebExport::guideIn(const QString &name) const
{
    auto guide = defaultNewGuide();
    guide->filePath = path(name);
    guide->fileName = name;
    guide->folder = guideFolder(guide->filePath);
    // The first header line is set from the file name, so each guide can be told apart.
    guide->line1Text = u"Gids "_s + name;
    // takeChild(0) is called until no children are left, so a test sees only the items it adds
    // itself.
    while (!guide->root->children.empty())
        guide->root->takeChild(0);
    return guide;
}

ExportResult TestWebExport::exportTo(const tstartplanning &guide, const QString &output, ExportOptions options)
{
    RecordingNotifier notifier;
    const ExportResult result = exportGuide(guide, output, options, notifier);
    return result;
}

void TestWebExport::safeNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("safe");

    // Expected names are lower case, accents lose their marks and every run of unusable characters
    // becomes a single '-'.
    QTest::newRow("accents lose their marks") << u"Één café.JPG"_s << u"een-cafe.jpg"_s;
    QTest::newRow("markup and quotes") << u"<script>\"x\"&.html"_s << u"script-x.html"_s;
    // Leading dots and separators are dropped, so the name cannot climb out of its folder.
    QTest::newRow("climbing out") << u"../../etc/passwd"_s << u"etc-passwd"_s;
    QTest::newRow("Windows separators and drive") << u"C:\\Docs\\Les 1.doc"_s << u"c-docs-les-1.doc"_s;
    // When nothing usable is left, the fallback "item" is used and the extension is kept.
    QTest::newRow("nothing usable") << u"???.txt"_s << u"item.txt"_s;
    // Reserved device and port names get a '-' added before any extension.
    QTest::newRow("device name") << u"CON.txt"_s << u"con-.txt"_s;
    QTest::newRow("port name") << u"lpt1"_s << u"lpt1-"_s;
    // The base is cut to 60 characters and the extension is kept: 100 'a' + ".png" becomes 60 'a'
    // + ".png".
    QTest::newRow("long name cut") << QString(100, u'a') + u".png"_s << QString(60, u'a') + u".png"_s;
    QTest::newRow("hidden file") << u".verborgen"_s << u"verborgen"_s;
}

void TestWebExport::safeNames()
{
    QFETCH(QString, name);
    QFETCH(QString, safe);
    // The first UniqueNames.take must match safeExportName exactly.
    QCOMPARE(safeExportName(name, u"item"_s), safe);
    UniqueNames names;
    QCOMPARE(names.take(name, u"item"_s), safe);
    const qsizetype dot = safe.lastIndexOf(u'.');
    // The upper-case second take must count as a clash and get "-2" before the last dot, giving
    // "een-cafe-2.jpg", or at the end when there is no dot, giving "lpt1--2"; it is compared in
    // lower case.
    const QString second = dot > 0 ? safe.left(dot) + u"-2"_s + safe.mid(dot) : safe + u"-2"_s;
    QCOMPARE(names.take(name.toUpper(), u"ITEM"_s).toLower(), second);
}

void TestWebExport::itemPages_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("inPage");   // what the item's page holds
    QTest::addColumn<QStringList>("exported"); // the files of bestanden/ that hold a copy
    QTest::addColumn<int>("leftOut");

    // The caption "Item <b>&" must come out escaped in the alt text as well as in the heading.
    QTest::newRow("picture in place and linked")
        << int(kindMedia) << QStringList{u"mediaFile=plaatje.jpg"_s}
        << QStringList{u"<img src=\"bestanden/plaatje.jpg\" alt=\"Item &lt;b&gt;&amp;\">"_s,
                       u"<a href=\"bestanden/plaatje.jpg\">plaatje.jpg</a>"_s}
        << QStringList{u"bestanden/plaatje.jpg"_s} << 0;
    // On disk the file is media/film.mp4, so the path with backslashes and other letter case must
    // still find it.
    QTest::newRow("video with Windows name and other letter case")
        << int(kindMedia) << QStringList{u"mediaFile=.\\MEDIA\\Film.MP4"_s}
        << QStringList{u"<video src=\"bestanden/film.mp4\" controls></video>"_s} << QStringList{u"bestanden/film.mp4"_s}
        << 0;
    QTest::newRow("sound") << int(kindMedia) << QStringList{u"mediaFile=geluid.wav"_s}
                           << QStringList{u"<audio src=\"bestanden/geluid.wav\" controls></audio>"_s}
                           << QStringList{u"bestanden/geluid.wav"_s} << 0;
    // Web addresses stay links and produce no copy in bestanden/.
    QTest::newRow("web address of a media item")
        << int(kindMedia) << QStringList{u"mediaFile=https://www.qt.io/"_s}
        << QStringList{u"<a href=\"https://www.qt.io/\">https://www.qt.io/</a>"_s} << QStringList{} << 0;
    // A bare www name gains an https scheme and is lower-cased, while the link text keeps the name
    // as written.
    QTest::newRow("association: www without a scheme")
        << int(kindAssociation) << QStringList{u"associationFile=WWW.School.nl"_s}
        << QStringList{u"<a href=\"https://www.school.nl\">WWW.School.nl</a>"_s} << QStringList{} << 0;
    QTest::newRow("association: a document is a link to its copy")
        << int(kindAssociation) << QStringList{u"associationFile=verslag.pdf"_s}
        << QStringList{u"<a href=\"bestanden/verslag.pdf\">verslag.pdf</a>"_s}
        << QStringList{u"bestanden/verslag.pdf"_s} << 0;
    // A file outside the guide's folder is still copied, and its safe name drops the space and the
    // upper case.
    QTest::newRow("outside the guide's folder: copied in")
        << int(kindAssociation) << QStringList{u"associationFile=OUTSIDE/Buiten Map.ODT"_s}
        << QStringList{u"<a href=\"bestanden/buiten-map.odt\">Buiten Map.ODT</a>"_s}
        << QStringList{u"bestanden/buiten-map.odt"_s} << 0;
    QTest::newRow("hostile file name")
        << int(kindAssociation) << QStringList{u"associationFile=a\"b<c>&d.txt"_s}
        << QStringList{u"<a href=\"bestanden/a-b-c-d.txt\">a&quot;b&lt;c&gt;&amp;d.txt</a>"_s}
        << QStringList{u"bestanden/a-b-c-d.txt"_s} << 0;
    // A file that does not exist gives a note on the page and one entry in leftOut.
    QTest::newRow("missing file: a note and a report line")
        << int(kindMedia) << QStringList{u"mediaFile=C:\\weg\\Foto.jpg"_s}
        << QStringList{u"<p class=\"ontbreekt\">Het bestand Foto.jpg ontbreekt.</p>"_s} << QStringList{} << 1;
    // The RTF on-top text must turn its bold group into a styled span, and the page names the
    // program by its own name.
    QTest::newRow("companion program: files, on-top text, its name")
        << int(kindStatistics) << QStringList{u"statDataFile=data.txs"_s, u"statOnTopFile=uitleg.rtf"_s}
        << QStringList{u"<span style=\"font-weight:bold;font-size:12pt\">vet</span>"_s,
                       u"het programma Tellix op een schoolcomputer"_s,
                       u"<a href=\"bestanden/data.txs\">data.txs</a>"_s}
        << QStringList{u"bestanden/data.txs"_s} << 0;
    QTest::newRow("companion program: missing on-top text")
        << int(kindMap) << QStringList{u"mapOnTopFile=weg.rvf"_s}
        << QStringList{u"Het bestand weg.rvf ontbreekt."_s, u"het programma Atlona"_s} << QStringList{} << 1;
    QTest::newRow("another program: its file, its name")
        << int(kindExtraProgram) << QStringList{u"extraProgram=C:\\Prog\\REKEN.EXE"_s, u"extraProgramFile=som.txt"_s}
        << QStringList{u"het programma REKEN.EXE op een schoolcomputer"_s,
                       u"<a href=\"bestanden/som.txt\">som.txt</a>"_s}
        << QStringList{u"bestanden/som.txt"_s} << 0;
}

void TestWebExport::itemPages()
{
    QFETCH(int, kind);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, inPage);
    QFETCH(QStringList, exported);
    QFETCH(int, leftOut);

    QDir(m_dir->path()).mkdir(u"media"_s);
    // Each file holds its own name as content, so every copy is non-empty.
    for (const QString &name : {u"plaatje.jpg"_s, u"media/film.mp4"_s, u"geluid.wav"_s, u"verslag.pdf"_s,
                                u"a\"b<c>&d.txt"_s, u"data.txs"_s, u"som.txt"_s})
        QVERIFY(writeFileBytes(path(name), name.toUtf8()));
    // The RTF has one bold word, "vet", which the companion-program row looks for as a styled
    // span.
    QVERIFY(writeFileBytes(path(u"uitleg.rtf"_s), "{\\rtf1\\ansi Hallo {\\b vet}\\par}"));
    QVERIFY(writeFileBytes(m_outside->filePath(u"buiten map.odt"_s), "odt"));
    // Replaces the placeholder with the real outside folder, which is known only at run time.
    for (QString &field : fields)
        field.replace(u"OUTSIDE"_s, m_outside->path());

    auto guide = guideIn(u"gids.lsr"_s);
    // A plain first item takes the index page, so the item under test gets its own page,
    // item-b.html, named from its caption.
    addItem(*guide->root, *guide, kindNone, {}, u"Eerste"_s);
    addItem(*guide->root, *guide, kind, fields, u"Item <b>&"_s);
    const QString out = path(u"uit"_s);
    const ExportResult result = exportTo(*guide, out);
    QVERIFY2(result.ok(), qPrintable(result.error));
    QCOMPARE(result.leftOut.size(), leftOut);

    const QString page = QString::fromUtf8(readFileBytes(out + u"/item-b.html"_s));
    QVERIFY(page.contains(u"<h1>Item &lt;b&gt;&amp;</h1>"_s));
    for (const QString &expected : inPage)
        QVERIFY2(page.contains(expected), qPrintable(expected + u"\n"_s + page));
    // Neither temporary folder may appear in the page, so every link must be relative.
    QVERIFY2(!page.contains(m_outside->path()) && !page.contains(m_dir->path()), "an absolute path in the page");
    // Only copied files are compared; the sorted list must match exactly, with nothing extra.
    QStringList copies = filesUnder(out).filter(u"bestanden/"_s);
    QCOMPARE(copies, exported);
    for (const QString &copy : exported)
        QCOMPARE(readFileBytes(out + u'/' + copy).isEmpty(), false);
}

void TestWebExport::commentsCarryPicturesAndSafeLinksOnly()
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    QVERIFY(buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG"));
    // The RTF comment holds a javascript link, an https link and a 2x2 PNG picture given as hex.
    const QByteArray rtf = "{\\rtf1\\ansi {\\field{\\*\\fldinst HYPERLINK \"javascript:alert(1)\"}{\\fldrslt kwaad}} "
                           "{\\field{\\*\\fldinst HYPERLINK \"https://school.nl/\"}{\\fldrslt goed}} "
                           "{\\pict\\pngblip\\picw2\\pich2 " +
                           png.toHex() + "}\\par}";
    auto guide = guideIn(u"gids.lsr"_s);
    addItem(*guide->root, *guide, kindNone, {}, u"Tekst"_s)->comment = rtf;
    const QString out = path(u"uit"_s);
    QVERIFY(exportTo(*guide, out).complete());

    const QString page = QString::fromUtf8(readFileBytes(out + u"/index.html"_s));
    QVERIFY2(page.contains(u"<a href=\"https://school.nl/\">"_s), qPrintable(page));
    // The link text of the javascript link stays on the page, but the javascript scheme does not
    // appear anywhere in the page.
    QVERIFY(page.contains(u"kwaad"_s));
    QVERIFY(!page.contains(u"javascript"_s));
    QVERIFY(page.contains(u"<img src=\"bestanden/afbeelding.png\" alt=\"\""_s));
    // The picture must be saved unchanged under a generated name, with an empty alt text.
    QCOMPARE(readFileBytes(out + u"/bestanden/afbeelding.png"_s), png);
}

void TestWebExport::linkedGuidesOnceBothWays_data()
{
    QTest::addColumn<bool>("linked");
    QTest::newRow("with linked guides") << true;
    QTest::newRow("without") << false;
}

// a.lsr links b.lsr twice, b.lsr links back to a.lsr (a cycle) and to a guide that is not there.
void TestWebExport::linkedGuidesOnceBothWays()
{
    QFETCH(bool, linked);

    // B is saved before A, so A's export can read B from disk.
    auto b = guideIn(u"b.lsr"_s);
    addItem(*b->root, *b, kindNone, {}, u"In B"_s);
    addItem(*b->root, *b, kindGuide, {u"linkedGuide=.\\A.LSR"_s}, u"Terug naar A"_s);
    addItem(*b->root, *b, kindGuide, {u"linkedGuide=weg.lsr"_s}, u"Weg"_s);
    save(*b);
    auto a = guideIn(u"a.lsr"_s);
    tstarter *first = addItem(*a->root, *a, kindGuide, {u"linkedGuide=b.lsr"_s}, u"Naar B"_s);
    addItem(*first, *a, kindNone, {}, u"Onder naar B"_s);
    // A links to B twice, once as B.lsr, and both must lead to the single exported folder b.
    addItem(*a->root, *a, kindGuide, {u"linkedGuide=B.lsr"_s}, u"Nog eens B"_s);
    save(*a);

    const QString out = path(u"uit"_s);
    // The second option turns the export of linked guides on or off.
    const ExportResult result = exportTo(*a, out, {ExportFormat::Site, linked, true});
    QVERIFY2(result.ok(), qPrintable(result.error));
    const QString toB = QString::fromUtf8(readFileBytes(out + u"/index.html"_s));
    const QString again = QString::fromUtf8(readFileBytes(out + u"/nog-eens-b.html"_s));
    // Without linked guides nothing is left out, no leslopers folder exists and the linking page
    // carries a note.
    if (!linked) {
        QVERIFY(result.leftOut.isEmpty());
        QVERIFY(!QFileInfo::exists(out + u"/leslopers"_s));
        QVERIFY(toB.contains(u"Deze lesloper is niet meegenomen in deze export."_s));
        return;
    }
    // Only the missing weg.lsr is reported; the link back to A closes the cycle and does not
    // export A a second time.
    QCOMPARE(result.leftOut, QStringList{u"b.lsr  Weg: de lesloper weg.lsr ontbreekt"_s});
    QCOMPARE(QDir(out + u"/leslopers"_s).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{u"b"_s});
    QVERIFY(toB.contains(u"<a href=\"leslopers/b/index.html\">Naar de lesloper Naar B</a>"_s));
    QVERIFY(again.contains(u"<a href=\"leslopers/b/index.html\">"_s));
    const QString inB = QString::fromUtf8(readFileBytes(out + u"/leslopers/b/index.html"_s));
    // B's pages point two levels up to the top index and stylesheet, and the back link is labelled
    // with A's linking item.
    QVERIFY(inB.contains(u"<a href=\"../../index.html\">Terug naar Naar B</a>"_s));
    QVERIFY(inB.contains(u"href=\"../../stijl/lesloper.css\""_s));
    const QString cycle = QString::fromUtf8(readFileBytes(out + u"/leslopers/b/terug-naar-a.html"_s));
    // .\A.LSR resolves to the guide being exported, so it links to the top index and is not
    // exported again.
    QVERIFY(cycle.contains(u"<a href=\"../../index.html\">Naar de lesloper Terug naar A</a>"_s));
    const QString missing = QString::fromUtf8(readFileBytes(out + u"/leslopers/b/weg.html"_s));
    QVERIFY(missing.contains(u"<p class=\"ontbreekt\">De lesloper weg.lsr ontbreekt.</p>"_s));
    // The linked guide's pages lie after the linking item's, before its children's.
    const QString child = QString::fromUtf8(readFileBytes(out + u"/onder-naar-b.html"_s));
    QVERIFY(
        child.contains(u"<a href=\"index.html\">Naar B</a>\n<ul>\n<li><a href=\"onder-naar-b.html\" aria-current"_s));
}

void TestWebExport::outputFolderIsRefusedOrReused()
{
    // The guide is saved, so that its export can be recognised when it is run again into the same
    // folder.
    auto guide = guideIn(u"gids.lsr"_s);
    addItem(*guide->root, *guide, kindNone, {}, u"Een"_s);
    addItem(*guide->root, *guide, kindNone, {}, u"Twee"_s);
    save(*guide);
    const QString out = path(u"uit"_s);
    QVERIFY(exportTo(*guide, out).complete());
    QVERIFY(QFileInfo::exists(out + u"/twee.html"_s));

    // Exporting again after removing the second item must delete that item's old page from the
    // folder.
    guide->root->takeChild(1);
    QVERIFY(exportTo(*guide, out).complete());
    QVERIFY2(!QFileInfo::exists(out + u"/twee.html"_s), "a page of the earlier export stayed");

    auto other = guideIn(u"ander.lsr"_s);
    save(*other);
    // A different guide must be refused in this folder, and the earlier export must stay in place.
    const ExportResult refused = exportTo(*other, out);
    QVERIFY(refused.error.startsWith(u"De map "_s));
    QVERIFY(
        refused.error.endsWith(u" is niet leeg en bevat geen eerdere export van deze lesloper. Kies een lege map."_s));
    QVERIFY(QFileInfo::exists(out + u"/index.html"_s));

    const QString foreign = path(u"vreemd"_s);
    QVERIFY(QDir().mkpath(foreign));
    QVERIFY(writeFileBytes(foreign + u"/brief.txt"_s, "van iemand anders"));
    QVERIFY(!exportTo(*guide, foreign).ok());
    // A folder that holds someone else's file is refused, and because hidden files are listed too,
    // no marker or other file may have been added.
    QCOMPARE(filesUnder(foreign), QStringList{u"brief.txt"_s});
}

void TestWebExport::navigationOpensThePathToTheCurrentItem_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<QStringList>("shown");

    // a (a1 (a11), a2), b (b1)
    QTest::newRow("top item: its children") << 0 << QStringList{u"a"_s, u"a1"_s, u"a2"_s, u"b"_s};
    QTest::newRow("deep item: its ancestors open") << 2 << QStringList{u"a"_s, u"a1"_s, u"a11"_s, u"a2"_s, u"b"_s};
    QTest::newRow("other branch closed") << 4 << QStringList{u"a"_s, u"b"_s, u"b1"_s};
}

void TestWebExport::navigationOpensThePathToTheCurrentItem()
{
    QFETCH(int, current);
    QFETCH(QStringList, shown);
    // The third value is the index of the parent entry, with -1 for a top item; parents come
    // before their children.
    const std::vector<NavEntry> entries{{u"a"_s, u"a.html"_s, -1},    {u"a1"_s, u"a1.html"_s, 0},
                                        {u"a11"_s, u"a11.html"_s, 1}, {u"a2"_s, u"a2.html"_s, 0},
                                        {u"b"_s, u"b.html"_s, -1},    {u"b1"_s, u"b1.html"_s, 4}};
    const QString html = NavigationTree(entries).html(current);
    QStringList captions;
    // Collects the captions of the links in the order they appear in the HTML.
    for (const QRegularExpressionMatch &match : QRegularExpression(u">([ab][0-9]*)</a>"_s).globalMatch(html))
        captions << match.captured(1);
    QCOMPARE(captions, shown);
    // Exactly one link is marked as the current page, and the list and item tags must be balanced.
    QCOMPARE(html.count(u"aria-current=\"page\""_s), 1);
    QVERIFY(html.contains(u"href=\"%1.html\" aria-current"_s.arg(entries[current].caption)));
    QCOMPARE(html.count(u"<ul>"_s), html.count(u"</ul>"_s));
    QCOMPARE(html.count(u"<li>"_s), html.count(u"</li>"_s));
}

void TestWebExport::packages_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("schemaVersion");
    QTest::addColumn<QString>("scorm");

    // The scorm value is the expected data-scorm attribute; it is empty for the plain IMS package,
    // which carries no SCORM script.
    QTest::newRow("IMS content package") << int(ExportFormat::ImsContentPackage) << u"1.1.4"_s << QString();
    QTest::newRow("SCORM 1.2") << int(ExportFormat::Scorm12) << u"1.2"_s << u"1.2"_s;
    QTest::newRow("SCORM 2004") << int(ExportFormat::Scorm2004) << u"2004 3rd Edition"_s << u"2004"_s;
}

void TestWebExport::packages()
{
    QFETCH(int, format);
    QFETCH(QString, schemaVersion);
    QFETCH(QString, scorm);

    QVERIFY(writeFileBytes(path(u"plaatje.jpg"_s), "jpg"));
    auto b = guideIn(u"b.lsr"_s);
    addItem(*b->root, *b, kindMedia, {u"mediaFile=plaatje.jpg"_s}, u"Plaatje in B"_s);
    save(*b);
    auto a = guideIn(u"a.lsr"_s);
    tstarter *top = addItem(*a->root, *a, kindGuide, {u"linkedGuide=b.lsr"_s}, u"Naar B"_s);
    addItem(*top, *a, kindMedia, {u"mediaFile=plaatje.jpg"_s}, u"Plaatje"_s);
    addItem(*a->root, *a, kindEnd, {}, u"Einde"_s);
    save(*a);

    const QString archive = path(u"pakket.zip"_s);
    // The archive path already holds bytes that are not a package, and the new package must
    // replace them completely.
    QVERIFY(writeFileBytes(archive, "an old package"));
    const ExportResult result = exportTo(*a, archive, {ExportFormat(format), true, true});
    QVERIFY2(result.complete(), qPrintable(result.error + result.leftOut.join(u'\n')));
    const QStringList entries = zipEntries(archive);
    const QByteArray manifest = zipEntry(archive, u"imsmanifest.xml"_s);
    // The written manifest must pass the same checker that brokenManifestsAreFound exercises.
    QCOMPARE(manifestProblems(manifest, entries, ExportFormat(format)), QStringList());
    QVERIFY(manifest.contains("<schemaversion>" + schemaVersion.toUtf8() + "</schemaversion>"));
    QVERIFY(!entries.contains(u".lesloper-export"_s));
    // Nested items mirror the tree, the linked guide as a sub-tree below its item.
    const QString xml = QString::fromUtf8(manifest).simplified();
    // The linking item gets its own page as ITEM-1-PAGINA, followed by B's item and then A's
    // child, all nested inside ITEM-1.
    QVERIFY2(xml.contains(u"<item identifier=\"ITEM-1\"> <title>Naar B</title> <item identifier=\"ITEM-1-PAGINA\" "
                          u"identifierref=\"RES-1\"> <title>Naar B</title> </item> <item identifier=\"ITEM-2\" "
                          u"identifierref=\"RES-2\"> <title>Plaatje in B</title> </item> <item identifier=\"ITEM-3\" "
                          u"identifierref=\"RES-3\"> <title>Plaatje</title> </item> </item>"_s),
             qPrintable(xml));
    // A picture used on two pages is shared.
    QVERIFY(xml.contains(u"<resource identifier=\"RES-GEDEELD\""_s));
    // Takes the text from the shared resource onward, so the file found next belongs to it.
    const QString shared = xml.mid(xml.indexOf(u"RES-GEDEELD\" type"_s));
    QVERIFY(shared.contains(u"<file href=\"bestanden/plaatje.jpg\"/>"_s));
    const QString page = QString::fromUtf8(zipEntry(archive, u"index.html"_s));
    QCOMPARE(page.contains(u"<script src=\"stijl/scorm.js\"></script>"_s), !scorm.isEmpty());
    QCOMPARE(entries.contains(u"stijl/scorm.js"_s), !scorm.isEmpty());
    QCOMPARE(page.contains(u"data-scorm=\"%1\""_s.arg(scorm)), !scorm.isEmpty());
    if (!scorm.isEmpty())
        QCOMPARE(xml.count(u"scormtype=\"sco\""_s, Qt::CaseInsensitive), 4);
}

void TestWebExport::brokenManifestsAreFound_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("into");
    QTest::addColumn<QString>("problem");

    // Each row changes one piece of a valid manifest and expects the matching message among the
    // problems found.
    QTest::newRow("dangling reference") << u"identifierref=\"RES-1\""_s << u"identifierref=\"RES-9\""_s
                                        << u"identifierref does not resolve: RES-9"_s;
    QTest::newRow("climbing path") << u"<file href=\"a.html\"/>"_s << u"<file href=\"../a.html\"/>"_s
                                   << u"path not relative inside the package: ../a.html"_s;
    QTest::newRow("absolute path") << u"href=\"a.html\">"_s << u"href=\"/a.html\">"_s
                                   << u"path not relative inside the package: /a.html"_s;
    QTest::newRow("backslash") << u"<file href=\"a.html\"/>"_s << u"<file href=\"x\\a.html\"/>"_s
                               << u"path not relative inside the package: x\\a.html"_s;
    QTest::newRow("listed, not zipped") << u"<file href=\"a.html\"/>"_s
                                        << u"<file href=\"a.html\"/><file href=\"b.html\"/>"_s
                                        << u"listed but not in the zip: b.html"_s;
    // Removing the file element leaves a.html in the zip with nothing listing it.
    QTest::newRow("zipped, not listed") << u"<file href=\"a.html\"/>"_s << u""_s
                                        << u"in the zip but not listed: a.html"_s;
    QTest::newRow("default organization")
        << u"default=\"ORG-1\""_s << u"default=\"ORG-2\""_s << u"default organization missing: ORG-2"_s;
    QTest::newRow("schema version") << u"1.1.4"_s << u"1.1.3"_s << u"schemaversion: 1.1.3"_s;
}

void TestWebExport::brokenManifestsAreFound()
{
    QFETCH(QString, change);
    QFETCH(QString, into);
    QFETCH(QString, problem);

    // The baseline manifest has one organization, one item and one resource for a.html, and the
    // zip entries match it.
    QString manifest = uR"(<?xml version="1.0"?>
<manifest xmlns="http://www.imsglobal.org/xsd/imscp_v1p1" identifier="M">
<metadata><schema>IMS Content</schema><schemaversion>1.1.4</schemaversion></metadata>
<organizations default="ORG-1"><organization identifier="ORG-1"><title>T</title>
<item identifier="I1" identifierref="RES-1"><title>A</title></item></organization></organizations>
<resources><resource identifier="RES-1" type="webcontent" href="a.html"><file href="a.html"/></resource></resources>
</manifest>)"_s;
    const QStringList entries{u"imsmanifest.xml"_s, u"a.html"_s};
    // The baseline gives no problems, so any problem found after the change comes from the change.
    QCOMPARE(manifestProblems(manifest.toUtf8(), entries, ExportFormat::ImsContentPackage), QStringList());
    // Guards against a row whose search text is absent, since replace would then change nothing.
    QVERIFY(manifest.contains(change));
    manifest.replace(change, into);
    // contains, and not equality, is used, because one change can produce more than one problem.
    QVERIFY2(manifestProblems(manifest.toUtf8(), entries, ExportFormat::ImsContentPackage).contains(problem),
             qPrintable(manifestProblems(manifest.toUtf8(), entries, ExportFormat::ImsContentPackage).join(u'\n')));
}

LESLOPER_TEST_GUILESS_MAIN(TestWebExport)
#include "tst_webexport.moc"
