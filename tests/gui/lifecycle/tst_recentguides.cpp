/*
 * Tests RecentGuides, a list of recently used guide paths kept in an ini file, and the folder it
 * proposes as the start folder for file choices.
 */
#include "lifecycle/recentguides.h"
#include "util/testmain.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Lesloper;

class TestRecentGuides : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newestFirstEachOnceAtMostEight();
    void startFolder();

private:
    QString path(const QString &name) const { return QDir(m_dir.path()).filePath(name); }

    QTemporaryDir m_dir;
};

void TestRecentGuides::newestFirstEachOnceAtMostEight()
{
    // Ten paths are added, then gids5 again. The list keeps at most RecentGuides::maximum entries,
    // newest first and each path once. gids5 moves to the front, gids10 follows it, and the oldest
    // paths, gids2 among them, fall off.
    RecentGuides recent(path(QStringLiteral("een.ini")));
    for (int i = 1; i <= 10; ++i)
        recent.add(path(QStringLiteral("gids%1.lsr").arg(i)));
    recent.add(path(QStringLiteral("gids5.lsr")));
    // Read through a new object on the same ini file, which shows that add stores the list.
    const QStringList paths = RecentGuides(path(QStringLiteral("een.ini"))).paths();
    QCOMPARE(paths.size(), RecentGuides::maximum);
    QCOMPARE(paths.first(), path(QStringLiteral("gids5.lsr")));
    QCOMPARE(paths.at(1), path(QStringLiteral("gids10.lsr")));
    QCOMPARE(paths.count(path(QStringLiteral("gids5.lsr"))), 1);
    QVERIFY(!paths.contains(path(QStringLiteral("gids2.lsr"))));
}

void TestRecentGuides::startFolder()
{
    RecentGuides recent(path(QStringLiteral("twee.ini")));
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("lessen")));
    // With no recent path and no folder given, startFolder falls back to the Documents location if
    // it exists, otherwise to the home folder.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString fallback = QDir(documents).exists() ? documents : QDir::homePath();
    QCOMPARE(recent.startFolder(QString()), fallback);
    recent.add(path(QStringLiteral("lessen/vorige.lsr")));
    QCOMPARE(recent.startFolder(QString()), path(QStringLiteral("lessen")));
    // An existing folder passed in wins over the recent one; one that does not exist falls back to
    // the latest recent path's folder.
    QCOMPARE(recent.startFolder(m_dir.path()), m_dir.path());
    QCOMPARE(recent.startFolder(path(QStringLiteral("bestaat-niet"))), path(QStringLiteral("lessen")));
}

LESLOPER_TEST_GUILESS_MAIN(TestRecentGuides)
#include "tst_recentguides.moc"
