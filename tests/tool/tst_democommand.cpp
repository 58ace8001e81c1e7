/*
 * Runs the tool's demo command into a folder that does not exist yet, then loads the guide it
 * prints and checks its texts, pictures, chosen items, a hyperlink in a comment, and the closing
 * item. It also loads the linked guide, and both loads must finish without any notifier message. A
 * second test expects exit code 2 for a wrong argument count.
 */
#include "document/guidefile.h"
#include "richtext/richtext.h"
#include "util/recordingnotifier.h"
#include "util/testmain.h"
#include "util/toolrun.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

using namespace Lesloper;
using namespace Qt::StringLiterals;

namespace {

// Depth-first search that returns the first item with this caption, checking each child before
// that child's descendants, and returns nullptr when none matches.
const tstarter *findItem(const tstarter &parent, const QString &caption)
{
    for (const auto &child : parent.children) {
        if (child->caption == caption)
            return child.get();
        if (const tstarter *deeper = findItem(*child, caption))
            return deeper;
    }
    return nullptr;
}

// Reads the comment into a QTextDocument, walks every fragment of every block, and returns true at
// the first anchor format.
bool hasHyperlink(const tRVF &comment)
{
    QTextDocument document;
    readRvf(comment, document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            if (fragment.fragment().charFormat().isAnchor())
                return true;
        }
    }
    return false;
}

} // namespace

// lesloper-tool demo: the guide scripts/run opens.
class TestDemoCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesAWorkingDemo();
    void wrongArgumentsShowUsage();
};

void TestDemoCommand::writesAWorkingDemo()
{
    QTemporaryDir dir;
    // The parent folder "nieuw" does not exist either, so demo has to create the whole path.
    const QString target = QDir(dir.path()).filePath(u"nieuw/demo"_s);
    const ToolRun run = runTool({u"demo"_s, target});
    QCOMPARE(run.exitCode, 0);
    const QString mainPath = QDir(target).filePath(u"demo.lsr"_s);
    // The only output is the path of the main guide, with the trailing newline trimmed.
    QCOMPARE(run.out.trimmed(), mainPath);

    RecordingNotifier notifier;
    const GuideLoadResult main = loadGuide(mainPath, notifier);
    QVERIFY2(main.ok(), qPrintable(main.error));
    const tstartplanning &guide = *main.guide;
    QVERIFY(!guide.line1Text.isEmpty());
    QVERIFY(guide.leftPictureJpeg && guide.rightPictureJpeg && guide.backgroundJpeg);
    // The background bytes must decode as an image, not merely be present.
    QVERIFY(!QImage::fromData(*guide.backgroundJpeg).isNull());

    const tstarter *picture = findItem(*guide.root, u"Een plaatje bekijken"_s);
    QVERIFY(picture && picture->kind == kindMedia);
    // The picture's media file is relative to the demo folder and must exist there.
    QVERIFY(QFileInfo::exists(QDir(target).filePath(picture->mediaFile)));
    const tstarter *web = findItem(*guide.root, u"Een webpagina openen"_s);
    QVERIFY(web && web->kind == kindMedia && web->mediaFile.startsWith(u"https://"_s));
    QVERIFY(web->hasComment && hasHyperlink(*web->comment));
    // The root's last child must be the end item; the linked guide gets the same check below.
    QCOMPARE(guide.root->children.back()->kind, qint32(kindEnd));

    const tstarter *link = findItem(*guide.root, u"Naar de rekenlesloper"_s);
    QVERIFY(link && link->kind == kindGuide);
    // linkedGuide is stored relative to the demo folder.
    const GuideLoadResult linked = loadGuide(QDir(target).filePath(link->linkedGuide), notifier);
    QVERIFY2(linked.ok(), qPrintable(linked.error));
    QCOMPARE(linked.guide->root->children.back()->kind, qint32(kindEnd));
    // The notifier is shared by both loads, so an empty notifier means neither load reported
    // anything.
    QVERIFY(notifier.isEmpty());
}

void TestDemoCommand::wrongArgumentsShowUsage()
{
    // Both no target and two targets count as wrong usage and give exit code 2.
    QCOMPARE(runTool({u"demo"_s}).exitCode, 2);
    QCOMPARE(runTool({u"demo"_s, u"a"_s, u"b"_s}).exitCode, 2);
}

LESLOPER_TEST_GUILESS_MAIN(TestDemoCommand)
#include "tst_democommand.moc"
