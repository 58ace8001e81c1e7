#include "document/guidefile.h"
#include "document/tstartplanning.h"
#include "tools/webupdate.h"
#include "util/archivebuilder.h"
#include "util/foldersnapshot.h"
#include "util/testfiles.h"
#include "util/testmain.h"
#include "util/updateserver.h"

#include <QDir>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

using namespace Lesloper;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// The web update against a real web server on this machine: the URL it asks for, an archive that replaces
// the guide's files, and every way a server can fail, each of which must leave the guide's folder as it was.
class TestWebUpdate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void updateUrl_data();
    void updateUrl();
    void remoteName_data();
    void remoteName();
    void archiveReplacesTheFiles_data();
    void archiveReplacesTheFiles();
    void failureChangesNothing_data();
    void failureChangesNothing();
    void cancelChangesNothing();

private:
    std::unique_ptr<tstartplanning> guideUpdatingFrom(const QString &address) const;

    QTemporaryDir m_site;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<UpdateServer> m_server;
    QByteArray m_archive;
};

void TestWebUpdate::initTestCase()
{
    QVERIFY(m_site.isValid());
    const QString archive = m_site.filePath(u"week1.zip"_s);
    QVERIFY(writeTestArchive(archive, {{u"Week1.lsr"_s, "nieuwe gids"}, {u"plaatjes\\kaart.jpg"_s, "nieuwe kaart"}}));
    m_archive = readFileBytes(archive);
    QVERIFY(QDir(m_site.path()).mkpath(u"vijandig"_s));
    QVERIFY(writeTestArchive(m_site.filePath(u"vijandig/week1.zip"_s),
                             {{u"Week1.lsr"_s, "nieuwe gids"}, {u"../../buiten.txt"_s, "x"}}));
    m_server = std::make_unique<UpdateServer>(m_site.path());
    QVERIFY(m_server->isRunning());
}

void TestWebUpdate::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(writeFileBytes(m_dir->filePath(u"Week1.lsr"_s), "oude gids"));
    QVERIFY(QDir(m_dir->path()).mkpath(u"plaatjes"_s));
    QVERIFY(writeFileBytes(m_dir->filePath(u"plaatjes/kaart.jpg"_s), "oude kaart"));
}

std::unique_ptr<tstartplanning> TestWebUpdate::guideUpdatingFrom(const QString &address) const
{
    auto guide = defaultNewGuide();
    guide->filePath = m_dir->filePath(u"Week1.lsr"_s);
    guide->fileName = guide->filePath;
    guide->folder = guideFolder(guide->filePath);
    guide->updateAddress = address;
    return guide;
}

void TestWebUpdate::updateUrl_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("url");
    QTest::newRow("backslashes, no scheme") << u"www.School.nl\\Lessen"_s << u"http://www.school.nl/lessen/week1.zip"_s;
    QTest::newRow("https in any case") << u"HttpS://School.nl/x/"_s << u"https://school.nl/x/week1.zip"_s;
    QTest::newRow("scheme anywhere counts") << u"proxy/http://a"_s << u"proxy/http://a/week1.zip"_s;
    QTest::newRow("empty") << QString() << u"http://week1.zip"_s;
}

void TestWebUpdate::updateUrl()
{
    QFETCH(QString, address);
    QFETCH(QString, url);
    QCOMPARE(buildUpdateUrl(address, u"Week1.zip"_s), url);
}

void TestWebUpdate::remoteName_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("remote");
    QTest::newRow("path") << u"/srv/les/Week1.LSR"_s << u"Week1.zip"_s;
    QTest::newRow("Windows path") << u"C:\\Les\\Week1.lsr"_s << u"Week1.zip"_s;
    QTest::newRow("two dots") << u"a.b.lsr"_s << u"a.b.zip"_s;
}

void TestWebUpdate::remoteName()
{
    QFETCH(QString, fileName);
    QFETCH(QString, remote);
    QCOMPARE(updateRemoteName(fileName), remote);
}

void TestWebUpdate::archiveReplacesTheFiles_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("straight") << QString();
    QTest::newRow("through a redirect") << u"redirect/"_s;
}

void TestWebUpdate::archiveReplacesTheFiles()
{
    QFETCH(QString, folder);
    const auto guide = guideUpdatingFrom(m_server->url(folder));
    const WebUpdateResult result = runWebUpdate(*guide);
    QVERIFY2(result.ok(), qPrintable(result.error));
    const QMap<QString, QByteArray> expected{{u"Week1.lsr"_s, "nieuwe gids"},
                                             {u"plaatjes"_s, "<folder>"},
                                             {u"plaatjes/kaart.jpg"_s, "nieuwe kaart"},
                                             {u"week1.zip"_s, m_archive}};
    QCOMPARE(folderSnapshot(m_dir->path()), expected);
}

void TestWebUpdate::failureChangesNothing_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("timeoutMs");
    QTest::addColumn<QString>("message");

    const QString noUpdate = noUpdateMessage();
    QTest::newRow("404") << u"status/404/"_s << 30000 << noUpdate;
    QTest::newRow("500") << u"status/500/"_s << 30000 << noUpdate;
    QTest::newRow("no such file") << u"elders/"_s << 30000 << noUpdate;
    QTest::newRow("401 counts as available") << u"status/401/"_s << 30000 << u"niet bruikbaar"_s;
    QTest::newRow("body cut short") << u"cut/"_s << 30000 << u"onvolledig"_s;
    QTest::newRow("server stops sending") << u"slow/"_s << 300 << u"0.3 seconden niets meer"_s;
    QTest::newRow("hostile archive") << u"vijandig/"_s << 30000 << u"buiten.txt"_s;
    QTest::newRow("nothing listening") << u"http://127.0.0.1:1/"_s << 30000 << noUpdate;
    QTest::newRow("no usable URL") << u"ftp://127.0.0.1/"_s << 30000 << noUpdate;
}

void TestWebUpdate::failureChangesNothing()
{
    QFETCH(QString, address);
    QFETCH(int, timeoutMs);
    QFETCH(QString, message);
    const auto guide = guideUpdatingFrom(address.contains(u"://"_s) ? address : m_server->url(address));
    const auto before = folderSnapshot(m_dir->path());
    const WebUpdateResult result = runWebUpdate(*guide, {std::chrono::milliseconds(timeoutMs), {}});
    QVERIFY2(result.error.contains(message), qPrintable(result.error));
    QCOMPARE(folderSnapshot(m_dir->path()), before);
}

void TestWebUpdate::cancelChangesNothing()
{
    const auto guide = guideUpdatingFrom(m_server->url());
    const auto before = folderSnapshot(m_dir->path());
    qint64 told = -1;
    const auto progress = [&](qint64, qint64 total) {
        told = total;
        return false;
    };
    const WebUpdateResult result = runWebUpdate(*guide, {30s, progress});
    QCOMPARE(told, m_archive.size());
    QVERIFY2(result.error.startsWith(u"Het bijwerken is afgebroken."_s), qPrintable(result.error));
    QCOMPARE(folderSnapshot(m_dir->path()), before);
}

LESLOPER_TEST_GUILESS_MAIN(TestWebUpdate)
#include "tst_webupdate.moc"
