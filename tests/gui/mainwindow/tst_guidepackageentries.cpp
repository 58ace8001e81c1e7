#include "dialogs/checkresultswindow.h"
#include "dialogs/maakzipform.h"
#include "mainwindow/authoringsetup.h"
#include "mainwindow/guidedisplay.h"
#include "util/archivebuilder.h"
#include "util/formfixture.h"
#include "util/nextdialog.h"
#include "util/testfiles.h"
#include "util/testmain.h"
#include "util/updateserver.h"

#include <QPushButton>
#include <QTreeWidget>

using namespace Lesloper;
using namespace Qt::StringLiterals;

// "Zipbestand maken" and "Update" as the author reaches them from the menu.
class TestGuidePackageEntries : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void zipChecksAsksSavesAndPacks();
    void zipStopsAtTheCheck();
    void updateShowsTheNewGuide();

private:
    void startWith(FormFixture &fixture, const QString &mediaFile, const QString &updateAddress = QString());
};

void TestGuidePackageEntries::startWith(FormFixture &fixture, const QString &mediaFile, const QString &updateAddress)
{
    const QString path = fixture.writeGuide(u"Gids.lsr"_s, [&](tstartplanning &guide) {
        tstarter *item = guide.root->addChild(newItem(guide, u"Geluid"_s));
        item->kind = kindMedia;
        item->mediaFile = mediaFile;
        guide.updateAddress = updateAddress;
        guide.line1Text = u"Oud"_s;
    });
    fixture.start({u"ZANDOR"_s, path});
    new AuthoringSetup(*fixture.form, fixture.platform, fixture.notifier);
    fixture.form->display().toonstarter();
}

void TestGuidePackageEntries::zipChecksAsksSavesAndPacks()
{
    FormFixture fixture;
    QVERIFY(writeFileBytes(fixture.path(u"geluid.wav"_s), "wav"));
    startWith(fixture, u"geluid.wav"_s);
    QStringList rows;
    answerNextDialog<Tmaakzipform>([&rows](Tmaakzipform &dialog) {
        for (int i = 0; i < dialog.ListView1()->topLevelItemCount(); ++i)
            rows << dialog.ListView1()->topLevelItem(i)->text(0);
        dialog.findChild<QPushButton *>(u"OKBtn"_s)->click();
    });
    fixture.form->action(MainAction::Zipbestandmaken1)->trigger();
    QCOMPARE(rows, (QStringList{u"Gids.lsr"_s, u"geluid.wav"_s}));
    QStringList texts;
    for (const MessageBoxRequest &message : fixture.messages)
        texts << message.text;
    QCOMPARE(texts, (QStringList{u"De paden van de bestanden worden relatief gemaakt\ren lesloper wordt op schijf "
                                 "bewaard. Doorgaan?"_s,
                                 u"Aantal gezipte bestanden 2"_s}));
    const auto entries = readTestArchive(fixture.path(u"gids.zip"_s));
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries[0].second, readFileBytes(fixture.path(u"Gids.lsr"_s)));
    QCOMPARE(entries[1], (std::pair<QString, QByteArray>{u"geluid.wav"_s, "wav"}));
}

void TestGuidePackageEntries::zipStopsAtTheCheck()
{
    FormFixture fixture;
    startWith(fixture, u"weg.wav"_s);
    answerNextDialog<TForm5>([](TForm5 &window) { window.okButton()->click(); });
    fixture.form->action(MainAction::Zipbestandmaken1)->trigger();
    QVERIFY(fixture.messages.isEmpty());
    QVERIFY(!QFile::exists(fixture.path(u"gids.zip"_s)));
}

void TestGuidePackageEntries::updateShowsTheNewGuide()
{
    QTemporaryDir site;
    FormFixture fixture;
    UpdateServer server(site.path());
    QVERIFY(server.isRunning());
    startWith(fixture, u"geluid.wav"_s, server.url());
    auto newer = defaultNewGuide();
    newer->filePath = site.filePath(u"Gids.lsr"_s);
    newer->line1Text = u"Nieuw"_s;
    QString error;
    QVERIFY2(saveGuide(*newer, fixture.notifier, &error), qPrintable(error));
    QVERIFY(writeTestArchive(site.filePath(u"gids.zip"_s), {{u"Gids.lsr"_s, readFileBytes(newer->filePath)}}));

    fixture.form->action(MainAction::Updates1)->trigger();
    QCOMPARE(fixture.messages.size(), 1);
    QCOMPARE(fixture.messages[0].text, u"De nieuwe lesloper is geladen."_s);
    QCOMPARE(fixture.form->currentGuide().line1Text, u"Nieuw"_s);

    // Nothing there any more: the guide on screen stays.
    QVERIFY(QFile::remove(site.filePath(u"gids.zip"_s)));
    fixture.form->action(MainAction::Updates2)->trigger();
    QCOMPARE(fixture.messages.size(), 2);
    QCOMPARE(fixture.messages[1].text, u"No update yet available from the website. Please try later"_s);
    QCOMPARE(fixture.form->currentGuide().line1Text, u"Nieuw"_s);
    QVERIFY(fixture.notifier.isEmpty());
}

LESLOPER_TEST_MAIN(TestGuidePackageEntries)
#include "tst_guidepackageentries.moc"
