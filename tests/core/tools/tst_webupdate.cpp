/*
 * Runs the web update against an UpdateServer on this machine that serves zip archives from
 * m_site, one per folder, each written in initTestCase for a single case. Before every test, init
 * builds a fresh guide folder holding an old Week1.lsr, an old plaatjes/kaart.jpg and a folder
 * link gekoppeld that points at m_outside. Successful runs are checked by comparing folderSnapshot
 * with the expected files. Failed and cancelled runs are checked by comparing snapshots before and
 * after, by checking that m_outside stays empty and by checking the process's peak memory.
 * buildUpdateUrl and updateRemoteName are tested on their own with data rows.
 */
#include "document/guidefile.h"
#include "document/tstartplanning.h"
#include "tools/webupdate.h"
#include "util/archivebuilder.h"
#include "util/foldersnapshot.h"
#include "util/savedguide.h"
#include "util/testfiles.h"
#include "util/testmain.h"
#include "util/updateserver.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

using namespace Lesloper;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// Registers DownloadOptions so it can serve as a column type in QTest data rows.
Q_DECLARE_METATYPE(Lesloper::DownloadOptions)

namespace {

// Returns default DownloadOptions with one change applied, so each data row states only what
// differs from normal.
DownloadOptions changed(const std::function<void(DownloadOptions &)> &change)
{
    DownloadOptions options;
    change(options);
    return options;
}

// Peak resident memory of the whole process so far. ru_maxrss counts kilobytes on Linux, so
// dividing by 1024 gives MiB. Because it is a peak, a check after one row also covers every row
// run before it.
qint64 peakResidentMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

} // namespace

// The web update against a real web server on this machine: the URL it asks for, an archive that replaces
// the guide's files, and every way a server or an archive can fail or attack, each of which must leave the
// guide's folder (and everything outside it) as it was.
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
    void putOnSite(const QString &folder, const QList<TestArchiveEntry> &entries);

    // Served by the update server; each subfolder holds one week1.zip for one case.
    QTemporaryDir m_site;
    // Target of the gekoppeld link; any file appearing here means an archive wrote through the
    // link.
    QTemporaryDir m_outside;
    QByteArray m_newGuide = savedGuideBytes(u"nieuwe gids"_s);
    // Recreated by init for every test and data row, so each run starts from the same old files.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<UpdateServer> m_server;
    // Bytes of the site's root archive, giving the size the cancel test expects to be told.
    QByteArray m_archive;
};

// QVERIFY inside this void helper leaves only the helper, but a failure is still recorded.
void TestWebUpdate::putOnSite(const QString &folder, const QList<TestArchiveEntry> &entries)
{
    QVERIFY(QDir(m_site.path()).mkpath(folder));
    QVERIFY(writeTestArchive(m_site.filePath(folder + u"/week1.zip"_s), entries));
}

void TestWebUpdate::initTestCase()
{
    QVERIFY(m_site.isValid() && m_outside.isValid() && !m_newGuide.isEmpty());
    // The root archive uses a backslash in an entry name, which is expected to land as
    // plaatjes/kaart.jpg.
    putOnSite(u"."_s, {{u"Week1.lsr"_s, m_newGuide}, {u"plaatjes\\kaart.jpg"_s, "nieuwe kaart"}});
    m_archive = readFileBytes(m_site.filePath(u"week1.zip"_s));
    // The same files named in upper case, to check that they replace the existing files instead of
    // appearing beside them.
    putOnSite(u"windows"_s, {{u"WEEK1.LSR"_s, m_newGuide}, {u"PLAATJES\\KAART.JPG"_s, "nieuwe kaart"}});
    // The archives from here on each break one rule. One entry climbs two levels out of the folder
    // and one would be written through the gekoppeld link. One guide entry is not a guide and one
    // is meant as a newer version. One archive has no guide at all, and one holds an entry under a
    // name the row says the lesloper keeps for its staging folder.
    putOnSite(u"vijandig"_s, {{u"Week1.lsr"_s, m_newGuide}, {u"../../buiten.txt"_s, "x"}});
    putOnSite(u"koppeling"_s, {{u"Week1.lsr"_s, m_newGuide}, {u"gekoppeld/kwaad.txt"_s, "x"}});
    putOnSite(u"geengids"_s, {{u"Week1.lsr"_s, "geen gids"}, {u"plaatjes/kaart.jpg"_s, "nieuwe kaart"}});
    putOnSite(u"nieuwer"_s, {{u"Week1.lsr"_s, QByteArray::fromHex("27000000")}});
    putOnSite(u"zondergids"_s, {{u"plaatjes/kaart.jpg"_s, "nieuwe kaart"}});
    putOnSite(u"werkmap"_s, {{u"Week1.lsr"_s, m_newGuide}, {u".LESLOPER-bijwerken-x/journaal"_s, "x"}});
    // The server starts only after every archive is written and serves m_site for the whole test
    // case.
    m_server = std::make_unique<UpdateServer>(m_site.path());
    QVERIFY(m_server->isRunning());
}

void TestWebUpdate::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(writeFileBytes(m_dir->filePath(u"Week1.lsr"_s), "oude gids"));
    // A folder link inside the guide's folder that leads out of it, as a guide from elsewhere may bring.
    QVERIFY(QFile::link(m_outside.path(), m_dir->filePath(u"gekoppeld"_s)));
    QVERIFY(QDir(m_dir->path()).mkpath(u"plaatjes"_s));
    QVERIFY(writeFileBytes(m_dir->filePath(u"plaatjes/kaart.jpg"_s), "oude kaart"));
}

std::unique_ptr<tstartplanning> TestWebUpdate::guideUpdatingFrom(const QString &address) const
{
    auto guide = defaultNewGuide();
    // Week1.lsr is the guide file, so the remote name becomes week1.zip.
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
    // Only the last extension is swapped for .zip, the folder is dropped whether it uses / or \\,
    // and the name keeps its case.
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
    QTest::addColumn<QString>("archive"); // on the site
    QTest::newRow("straight") << QString() << u"week1.zip"_s;
    // The archive kept in the folder is still the root week1.zip that the redirect leads to.
    QTest::newRow("through a redirect") << u"redirect/"_s << u"week1.zip"_s;
    // The files replace those on disk under their own names, not beside them in another letter case.
    QTest::newRow("made on Windows") << u"windows/"_s << u"windows/week1.zip"_s;
}

void TestWebUpdate::archiveReplacesTheFiles()
{
    QFETCH(QString, folder);
    QFETCH(QString, archive);
    const auto guide = guideUpdatingFrom(m_server->url(folder));
    const WebUpdateResult result = runWebUpdate(*guide);
    QVERIFY2(result.ok(), qPrintable(result.error));
    // The downloaded archive stays in the guide's folder as week1.zip beside the replaced files.
    // The gekoppeld link and plaatjes both appear in the snapshot as "<folder>".
    const QMap<QString, QByteArray> expected{{u"Week1.lsr"_s, m_newGuide},
                                             {u"gekoppeld"_s, "<folder>"},
                                             {u"plaatjes"_s, "<folder>"},
                                             {u"plaatjes/kaart.jpg"_s, "nieuwe kaart"},
                                             {u"week1.zip"_s, readFileBytes(m_site.filePath(archive))}};
    QCOMPARE(folderSnapshot(m_dir->path()), expected);
}

void TestWebUpdate::failureChangesNothing_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<DownloadOptions>("options");
    QTest::addColumn<QString>("message");

    const QString noUpdate = noUpdateMessage();
    const DownloadOptions normal;
    // A missing archive, a server error, a refused connection and a non-http scheme all give the
    // same no-update message.
    QTest::newRow("404") << u"status/404/"_s << normal << noUpdate;
    QTest::newRow("500") << u"status/500/"_s << normal << noUpdate;
    QTest::newRow("no such file") << u"elders/"_s << normal << noUpdate;
    // A 401 is not taken as no update; the run goes on and fails with its own message.
    QTest::newRow("401 counts as available") << u"status/401/"_s << normal << u"niet bruikbaar"_s;
    QTest::newRow("body cut short") << u"cut/"_s << normal << u"onvolledig"_s;
    QTest::newRow("server stops sending")
        << u"slow/"_s << changed([](DownloadOptions &o) { o.idleTimeout = 300ms; }) << u"0.3 seconden niets meer"_s;
    QTest::newRow("nothing listening") << u"http://127.0.0.1:1/"_s << normal << noUpdate;
    QTest::newRow("no usable URL") << u"ftp://127.0.0.1/"_s << normal << noUpdate;

    // Hostile servers: each ends the download in time, holding no more than a little of it in memory.
    QTest::newRow("endless chunked body")
        << u"endless/"_s << changed([](DownloadOptions &o) { o.maxBytes = 200 << 20; })
        << u"groter dan de 209715200 bytes"_s;
    QTest::newRow("announced length above the limit") << u"huge/"_s << normal << u"groter dan"_s;
    // The row sets only a 500 ms window, yet the message names 1024 bytes per second, so that
    // minimum rate comes from the default DownloadOptions.
    QTest::newRow("drip") << u"drip/"_s << changed([](DownloadOptions &o) { o.rateWindow = 500ms; })
                          << u"minder dan 1024 bytes per seconde in 0.5 seconden"_s;
    // The rate check is switched off with minimumRate 0, so only the 300 ms deadline can end the
    // drip.
    QTest::newRow("drip past the deadline") << u"drip/"_s << changed([](DownloadOptions &o) {
        o.deadline = 300ms;
        o.minimumRate = 0;
    }) << u"duurde langer dan 0.3 seconden"_s;

    // Hostile and broken archives.
    QTest::newRow("zip slip") << u"vijandig/"_s << normal << u"buiten.txt"_s;
    // The message names the link the entry would pass through.
    QTest::newRow("through a folder link") << u"koppeling/"_s << normal << u"koppeling \"gekoppeld\""_s;
    QTest::newRow("guide entry is not a guide") << u"geengids/"_s << normal << u"beschadigd"_s;
    QTest::newRow("guide of a newer version") << u"nieuwer/"_s << normal << u"latere versie"_s;
    QTest::newRow("no guide in the archive") << u"zondergids/"_s << normal << u"bevat de lesloper"_s;
    QTest::newRow("posing as a staging folder") << u"werkmap/"_s << normal << u"naam die de lesloper zelf"_s;
}

void TestWebUpdate::failureChangesNothing()
{
    QFETCH(QString, address);
    QFETCH(DownloadOptions, options);
    QFETCH(QString, message);
    // Addresses with their own scheme go to the guide unchanged; all others are paths on the local
    // server.
    const auto guide = guideUpdatingFrom(address.contains(u"://"_s) ? address : m_server->url(address));
    const auto before = folderSnapshot(m_dir->path());
    const WebUpdateResult result = runWebUpdate(*guide, options);
    QVERIFY2(result.error.contains(message), qPrintable(result.error));
    // A failure must leave the guide's folder exactly as before and put nothing behind the link.
    QCOMPARE(folderSnapshot(m_dir->path()), before);
    QVERIFY(folderSnapshot(m_outside.path()).isEmpty());
    // The 100 MiB bound covers the whole process, since peakResidentMiB reports a peak.
    QVERIFY2(peakResidentMiB() < 100, qPrintable(u"%1 MiB"_s.arg(peakResidentMiB())));
}

void TestWebUpdate::cancelChangesNothing()
{
    const auto guide = guideUpdatingFrom(m_server->url());
    const auto before = folderSnapshot(m_dir->path());
    qint64 told = -1;
    // The callback records the total it is told and returns false on its first call, which cancels
    // the download.
    const auto progress = [&](qint64, qint64 total) {
        told = total;
        return false;
    };
    const WebUpdateResult result = runWebUpdate(*guide, changed([&](DownloadOptions &o) { o.progress = progress; }));
    // The total reported before cancelling equals the root archive's size.
    QCOMPARE(told, m_archive.size());
    QVERIFY2(result.error.startsWith(u"Het bijwerken is afgebroken."_s), qPrintable(result.error));
    QCOMPARE(folderSnapshot(m_dir->path()), before);
}

LESLOPER_TEST_GUILESS_MAIN(TestWebUpdate)
#include "tst_webupdate.moc"
