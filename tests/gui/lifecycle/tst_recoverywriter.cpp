/*
 * Tests RecoveryWriter, which copies guides of the lifecycle's stack that differ from their files
 * into a recovery store folder and removes a copy once its guide is saved, left or replaced, or
 * the writer is destroyed. init builds a two-level stack (boven.lsr with gekoppeld.lsr entered)
 * with tracking on. The writer gets an interval long enough that rounds only happen through
 * writeRound. copies() reads the store back and loads each copy. The interval test checks how
 * recoveryIntervalSeconds weighs the environment against the user's setting.
 */
#include "document/guidefile.h"
#include "document/settings.h"
#include "lifecycle/guidelifecycle.h"
#include "lifecycle/recoverywriter.h"
#include "util/recordingnotifier.h"
#include "util/savedguide.h"
#include "util/testfiles.h"

#include <QDir>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "util/testmain.h"

using namespace Lesloper;

class TestRecoveryWriter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void onlyChangedGuidesOfTheStackAreCopied();
    void copyGoesWhenSavedLeftOrReplaced();
    void pendingEditsGoIntoTheCopy();
    void recoveredGuideHoldsChangesUntilSaved();
    void closingRemovesEveryCopy();
    void interval_data();
    void interval();

private:
    QString path(const QString &name) const { return QDir(m_folder.path()).filePath(name); }
    QString writeGuide(const QString &name, const QString &title);
    void writeRound();
    // The first line of each copy's guide by the guide it was taken of, or "?" for a copy that cannot be read.
    QMap<QString, QString> copies() const;

    QTemporaryDir m_folder;
    RecordingNotifier m_notifier;
    InstallationSettings m_settings;
    std::unique_ptr<GuideLifecycle> m_lifecycle;
    std::unique_ptr<RecoveryWriter> m_writer;
};

QString TestRecoveryWriter::writeGuide(const QString &name, const QString &title)
{
    const QString file = path(name);
    if (!writeFileBytes(file, savedGuideBytes(title)))
        qWarning("%s", qPrintable(file));
    return file;
}

void TestRecoveryWriter::init()
{
    // The folder lasts for the whole test object, so it is emptied and made again; this drops
    // guides, copies and settings files left by earlier tests or data rows.
    QDir(m_folder.path()).removeRecursively();
    QDir().mkpath(m_folder.path());
    m_notifier.clear();
    m_lifecycle = std::make_unique<GuideLifecycle>(m_notifier, m_settings);
    // Turned on before the guides are opened, so every change made afterwards is tracked.
    m_lifecycle->trackUnsavedChanges();
    QVERIFY(m_lifecycle->open(writeGuide(QStringLiteral("boven.lsr"), QStringLiteral("boven"))).ok());
    QVERIFY(m_lifecycle->enter(writeGuide(QStringLiteral("gekoppeld.lsr"), QStringLiteral("gekoppeld"))).ok());
    // The interval is long: every round of these tests is asked for.
    m_writer = std::make_unique<RecoveryWriter>(*m_lifecycle, RecoveryStore(path(QStringLiteral("herstel"))), 3600);
}

// Destroys the writer before the lifecycle it was built from.
void TestRecoveryWriter::cleanup()
{
    m_writer.reset();
    m_lifecycle.reset();
}

void TestRecoveryWriter::writeRound()
{
    // The spy exists before writeNow so the signal cannot be missed; wait runs the event loop
    // until it comes or times out.
    QSignalSpy written(m_writer.get(), &RecoveryWriter::roundWritten);
    m_writer->writeNow();
    QVERIFY(written.wait());
    // The test requires the signal's first argument to be an empty string.
    QCOMPARE(written.at(0).at(0).toString(), QString());
}

QMap<QString, QString> TestRecoveryWriter::copies() const
{
    // Waits for the writer's worker first, so the store is read only after its pending work.
    m_writer->waitForWorker();
    QMap<QString, QString> found;
    for (const RecoveryCopy &copy : RecoveryStore(path(QStringLiteral("herstel"))).copies()) {
        SilentNotifier silent;
        const GuideLoadResult loaded = loadGuide(copy.copyPath, silent);
        // The key is the file name of the guide the copy was taken of; a guide with no name gives
        // an empty key.
        found.insert(QFileInfo(copy.note.originalPath).fileName(),
                     loaded.ok() ? loaded.guide->line1Text : QStringLiteral("?"));
    }
    return found;
}

void TestRecoveryWriter::onlyChangedGuidesOfTheStackAreCopied()
{
    // Nothing has changed yet, so the first round writes no copy.
    writeRound();
    QCOMPARE(copies(), (QMap<QString, QString>{}));

    m_lifecycle->guides().at(0).line1Text = QStringLiteral("boven, gewijzigd");
    // Only the changed top-level guide gets a copy, although it is not the current one.
    writeRound();
    QCOMPARE(copies(), (QMap<QString, QString>{{QStringLiteral("boven.lsr"), QStringLiteral("boven, gewijzigd")}}));

    m_lifecycle->current().line1Text = QStringLiteral("gekoppeld, gewijzigd");
    writeRound();
    QCOMPARE(copies(),
             (QMap<QString, QString>{{QStringLiteral("boven.lsr"), QStringLiteral("boven, gewijzigd")},
                                     {QStringLiteral("gekoppeld.lsr"), QStringLiteral("gekoppeld, gewijzigd")}}));

    // Undone by hand: the copy of a guide that equals its file again goes.
    m_lifecycle->current().line1Text = QStringLiteral("gekoppeld");
    writeRound();
    QCOMPARE(copies(), (QMap<QString, QString>{{QStringLiteral("boven.lsr"), QStringLiteral("boven, gewijzigd")}}));
    // Copies live in the state folder only: nothing new beside the guides.
    QCOMPARE(QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{QStringLiteral("boven.lsr"), QStringLiteral("gekoppeld.lsr")}));
}

void TestRecoveryWriter::copyGoesWhenSavedLeftOrReplaced()
{
    m_lifecycle->guides().at(0).line1Text = QStringLiteral("boven, gewijzigd");
    m_lifecycle->current().line1Text = QStringLiteral("gekoppeld, gewijzigd");
    writeRound();
    QCOMPARE(copies().size(), 2);

    // Saving the current, linked guide removes its copy without waiting for another round.
    QVERIFY(m_lifecycle->save().ok());
    QCOMPARE(copies().keys(), QStringList{QStringLiteral("boven.lsr")});
    m_lifecycle->current().line1Text = QStringLiteral("gekoppeld, weer gewijzigd");
    writeRound();
    QCOMPARE(copies().size(), 2);
    // Leaving the linked guide removes its copy even though its change was never saved.
    m_lifecycle->leave();
    QCOMPARE(copies().keys(), QStringList{QStringLiteral("boven.lsr")});

    // A new guide replaces the stack (after the closing question): the copy of the guide it replaced goes.
    m_lifecycle->startNew(defaultCommentColumnWidth, defaultGapColumnWidth);
    QCOMPARE(copies(), (QMap<QString, QString>{}));
    // A guide never saved has a copy too.
    m_lifecycle->current().line1Text = QStringLiteral("naamloos");
    writeRound();
    QCOMPARE(copies(), (QMap<QString, QString>{{QString(), QStringLiteral("naamloos")}}));
    // Naming and saving the nameless guide removes its copy.
    QVERIFY(m_lifecycle->saveAs(path(QStringLiteral("nieuw.lsr"))).ok());
    QCOMPARE(copies(), (QMap<QString, QString>{}));
}

void TestRecoveryWriter::pendingEditsGoIntoTheCopy()
{
    auto *item = m_lifecycle->current().root->addChild(newItem(m_lifecycle->current(), QStringLiteral("Breuken")));
    // Saved first, so that only the pending edit makes the guide differ from its file.
    QVERIFY(m_lifecycle->save().ok());
    // The callback gets each original item with its copy and changes only the copy, so edits not
    // yet applied to the guide still reach the recovery file.
    m_writer->setPendingEdits([item](const tstarter &original, tstarter &copy) {
        if (&original == item) {
            copy.hasComment = true;
            copy.comment = QByteArray("nog niet vastgelegd");
        }
    });
    writeRound();
    // value(0) gives a default RecoveryCopy when the store is empty, and loading that fails the
    // QVERIFY below.
    const RecoveryCopy copy = RecoveryStore(path(QStringLiteral("herstel"))).copies().value(0);
    SilentNotifier silent;
    const GuideLoadResult loaded = loadGuide(copy.copyPath, silent);
    QVERIFY(loaded.ok());
    // addChild appended the item, so it is the last child in the reloaded copy.
    QCOMPARE(loaded.guide->root->children.back()->comment.value_or(QByteArray()), QByteArray("nog niet vastgelegd"));
    QVERIFY(!item->comment); // the guide itself is untouched

    // The edit given up: the next round finds the guide as saved, and its copy goes.
    m_writer->setPendingEdits({});
    writeRound();
    QCOMPARE(copies(), (QMap<QString, QString>{}));
}

void TestRecoveryWriter::recoveredGuideHoldsChangesUntilSaved()
{
    m_lifecycle->current().line1Text = QStringLiteral("gekoppeld, gewijzigd");
    writeRound();
    const RecoveryCopy copy = RecoveryStore(path(QStringLiteral("herstel"))).copies().value(0);
    const QString original = path(QStringLiteral("gekoppeld.lsr"));
    // The original's bytes are kept to prove that opening the recovered copy does not write to the
    // original file.
    const QByteArray file = [&] {
        QFile f(original);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();

    // Replaces the whole stack with a single guide read from the copy but carrying the original's
    // path, and marked unsaved.
    QVERIFY(m_lifecycle->openRecovered(copy.copyPath, original).ok());
    QCOMPARE(m_lifecycle->guides().depth(), std::size_t(1));
    QCOMPARE(m_lifecycle->current().filePath, original);
    QCOMPARE(m_lifecycle->current().line1Text, QStringLiteral("gekoppeld, gewijzigd"));
    QVERIFY(m_lifecycle->hasUnsavedChanges());
    QFile unchanged(original);
    QVERIFY(unchanged.open(QIODevice::ReadOnly));
    QCOMPARE(unchanged.readAll(), file);

    // Its content equals what this program last wrote, yet it is unsaved: it gets a copy of its own.
    m_writer->markCurrentChanged();
    // The copy is removed by hand, so the next round has to write a new one.
    RecoveryStore::remove(copy.copyPath);
    writeRound();
    QCOMPARE(copies(),
             (QMap<QString, QString>{{QStringLiteral("gekoppeld.lsr"), QStringLiteral("gekoppeld, gewijzigd")}}));
    // Saving clears the unsaved state and removes the copy.
    QVERIFY(m_lifecycle->save().ok());
    QVERIFY(!m_lifecycle->hasUnsavedChanges());
    QCOMPARE(copies(), (QMap<QString, QString>{}));
}

void TestRecoveryWriter::closingRemovesEveryCopy()
{
    m_lifecycle->guides().at(0).line1Text = QStringLiteral("boven, gewijzigd");
    m_lifecycle->current().line1Text = QStringLiteral("gekoppeld, gewijzigd");
    writeRound();
    QCOMPARE(copies().size(), 2);
    // Destroying the writer removes every copy in the store.
    m_writer.reset();
    QCOMPARE(RecoveryStore(path(QStringLiteral("herstel"))).copies().size(), 0);
}

void TestRecoveryWriter::interval_data()
{
    // An empty value means the variable is unset.
    QTest::addColumn<QByteArray>("environment");
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<int>("seconds");
    QTest::newRow("default") << QByteArray() << QVariant() << 60;
    QTest::newRow("user setting") << QByteArray() << QVariant(20) << 20;
    QTest::newRow("environment wins") << QByteArray("2") << QVariant(20) << 2;
    // A value that is not a number is ignored, so the setting of 20 is used.
    QTest::newRow("environment not a number") << QByteArray("snel") << QVariant(20) << 20;
    // Zero in both places counts as unset, so the default of 60 is used.
    QTest::newRow("zero means unset") << QByteArray("0") << QVariant(0) << 60;
}

void TestRecoveryWriter::interval()
{
    QFETCH(QByteArray, environment);
    QFETCH(QVariant, setting);
    QFETCH(int, seconds);
    const QString settingsFile = path(QStringLiteral("gebruiker.ini"));
    // init wipes the folder before every row, so a row without a setting has no settings file at
    // all.
    if (setting.isValid())
        QSettings(settingsFile, QSettings::IniFormat).setValue(QStringLiteral("herstel/seconden"), setting);
    if (environment.isEmpty())
        qunsetenv("LESLOPER_RECOVERY_SECONDS");
    else
        qputenv("LESLOPER_RECOVERY_SECONDS", environment);
    QCOMPARE(recoveryIntervalSeconds(settingsFile), seconds);
    // Unset again so later rows and tests do not inherit the variable.
    qunsetenv("LESLOPER_RECOVERY_SECONDS");
}

LESLOPER_TEST_GUILESS_MAIN(TestRecoveryWriter)
#include "tst_recoverywriter.moc"
