/*
 * Checks adjustGuideTexts, which rewrites a guide's rich texts with the font and background from
 * AdjustSettings. These texts are item comments held in the guide, on-top files on disk and, when
 * asked, the texts of linked guides, which are then saved. Texts are built with rvfWithText and
 * inspected with readAdjusted, which reports the plain text, the first character's font family and
 * the root frame's background. Flags in the settings decide which texts are touched. Failures are
 * reported through AdjustResult and leave the bytes as they were, and files outside the guide's
 * folder are only listed, never changed.
 */
#include "document/guidefile.h"
#include "document/tstarter.h"
#include "document/tstartplanning.h"
#include "richtext/richtext.h"
#include "tools/textadjustment.h"
#include "util/recordingnotifier.h"
#include "util/testmain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>

using namespace Lesloper;
using namespace Qt::StringLiterals;

class TestTextAdjustment : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rtfCommentBecomesRvf();
    void unreadableCommentKeepsItsBytes();
    void onTopFilesOfStatisticsAndGraphingOnly();
    void linkedGuidesOnceAndSaved();
    void unwritableFileIsNamedAndKept();
    void filesOutsideAreListedBeforeAnythingChanges();

private:
    QString writeFile(const QString &name, const QByteArray &bytes) const;
    QByteArray readFile(const QString &name) const;

    QTemporaryDir m_dir;
};

namespace {

// Produces valid RVF bytes holding plain text; tests use it as input and, after chopping bytes off
// the end, as damaged input.
QByteArray rvfWithText(const QString &text)
{
    QTextDocument document;
    document.setPlainText(text);
    return writeRvf(document);
}

// The three things readAdjusted takes from an RVF text, which adjustment is expected to change or
// keep.
struct Adjusted
{
    QString text;
    QString font;
    QColor background;
};

// Input not detected as RVF, or that fails to parse, yields a default Adjusted: empty text, empty
// font and an invalid colour. Every comparison with an expected font or colour then fails.
Adjusted readAdjusted(const QByteArray &rvf)
{
    QTextDocument document;
    if (detectRichTextFormat(rvf) != RichTextFormat::Rvf || !readRvf(rvf, document))
        return {};
    // The font is read from the first fragment of the first block only, so the check covers the
    // start of the text.
    const QTextFragment first = document.begin().begin().fragment();
    return {document.toPlainText(), first.charFormat().fontFamilies().toStringList().value(0),
            document.rootFrame()->frameFormat().background().color()};
}

std::unique_ptr<tstartplanning> guideAt(const QString &filePath)
{
    // Starts from a default new guide but drops its root's children, so each test's own items are
    // the only ones adjusted.
    auto guide = defaultNewGuide();
    guide->filePath = guide->fileName = filePath;
    guide->folder = guideFolder(filePath);
    guide->root->children.clear();
    return guide;
}

// Adds a fresh item from newItem under parent, sets only its kind and returns it, so the test can
// fill in one field.
tstarter *addItem(tstarter &parent, const tstartplanning &guide, int kind)
{
    tstarter *item = parent.addChild(newItem(guide));
    item->kind = kind;
    return item;
}

AdjustSettings fontAndBackground()
{
    AdjustSettings settings;
    settings.fontName = u"Courier New"_s;
    settings.backColour = 0x00FF00; // green, as stored: 0x00BBGGRR
    return settings;
}

} // namespace

// Writes the bytes under the temporary folder after creating parent folders. Returns the full
// path, which tests compare with paths named in results.
QString TestTextAdjustment::writeFile(const QString &name, const QByteArray &bytes) const
{
    const QString path = m_dir.filePath(name);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

QByteArray TestTextAdjustment::readFile(const QString &name) const
{
    QFile file(m_dir.filePath(name));
    // An empty array stands for an unreadable file; tests compare it with real contents, so it
    // never matches them.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestTextAdjustment::rtfCommentBecomesRvf()
{
    auto guide = guideAt(m_dir.filePath(u"gids.lsr"_s));
    tstarter *item = addItem(*guide->root, *guide, kindNone);
    item->comment = QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Uitleg\\par}");
    item->commentIsRtf = true;

    RecordingNotifier notifier;
    // Comments are adjusted with these settings; ok() together with an empty notifier means the
    // conversion raised no message.
    QVERIFY(adjustGuideTexts(*guide, fontAndBackground(), notifier).ok());
    // The comment is now RVF, so the RTF flag is expected to be cleared along with it.
    QVERIFY(!item->commentIsRtf);
    const Adjusted adjusted = readAdjusted(*item->comment);
    QCOMPARE(adjusted.text.trimmed(), u"Uitleg"_s);
    QCOMPARE(adjusted.font, u"Courier New"_s);
    QCOMPARE(adjusted.background, QColor(Qt::green));
    QVERIFY(notifier.isEmpty());
}

void TestTextAdjustment::unreadableCommentKeepsItsBytes()
{
    auto guide = guideAt(m_dir.filePath(u"gids.lsr"_s));
    tstarter *item = addItem(*guide->root, *guide, kindNone);
    // Dropping the last 10 bytes makes the RVF unreadable. Adjustment must then keep the comment
    // byte for byte, and only the bytes are checked, not the result.
    const QByteArray truncated = rvfWithText(u"Een lange uitleg"_s).chopped(10);
    item->comment = truncated;

    RecordingNotifier notifier;
    adjustGuideTexts(*guide, fontAndBackground(), notifier);
    QCOMPARE(*item->comment, truncated);
}

void TestTextAdjustment::onTopFilesOfStatisticsAndGraphingOnly()
{
    const QByteArray original = rvfWithText(u"Opdracht"_s);
    auto guide = guideAt(m_dir.filePath(u"gids.lsr"_s));
    // Pairs of item kind and on-top field; file i is ontop<i>.rvf. Only statistics and graphing
    // items with their own on-top field are expected to change (0 and 1). The mind map, lessons
    // and map on-top files (2 to 4) stay as written, as does a statistics field set on a graphing
    // item (5).
    const QList<std::pair<int, QString tstarter::*>> onTopFields{
        {kindStatistics, &tstarter::statOnTopFile}, {kindGraphing, &tstarter::graphOnTopFile},
        {kindMindMap, &tstarter::mindMapOnTopFile}, {kindLessons, &tstarter::lessonsOnTopFile},
        {kindMap, &tstarter::mapOnTopFile},         {kindGraphing, &tstarter::statOnTopFile}};
    for (qsizetype i = 0; i < onTopFields.size(); ++i) {
        const QString name = u"ontop%1.rvf"_s.arg(i);
        writeFile(name, original);
        addItem(*guide->root, *guide, onTopFields[i].first)->*onTopFields[i].second = name;
    }

    RecordingNotifier notifier;
    AdjustSettings settings = fontAndBackground();
    // With comments off, the test covers on-top files alone.
    settings.doComments = false;
    QVERIFY(adjustGuideTexts(*guide, settings, notifier).ok());
    QCOMPARE(readAdjusted(readFile(u"ontop0.rvf"_s)).font, u"Courier New"_s);
    QCOMPARE(readAdjusted(readFile(u"ontop1.rvf"_s)).background, QColor(Qt::green));
    for (const int untouched : {2, 3, 4, 5})
        QCOMPARE(readFile(u"ontop%1.rvf"_s.arg(untouched)), original);

    // With on-top files switched off as well, a freshly restored ontop0.rvf must stay byte for
    // byte the original.
    settings.doOnTopFiles = false;
    writeFile(u"ontop0.rvf"_s, original);
    QVERIFY(adjustGuideTexts(*guide, settings, notifier).ok());
    QCOMPARE(readFile(u"ontop0.rvf"_s), original);
}

void TestTextAdjustment::linkedGuidesOnceAndSaved()
{
    // a.lsr links to b/b.lsr, which links back; b's on-top file is named relative to b's own folder.
    writeFile(u"b/ontop.rvf"_s, rvfWithText(u"Opdracht"_s));
    auto b = guideAt(m_dir.filePath(u"b/b.lsr"_s));
    tstarter *bItem = addItem(*b->root, *b, kindStatistics);
    bItem->statOnTopFile = u"ontop.rvf"_s;
    bItem->comment = rvfWithText(u"In b"_s);
    addItem(*b->root, *b, kindGuide)->linkedGuide = u"../a.lsr"_s;
    auto a = guideAt(m_dir.filePath(u"a.lsr"_s));
    // B\\B.LSR, with a backslash and in upper case, has to resolve to b/b.lsr for b to be adjusted
    // at all.
    addItem(*a->root, *a, kindGuide)->linkedGuide = u"B\\B.LSR"_s;
    RecordingNotifier notifier;
    QString error;
    QVERIFY(saveGuide(*b, notifier, &error));
    QVERIFY(saveGuide(*a, notifier, &error));
    // The saved bytes of a.lsr, kept to show that adjusting does not rewrite the starting guide's
    // file.
    const QByteArray aOnDisk = readFile(u"a.lsr"_s);

    AdjustSettings settings = fontAndBackground();
    settings.doLinkedGuides = true;
    // b links back to a, so the walk has to stop at guides already visited; it is expected to
    // finish and leave a.lsr unchanged on disk.
    QVERIFY(adjustGuideTexts(*a, settings, notifier).ok());
    QCOMPARE(readFile(u"a.lsr"_s), aOnDisk);
    QCOMPARE(readAdjusted(readFile(u"b/ontop.rvf"_s)).font, u"Courier New"_s);
    // Reloading from disk shows that b was saved with its adjusted comment, not only changed in
    // memory.
    const GuideLoadResult reloaded = loadGuide(m_dir.filePath(u"b/b.lsr"_s), notifier);
    QVERIFY(reloaded.ok());
    QCOMPARE(readAdjusted(*reloaded.guide->root->children.front()->comment).font, u"Courier New"_s);
    QVERIFY(notifier.isEmpty());
}

void TestTextAdjustment::unwritableFileIsNamedAndKept()
{
    const QByteArray damaged = rvfWithText(u"Opdracht"_s).chopped(10);
    const QString path = writeFile(u"kapot.rvf"_s, damaged);
    auto guide = guideAt(m_dir.filePath(u"gids.lsr"_s));
    // statOnTopFile on a statistics item is a field that gets adjusted, so the damaged file is
    // actually attempted.
    addItem(*guide->root, *guide, kindStatistics)->statOnTopFile = u"kapot.rvf"_s;

    RecordingNotifier notifier;
    const AdjustResult result = adjustGuideTexts(*guide, fontAndBackground(), notifier);
    // The failed file is reported by its full path, both in the list and in the message, and it
    // stays untouched.
    QCOMPARE(result.failedFiles, QStringList{path});
    QVERIFY(result.message().contains(path));
    QCOMPARE(readFile(u"kapot.rvf"_s), damaged);
}

// The window's question: the on-top file and the linked guide outside the folder are listed, each once, by their
// real paths; the guide linked back to is not; nothing on disk changes. Adjusting without leave keeps them.
void TestTextAdjustment::filesOutsideAreListedBeforeAnythingChanges()
{
    const QString outsideText = writeFile(u"elders/ontop.rvf"_s, rvfWithText(u"Elders"_s));
    auto linked = guideAt(m_dir.filePath(u"elders/ander.lsr"_s));
    addItem(*linked->root, *linked, kindGuide)->linkedGuide = u"../les/gids.lsr"_s;
    auto guide = guideAt(m_dir.filePath(u"les/gids.lsr"_s));
    // Two spellings of one file outside the folder, one with backslashes and upper case; the
    // expected list holds it once.
    for (const QString &name : {u"../elders/ontop.rvf"_s, u"..\\ELDERS\\ontop.rvf"_s})
        addItem(*guide->root, *guide, kindStatistics)->statOnTopFile = name;
    addItem(*guide->root, *guide, kindGuide)->linkedGuide = u"../elders/ander.lsr"_s;
    RecordingNotifier notifier;
    QString error;
    // writeFile made the elders folder, but nothing has made les yet, so it is created before
    // gids.lsr is saved there.
    QVERIFY(QDir().mkpath(m_dir.filePath(u"les"_s)));
    QVERIFY(saveGuide(*linked, notifier, &error) && saveGuide(*guide, notifier, &error));
    const QByteArray textBefore = readFile(u"elders/ontop.rvf"_s);
    const QByteArray linkedBefore = readFile(u"elders/ander.lsr"_s);

    AdjustSettings settings = fontAndBackground();
    settings.doLinkedGuides = true;
    // Expected entries are canonical paths, so they compare in resolved form. The guide linked
    // back to, les/gids.lsr, is the one being adjusted and is not among them.
    const QStringList expected{QFileInfo(outsideText).canonicalFilePath(),
                               QFileInfo(m_dir.filePath(u"elders/ander.lsr"_s)).canonicalFilePath()};
    // Listing alone changes nothing on disk.
    QCOMPARE(outsideAdjustedFiles(*guide, settings), expected);
    QCOMPARE(readFile(u"elders/ontop.rvf"_s), textBefore);
    const AdjustResult result = adjustGuideTexts(*guide, settings, notifier);
    QVERIFY(result.ok());
    // Even with doLinkedGuides set, files outside are left out and returned in leftOutside, and
    // neither the text nor the linked guide changes.
    QCOMPARE(result.leftOutside, expected);
    QCOMPARE(readFile(u"elders/ontop.rvf"_s), textBefore);
    QCOMPARE(readFile(u"elders/ander.lsr"_s), linkedBefore);
}

LESLOPER_TEST_GUILESS_MAIN(TestTextAdjustment)
#include "tst_textadjustment.moc"
