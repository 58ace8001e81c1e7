/*
 * Tests the zip dialog. init builds a fresh Tmaakzipform before each test and fills it with four
 * entries, one in a subfolder and one outside the guide's folder. The tests then read the rows,
 * sort them, and press the buttons. Ticked rows become archive members through tickedMembers, and
 * OK writes the archive and reports how many files it zipped. A second prepare call replaces the
 * rows and recomputes the outside-folder warning.
 */
#include "dialogs/maakzipform.h"
#include "util/archivebuilder.h"
#include "util/testfiles.h"
#include "util/testmain.h"
#include "widgets/messagebox.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using namespace Lesloper;
using namespace Qt::StringLiterals;

// The zip dialog: its rows and ticks, sorting that keeps each tick with its file, and the "Zip" button.
class TestMaakzipform : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void rowsAreTickedBesideTheGuide();
    void sortingKeepsTicksWithTheirFiles_data();
    void sortingKeepsTicksWithTheirFiles();
    void zipPacksTheTickedRows();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    ZipFileEntry entry(const QString &name, const QString &folder, qint64 size, double date) const;

    QTemporaryDir m_dir;
    std::unique_ptr<Tmaakzipform> m_form;
};

ZipFileEntry TestMaakzipform::entry(const QString &name, const QString &folder, qint64 size, double date) const
{
    // The last field is false only for a folder starting with "..", which leaves that row
    // unticked; for example entry("a.txt", "../elders/", 1000, 45001) points at
    // <temp>/../elders/a.txt and starts unticked.
    return {name, path(folder + name), tbestand{name, folder, date, size}, !folder.startsWith(u".."_s)};
}

void TestMaakzipform::init()
{
    QVERIFY(m_dir.isValid());
    // A new form for each test, so ticks and sort order changed by one test never reach the next.
    m_form = std::make_unique<Tmaakzipform>();
    m_form->prepare({entry(u"gids.lsr"_s, {}, 300, 45000.5), entry(u"b.txt"_s, u"sub/"_s, 20, 45002),
                     entry(u"a.txt"_s, u"../elders/"_s, 1000, 45001), entry(u"c.txt"_s, {}, 5, 44000)},
                    path(u"gids.zip"_s), m_dir.path() + u'/');
}

void TestMaakzipform::rowsAreTickedBesideTheGuide()
{
    QCOMPARE(m_form->windowTitle(), u"Zip bestand maken"_s);
    QCOMPARE(m_form->findChild<QLabel *>(u"Label1"_s)->text(),
             u"Het Zip bestand %1 zal worden aangemaakt."_s.arg(path(u"gids.zip"_s)));
    QTreeWidget *list = m_form->ListView1();
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *row = list->topLevelItem(i);
        // Each row becomes "name|folder|size|tick" from columns 0, 1 and 3, with x for ticked.
        rows << row->text(0) + u'|' + row->text(1) + u'|' + row->text(3) + u'|' +
                    (row->checkState(0) == Qt::Checked ? u"x"_s : u"-"_s);
    }
    // Sorted by name from the start.
    QCOMPARE(rows,
             (QStringList{u"a.txt|../elders/|1000|-"_s, u"b.txt|sub/|20|x"_s, u"c.txt||5|x"_s, u"gids.lsr||300|x"_s}));
    const auto *warning = m_form->findChild<QLabel *>(u"OutsideWarning"_s);
    QVERIFY(!warning->isHidden());
    // The count 1 comes from the single entry whose folder starts with "..".
    QCOMPARE(warning->text(), u"1 bestand buiten de map van de lesloper: op een andere computer ontbreekt het\nHet is "
                              u"niet aangevinkt; \"Bestanden verzamelen\" kopieert het naar een map naast de "
                              u"lesloper."_s);
    auto *collect = m_form->findChild<QPushButton *>(u"CollectButton"_s);
    QVERIFY(!collect->isHidden());
    collect->click();
    QCOMPARE(m_form->result(), Tmaakzipform::CollectRequested);
    // The caller may know of files that have no row ("..\x"), which a colleague would miss all the same.
    m_form->prepare({entry(u"gids.lsr"_s, {}, 300, 45000.5)}, path(u"gids.zip"_s), m_dir.path() + u'/', 3);
    QVERIFY(warning->text().startsWith(
        u"3 bestanden buiten de map van de lesloper: op een andere computer ontbreken ze\n"_s));
    // With no count given and no outside rows, both the warning and the collect button are hidden
    // again.
    m_form->prepare({entry(u"gids.lsr"_s, {}, 300, 45000.5)}, path(u"gids.zip"_s), m_dir.path() + u'/');
    QVERIFY(warning->isHidden());
    QVERIFY(collect->isHidden());
}

void TestMaakzipform::sortingKeepsTicksWithTheirFiles_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("order");
    // A column of -1 means sort by name, descending.
    QTest::newRow("name, descending") << -1 << QStringList{u"gids.lsr"_s, u"c.txt"_s, u"b.txt"_s, u"a.txt"_s};
    // Sizes compare as numbers (5, 20, 300, 1000); compared as text, "1000" would come before
    // "20".
    QTest::newRow("size by value") << 3 << QStringList{u"c.txt"_s, u"b.txt"_s, u"gids.lsr"_s, u"a.txt"_s};
    // Dates compare as numbers: 44000 < 45000.5 < 45001 < 45002 gives c, gids, a, b.
    QTest::newRow("date by value") << 2 << QStringList{u"c.txt"_s, u"gids.lsr"_s, u"a.txt"_s, u"b.txt"_s};
}

void TestMaakzipform::sortingKeepsTicksWithTheirFiles()
{
    QFETCH(int, column);
    QFETCH(QStringList, order);
    QTreeWidget *list = m_form->ListView1();
    // Untick c.txt and tick a.txt before sorting: the ticks must go along with their files.
    list->findItems(u"c.txt"_s, Qt::MatchExactly).first()->setCheckState(0, Qt::Unchecked);
    list->findItems(u"a.txt"_s, Qt::MatchExactly).first()->setCheckState(0, Qt::Checked);
    if (column < 0)
        list->sortByColumn(0, Qt::DescendingOrder);
    else
        list->sortByColumn(column, Qt::AscendingOrder);
    QStringList shown;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        shown << list->topLevelItem(i)->text(0);
    QCOMPARE(shown, order);
    QStringList packed;
    // tickedMembers follows the displayed order, so the expected list is the sorted order with the
    // unticked c.txt dropped.
    for (const ArchiveMember &member : m_form->tickedMembers())
        packed << member.sourcePath;
    QStringList expected;
    for (const QString &name : order) {
        if (name != u"c.txt"_s)
            expected << path(name == u"b.txt"_s ? u"sub/b.txt"_s : name == u"a.txt"_s ? u"../elders/a.txt"_s : name);
    }
    QCOMPARE(packed, expected);
}

void TestMaakzipform::zipPacksTheTickedRows()
{
    // Only the three rows ticked in init get files; a.txt is unticked and never written.
    QVERIFY(QDir(m_dir.path()).mkpath(u"sub"_s));
    for (const QString &name : {u"gids.lsr"_s, u"sub/b.txt"_s, u"c.txt"_s})
        QVERIFY(writeFileBytes(path(name), name.toUtf8()));
    QList<MessageBoxRequest> messages;
    ScopedMessageBoxHandler handler([&](const MessageBoxRequest &request) {
        messages << request;
        return QMessageBox::Ok;
    });
    m_form->findChild<QPushButton *>(u"OKBtn"_s)->click();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].text, u"Aantal gezipte bestanden 3"_s);
    QCOMPARE(m_form->result(), int(QDialog::Accepted));
    // Member names are relative to the guide folder and follow the start-up order by name, so
    // b.txt keeps its "sub/" prefix.
    QCOMPARE(readTestArchive(path(u"gids.zip"_s)),
             (QList<std::pair<QString, QByteArray>>{
                 {u"sub/b.txt"_s, "sub/b.txt"}, {u"c.txt"_s, "c.txt"}, {u"gids.lsr"_s, "gids.lsr"}}));
}

LESLOPER_TEST_MAIN(TestMaakzipform)
#include "tst_maakzipform.moc"
