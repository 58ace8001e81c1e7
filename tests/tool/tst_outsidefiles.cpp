#include "document/guidefile.h"
#include "document/tstartplanning.h"
#include "richtext/richtext.h"
#include "util/archivebuilder.h"
#include "util/foldersnapshot.h"
#include "util/recordingnotifier.h"
#include "util/testfiles.h"
#include "util/testmain.h"
#include "util/toolrun.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

using namespace Lesloper;
using namespace Qt::StringLiterals;

// Hostile guides: a guide received from elsewhere names files through links and outside its folder. zip,
// readonly and adjust change or pack only what lies in the guide's folder unless --outside is given; the
// folder outside is compared before and after, file by file, with its bytes and permissions.
class TestOutsideFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void onlyTheGuidesFolder_data();
    void onlyTheGuidesFolder();

private:
    QString les(const QString &name) const { return m_base->filePath(u"les/"_s + name); }
    QString prive(const QString &name) const { return m_base->filePath(u"prive/"_s + name); }
    void saveGuide(const QString &command, const QString &hostileName);

    std::unique_ptr<QTemporaryDir> m_base;
};

namespace {

QByteArray rvfText(const QString &text)
{
    QTextDocument document;
    document.setPlainText(text);
    return writeRvf(document);
}

// The links in a folder and where they point: none of them may be replaced by a file.
QMap<QString, QString> linksOf(const QMap<QString, QString> &state)
{
    QMap<QString, QString> links;
    for (auto it = state.begin(); it != state.end(); ++it) {
        if (it.value().startsWith(u"link "_s))
            links.insert(it.key(), it.value());
    }
    return links;
}

} // namespace

void TestOutsideFiles::init()
{
    m_base = std::make_unique<QTemporaryDir>();
    QVERIFY(m_base->isValid());
    QVERIFY(QDir(m_base->path()).mkpath(u"les"_s) && QDir(m_base->path()).mkpath(u"prive"_s));
    QVERIFY(writeFileBytes(prive(u"geheim.rvf"_s), rvfText(u"geheim"_s)));
    QVERIFY(QFile::setPermissions(prive(u"geheim.rvf"_s), QFile::ReadOwner | QFile::WriteOwner));
    QVERIFY(writeFileBytes(les(u"binnen.rvf"_s), rvfText(u"binnen"_s)));
    // Every way a name can lead out of the folder, each present in every row.
    QVERIFY(QFile::link(prive(u"geheim.rvf"_s), les(u"link.rvf"_s)));
    QVERIFY(QFile::link(m_base->filePath(u"prive"_s), les(u"map"_s)));
    QVERIFY(QFile::link(les(u"link.rvf"_s), les(u"link-naar-link.rvf"_s)));
    QVERIFY(QFile::link(les(u"binnen.rvf"_s), les(u"link-binnen.rvf"_s)));
}

// The item the command works on: a sound for zip and readonly (the file check asks no program for it), an
// on-top file of a statistics item for adjust. The first item names a file inside the folder through a link.
void TestOutsideFiles::saveGuide(const QString &command, const QString &hostileName)
{
    auto guide = defaultNewGuide();
    guide->filePath = les(u"gids.lsr"_s);
    guide->root->children.clear();
    for (const QString &name : {u"link-binnen.rvf"_s, hostileName}) {
        tstarter *item = guide->root->addChild(newItem(*guide, u"item"_s));
        item->kind = command == u"adjust"_s ? kindStatistics : kindMedia;
        (command == u"adjust"_s ? item->statOnTopFile : item->mediaFile) = name;
    }
    RecordingNotifier notifier;
    QString error;
    QVERIFY2(Lesloper::saveGuide(*guide, notifier, &error), qPrintable(error));
}

void TestOutsideFiles::onlyTheGuidesFolder_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("hostileName");
    QTest::addColumn<bool>("outside");

    const QList<std::pair<const char *, QString>> names{
        {"a link to a file outside", u"link.rvf"_s},
        {"a link to a link outside", u"link-naar-link.rvf"_s},
        {"through a folder link", u"map/geheim.rvf"_s},
        {"through a folder link, Windows spelling", u"MAP\\Geheim.RVF"_s},
        {"an absolute name outside", u"<prive>/geheim.rvf"_s},
        {"a name climbing out", u"..\\prive\\geheim.rvf"_s},
    };
    for (const QString &command : {u"zip"_s, u"readonly"_s, u"adjust"_s}) {
        for (const auto &[way, name] : names)
            QTest::addRow("%s, %s", qPrintable(command), way) << command << name << false;
    }
    QTest::newRow("readonly --outside") << u"readonly"_s << u"link.rvf"_s << true;
    QTest::newRow("adjust --outside") << u"adjust"_s << u"map/geheim.rvf"_s << true;
}

void TestOutsideFiles::onlyTheGuidesFolder()
{
    QFETCH(QString, command);
    QFETCH(QString, hostileName);
    QFETCH(bool, outside);
    saveGuide(command, QString(hostileName).replace(u"<prive>"_s, m_base->filePath(u"prive"_s)));
    const auto priveBefore = folderState(m_base->filePath(u"prive"_s));
    const auto lesBefore = folderState(m_base->filePath(u"les"_s));
    const QByteArray inside = readFileBytes(les(u"binnen.rvf"_s));

    QStringList arguments{command, les(u"gids.lsr"_s)};
    if (command == u"zip"_s)
        arguments << u"--ini"_s << les(u"geen.ini"_s);
    if (command == u"readonly"_s)
        arguments << u"--set"_s;
    if (command == u"adjust"_s)
        arguments << u"--background"_s << u"#00ff00"_s;
    if (outside)
        arguments << u"--outside"_s;
    const ToolRun run = runTool(arguments);

    const auto priveAfter = folderState(m_base->filePath(u"prive"_s));
    QCOMPARE(linksOf(folderState(m_base->filePath(u"les"_s))), linksOf(lesBefore));
    if (command == u"zip"_s) {
        QCOMPARE(run.exitCode, 0);
        QStringList names;
        for (const auto &[name, data] : readTestArchive(les(u"gids.zip"_s)))
            names << name;
        QCOMPARE(names, (QStringList{u"gids.lsr"_s, u"link-binnen.rvf"_s}));
        QCOMPARE(priveAfter, priveBefore);
        return;
    }
    // The file inside is done in every case; the one outside only when asked, and then by its real path.
    if (command == u"readonly"_s)
        QCOMPARE(QFileInfo(les(u"binnen.rvf"_s)).permissions() & QFile::WriteOwner, QFile::Permissions());
    else
        QVERIFY(readFileBytes(les(u"binnen.rvf"_s)) != inside);
    if (!outside) {
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(prive(u"geheim.rvf"_s)), qPrintable(run.err));
        QCOMPARE(priveAfter, priveBefore);
        return;
    }
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(priveAfter.keys(), priveBefore.keys());
    QVERIFY(priveAfter.value(u"geheim.rvf"_s) != priveBefore.value(u"geheim.rvf"_s));
}

LESLOPER_TEST_GUILESS_MAIN(TestOutsideFiles)
#include "tst_outsidefiles.moc"
