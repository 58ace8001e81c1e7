/*
 * Tests the overview: overviewKindLine renders one item's kind and file names as text, and
 * writeOverview fills a QTextDocument from a guide's items. The options are a brace list whose
 * first three flags, as the data columns name them, turn on comments, kind lines and on-top texts;
 * the fourth, used when following links, adds a linked guide's path. Guides are built in memory
 * with guideAt and addItem, and linked guides are saved so writeOverview can load them. paragraphs
 * turns the result into "style:text" strings, reading each style from the colour of the
 * paragraph's first fragment.
 */
#include "core/richtext/rvfsamples.h"
#include "document/guidefile.h"
#include "document/tstarter.h"
#include "document/tstartplanning.h"
#include "richtext/pictures.h"
#include "richtext/richtext.h"
#include "tools/overview.h"
#include "util/recordingnotifier.h"
#include "util/testmain.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

using namespace Lesloper;
using namespace Qt::StringLiterals;

class TestOverview : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void kindLine_data();
    void kindLine();
    void paragraphsAndStyles_data();
    void paragraphsAndStyles();
    void linkedGuidesInPlaceOnce();
    void commentPicturesAreShown();

private:
    QString writeRvf(const QString &name, const QString &text) const;

    QTemporaryDir m_dir;
};

namespace {

QByteArray rvfWithText(const QString &text)
{
    // Plain text made into a document and written as RVF, used both for comments and for on-top
    // files.
    QTextDocument document;
    document.setPlainText(text);
    return Lesloper::writeRvf(document);
}

// Each paragraph as "style:text", the style told by its colour: the captions' blue, the on-top names'
// fuchsia, or plain.
QStringList paragraphs(const QTextDocument &document)
{
    QStringList out;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // An empty paragraph has no fragment, so it gets an invalid colour and counts as plain.
        const QColor colour =
            block.begin().atEnd() ? QColor() : block.begin().fragment().charFormat().foreground().color();
        const QString style = colour == QColor(Qt::blue)      ? u"caption"_s
                              : colour == QColor(Qt::magenta) ? u"ontop"_s
                                                              : u"plain"_s;
        out << style + u':' + block.text();
    }
    return out;
}

std::unique_ptr<tstartplanning> guideAt(const QString &filePath)
{
    auto guide = defaultNewGuide();
    // File name and path both hold the full path, and the default root children are removed so
    // that only the test's items appear.
    guide->filePath = guide->fileName = filePath;
    guide->folder = guideFolder(filePath);
    guide->root->children.clear();
    return guide;
}

tstarter *addItem(tstarter &parent, const tstartplanning &guide, const QString &caption, int kind)
{
    tstarter *item = parent.addChild(newItem(guide, caption));
    item->kind = kind;
    return item;
}

} // namespace

QString TestOverview::writeRvf(const QString &name, const QString &text) const
{
    // Returns the full path even when the file could not be opened.
    QFile file(m_dir.filePath(name));
    if (file.open(QIODevice::WriteOnly))
        file.write(rvfWithText(text));
    return file.fileName();
}

void TestOverview::kindLine_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("files"); // the kind's fields in the order of its line
    QTest::addColumn<QString>("line");

    // The names follow the member order in kindLine's table; an empty text leaves that field
    // unset.
    QTest::newRow("statistics, data file only: trailing blank")
        << int(kindStatistics) << QStringList{u"d.txs"_s, {}, {}, {}} << u"C TELLIX d.txs "_s;
    QTest::newRow("statistics, all") << int(kindStatistics) << QStringList{u"d"_s, u"o"_s, u"l"_s, u"i"_s}
                                     << u"C TELLIX d o l i"_s;
    // Empty fields before ini leave no blanks: "C GC i".
    QTest::newRow("graphing, ini only") << int(kindGraphing) << QStringList{{}, {}, {}, u"i"_s} << u"C GC i"_s;
    // An empty association file still keeps its blank after the label.
    QTest::newRow("association, empty file keeps its blank")
        << int(kindAssociation) << QStringList{{}} << u"C Associaties(starten via file) "_s;
    QTest::newRow("media") << int(kindMedia) << QStringList{u"m.wav"_s} << u"C Pictures and sound m.wav"_s;
    // Program and file name are joined with nothing between them.
    QTest::newRow("extra program: program and file without a blank")
        << int(kindExtraProgram) << QStringList{u"p.exe"_s, u"f.txt"_s} << u"C Extra programma p.exef.txt"_s;
    // Mind map, lessons and map put a blank after each name that is set, so an empty field adds
    // nothing.
    QTest::newRow("mind map") << int(kindMindMap) << QStringList{u"m"_s, u"o"_s} << u"C MINDMAP m o "_s;
    QTest::newRow("lessons") << int(kindLessons) << QStringList{{}, u"o"_s} << u"C QUESTIONS o "_s;
    QTest::newRow("map") << int(kindMap) << QStringList{u"m"_s, {}} << u"C MAP m "_s;
    QTest::newRow("guide has none") << int(kindGuide) << QStringList{u"g.lsr"_s} << QString();
    QTest::newRow("end has none") << int(kindEnd) << QStringList{} << QString();
}

void TestOverview::kindLine()
{
    QFETCH(int, kind);
    QFETCH(QStringList, files);
    QFETCH(QString, line);

    // A bare item, not part of any guide, is enough for a kind line.
    tstarter item;
    item.caption = u"C"_s;
    item.kind = kind;
    // The members each kind shows, in the order of its line, which is also the order of each row's
    // names.
    const std::map<int, QList<QString tstarter::*>> fields{
        {kindStatistics,
         {&tstarter::statDataFile, &tstarter::statOnTopFile, &tstarter::statLessonFile, &tstarter::statIniFile}},
        {kindGraphing,
         {&tstarter::graphDataFile, &tstarter::graphOnTopFile, &tstarter::graphLessonFile, &tstarter::graphIniFile}},
        {kindAssociation, {&tstarter::associationFile}},
        {kindMedia, {&tstarter::mediaFile}},
        {kindExtraProgram, {&tstarter::extraProgram, &tstarter::extraProgramFile}},
        {kindMindMap, {&tstarter::mindMapFile, &tstarter::mindMapOnTopFile}},
        {kindLessons, {&tstarter::lessonsFile, &tstarter::lessonsOnTopFile}},
        {kindMap, {&tstarter::mapFile, &tstarter::mapOnTopFile}},
        {kindGuide, {&tstarter::linkedGuide}},
        {kindEnd, {}}};
    // A row may give no more names than its kind lists, otherwise at() fails.
    for (qsizetype i = 0; i < files.size(); ++i)
        item.*fields.at(kind).at(i) = files.at(i);
    QCOMPARE(overviewKindLine(item), line);
}

void TestOverview::paragraphsAndStyles_data()
{
    QTest::addColumn<bool>("comments");
    QTest::addColumn<bool>("kindLines");
    QTest::addColumn<bool>("onTopTexts");
    QTest::addColumn<QStringList>("expected"); // "$ONTOP" stands for the on-top file's full path

    // Comment and on-top text come after the caption; the on-top heading in fuchsia shows the full
    // path of the file found; the missing weg.rvf adds nothing, and "Verborgen" under the empty
    // guide item is left out.
    QTest::newRow("defaults") << true << false << true
                              << QStringList{u"caption:Statistiek"_s,    u"plain:Uitleg"_s,
                                             u"ontop:RVF file $ONTOP"_s, u"plain:Opdracht"_s,
                                             u"caption:Mindmap"_s,       u"caption:Leeg"_s,
                                             u"caption:Gids"_s,          u"caption:Onder gids"_s};
    // Kind lines show the file names as stored, capitals included, with no comment or on-top text.
    QTest::newRow("kind lines only") << false << true << false
                                     << QStringList{u"caption:Statistiek"_s, u"plain:Statistiek TELLIX ONTOP.RVF "_s,
                                                    u"caption:Mindmap"_s,    u"plain:Mindmap MINDMAP weg.rvf "_s,
                                                    u"caption:Leeg"_s,       u"caption:Gids"_s,
                                                    u"caption:Onder gids"_s};
}

void TestOverview::paragraphsAndStyles()
{
    QFETCH(bool, comments);
    QFETCH(bool, kindLines);
    QFETCH(bool, onTopTexts);
    QFETCH(QStringList, expected);

    // Written in small letters but named in capitals below, so the on-top file is found whatever
    // its case and shown by its real path.
    const QString onTop = writeRvf(u"ontop.rvf"_s, u"Opdracht"_s);
    auto guide = guideAt(m_dir.filePath(u"gids.lsr"_s));
    tstarter *statistics = addItem(*guide->root, *guide, u"Statistiek"_s, kindStatistics);
    statistics->comment = rvfWithText(u"Uitleg"_s);
    statistics->statOnTopFile = u"ONTOP.RVF"_s;
    addItem(*guide->root, *guide, u"Mindmap"_s, kindMindMap)->mindMapOnTopFile = u"weg.rvf"_s;
    // A guide item without a file hides its children; one with a file shows them even when the linked guide is
    // not written.
    addItem(*addItem(*guide->root, *guide, u"Leeg"_s, kindGuide), *guide, u"Verborgen"_s, kindNone);
    tstarter *link = addItem(*guide->root, *guide, u"Gids"_s, kindGuide);
    // The link names a file that is not a guide; the fourth option is off, so its child is shown
    // without loading it.
    link->linkedGuide = u"ontop.rvf"_s;
    addItem(*link, *guide, u"Onder gids"_s, kindNone);

    QTextDocument document;
    RecordingNotifier notifier;
    QVERIFY(writeOverview(*guide, {comments, kindLines, onTopTexts, false}, document, notifier));
    // replaceInStrings changes the fetched list in place before the comparison.
    QCOMPARE(paragraphs(document), expected.replaceInStrings(u"$ONTOP"_s, onTop));
    QVERIFY(notifier.isEmpty());
}

void TestOverview::linkedGuidesInPlaceOnce()
{
    QVERIFY(QDir(m_dir.path()).mkdir(u"b"_s));
    auto b = guideAt(m_dir.filePath(u"b/b.lsr"_s));
    addItem(*b->root, *b, u"B1"_s, kindNone);
    // The link back closes a cycle: a must not be shown a second time.
    addItem(*b->root, *b, u"Terug"_s, kindGuide)->linkedGuide = u"..\\a.lsr"_s;
    auto a = guideAt(m_dir.filePath(u"a.lsr"_s));
    addItem(*a->root, *a, u"Naar B"_s, kindGuide)->linkedGuide = u"b/b.lsr"_s;
    addItem(*a->root, *a, u"A2"_s, kindNone);
    RecordingNotifier notifier;
    QString error;
    // Both guides are written, so writeOverview can load b from disk; one error text serves both
    // saves.
    QVERIFY(saveGuide(*b, notifier, &error));
    QVERIFY(saveGuide(*a, notifier, &error));

    QTextDocument document;
    // Only the fourth option is set: no comments, kind lines or on-top texts, just captions and
    // linked paths.
    QVERIFY(writeOverview(*a, {false, false, false, true}, document, notifier));
    // Named as the files are called: here letter case tells files apart.
    const QString aPath = m_dir.filePath(u"a.lsr"_s);
    const QString bPath = m_dir.filePath(u"b/b.lsr"_s);
    // b's items come right after its link and path, the link back shows a's path without repeating
    // a, and A2 follows.
    QCOMPARE(paragraphs(document), (QStringList{u"caption:Naar B"_s, u"plain:"_s + bPath, u"caption:B1"_s,
                                                u"caption:Terug"_s, u"plain:"_s + aPath, u"caption:A2"_s}));
    QVERIFY(notifier.isEmpty());
}

// The comment's picture comes along with the comment: the overview shows it, not a broken picture.
void TestOverview::commentPicturesAreShown()
{
    QTextDocument comment;
    // A sample PNG inserted as the comment's only picture.
    QTextCursor(&comment).insertImage(pictureFormat(comment, RvfSamples::picture("PNG")));
    auto guide = guideAt(m_dir.filePath(u"p.lsr"_s));
    addItem(*guide->root, *guide, u"Plaatje"_s, kindNone)->comment = Lesloper::writeRvf(comment);
    RecordingNotifier notifier;
    QTextDocument document;
    // With default options the comment, picture included, appears in the overview.
    QVERIFY(writeOverview(*guide, {}, document, notifier));
    int pictures = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (!it.fragment().charFormat().isImageFormat())
                continue;
            const QString name = it.fragment().charFormat().toImageFormat().name();
            // The picture's name must resolve to an image resource in the overview itself; a
            // missing resource gives a null image whose size would not match.
            QCOMPARE(document.resource(QTextDocument::ImageResource, QUrl(name)).value<QImage>().size(), QSize(4, 3));
            ++pictures;
        }
    }
    // Exactly one picture: the comment's, neither lost nor doubled.
    QCOMPARE(pictures, 1);
}

LESLOPER_TEST_GUILESS_MAIN(TestOverview)
#include "tst_overview.moc"
