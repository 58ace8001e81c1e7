#include "document/guidefile.h"
#include "document/tstartplanning.h"
#include "util/recordingnotifier.h"
#include "util/testmain.h"
#include "util/toolrun.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Lesloper;
using namespace Qt::StringLiterals;

// lesloper-tool's commands over a whole guide, run as the separate program that authors use.
class tst_GuideToolCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void checkReportsLinkedGuidesAndGoesOn();
    void checkOfCleanGuidePrintsNothing();
    void checkOfUnreadableGuide();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    void saveGuideWith(const QString &name, const QList<std::pair<int, QString>> &items);

    QTemporaryDir m_dir;
};

// Items of the kind with the name in the field that kind starts; the caption is the name without its extension.
void tst_GuideToolCommands::saveGuideWith(const QString &name, const QList<std::pair<int, QString>> &items)
{
    auto guide = defaultNewGuide();
    guide->filePath = path(name);
    for (const auto &[kind, file] : items) {
        tstarter *item = guide->root->addChild(newItem(*guide, file.section(u'.', 0, 0)));
        item->kind = kind;
        (kind == kindGuide ? item->linkedGuide : item->mediaFile) = file;
    }
    RecordingNotifier notifier;
    QString error;
    QVERIFY2(saveGuide(*guide, notifier, &error), qPrintable(error));
}

void tst_GuideToolCommands::checkReportsLinkedGuidesAndGoesOn()
{
    QVERIFY(QDir(m_dir.path()).mkdir(u"sub"_s));
    saveGuideWith(u"sub/b.lsr"_s, {{kindMedia, u"b\x1b[2J.wav"_s}, {kindGuide, u"../a.lsr"_s}});
    QFile damaged(path(u"kapot.lsr"_s));
    QVERIFY(damaged.open(QIODevice::WriteOnly) && damaged.write("x") == 1);
    damaged.close();
    saveGuideWith(u"a.lsr"_s, {{kindGuide, u"sub/b.lsr"_s}, {kindGuide, u"kapot.lsr"_s}, {kindMedia, u"a.wav"_s}});

    const ToolRun run = runTool({u"check"_s, path(u"a.lsr"_s), u"--ini"_s, path(u"geen.ini"_s)});
    // The linked guide is named as the item stores it, the guide itself as it was given; a terminal escape in a
    // name is printed visibly.
    QCOMPARE(run.out, u"sub/b.lsr  b\\x1b[2J     b\\x1b[2J.wav\n"_s + path(u"a.lsr"_s) + u"  a     a.wav\n"_s);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(u"kapot.lsr"_s) && run.err.count(u'\n') == 1, qPrintable(run.err));
}

void tst_GuideToolCommands::checkOfCleanGuidePrintsNothing()
{
    QFile media(path(u"er.wav"_s));
    QVERIFY(media.open(QIODevice::WriteOnly));
    media.close();
    saveGuideWith(u"schoon.lsr"_s, {{kindMedia, u"er.wav"_s}});

    const ToolRun run = runTool({u"check"_s, path(u"schoon.lsr"_s), u"--ini"_s, path(u"geen.ini"_s)});
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
}

void tst_GuideToolCommands::checkOfUnreadableGuide()
{
    const ToolRun run = runTool({u"check"_s, path(u"bestaat-niet.lsr"_s)});
    QCOMPARE(run.exitCode, 3);
    QCOMPARE(run.out, QString());
    QVERIFY2(run.err.contains(u"bestaat-niet.lsr"_s), qPrintable(run.err));
}

LESLOPER_TEST_GUILESS_MAIN(tst_GuideToolCommands)
#include "tst_guidetoolcommands.moc"
