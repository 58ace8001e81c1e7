/*
 * Builds a ComputerCheckDialog from a fixed ReadinessReport and checks its captions, the
 * plain-text report view, and that saving writes the readinessText or readinessJson output
 * depending on the file name given back by the save question.
 */
#include "dialogs/computercheckdialog.h"
#include "util/testfiles.h"
#include "util/testmain.h"

#include <QJsonDocument>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

using namespace Lesloper;
using namespace Qt::StringLiterals;

// "Controle van deze computer" shows the report it is given and saves it as people and machines read it.
class TestComputerCheckDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsEveryLineWithItsVerdict();
    void savesTextOrJsonByName_data();
    void savesTextOrJsonByName();
};

namespace {

ReadinessReport sampleReport()
{
    // One passing program line and one failing font line with a detail pair, so the report counts
    // one problem.
    ReadinessReport report;
    report.computer = u"lokaal-12"_s;
    report.sections = {
        {ReadinessTopic::Programs, {{true, u"Tellix: <TELLIX.EXE> (Windows-programma)"_s, {}}}},
        {ReadinessTopic::Fonts,
         {{false, u"Arial ontbreekt; sudo apt install fonts-liberation."_s, {{u"font"_s, u"Arial"_s}}}}}};
    return report;
}

} // namespace

void TestComputerCheckDialog::showsEveryLineWithItsVerdict()
{
    ComputerCheckDialog dialog(sampleReport());
    QCOMPARE(dialog.windowTitle(), u"Controle van deze computer"_s);
    QCOMPARE(dialog.saveButton()->text(), u"Opslaan als..."_s);
    QCOMPARE(dialog.printButton()->text(), u"Afdrukken"_s);
    const QString shown = dialog.reportView()->toPlainText();
    // Each verdict word stands on its own line above the line's text, and the angle brackets must
    // survive, so line text is not read as markup.
    for (const QString &expected :
         {u"Problemen gevonden: 1."_s, u"Hulpprogramma's"_s, u"OK\nTellix: <TELLIX.EXE> (Windows-programma)"_s,
          u"Lettertypen"_s, u"PROBLEEM\nArial ontbreekt; sudo apt install fonts-liberation."_s})
        QVERIFY2(shown.contains(expected), qPrintable(shown));
}

void TestComputerCheckDialog::savesTextOrJsonByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("text") << u"controle.txt"_s << readinessText(sampleReport()).toUtf8();
    // The extension picks the format regardless of case: a name ending in ".JSON" still gives
    // JSON.
    QTest::newRow("JSON for collecting") << u"lokaal-12.JSON"_s << readinessJson(sampleReport());
}

void TestComputerCheckDialog::savesTextOrJsonByName()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, expected);
    QTemporaryDir folder;
    ComputerCheckDialog dialog(sampleReport());
    // The save-file question is replaced by one that returns a path in the temporary folder, so no
    // file dialog opens.
    dialog.setSaveFileQuestion([&](QWidget *) { return folder.filePath(name); });
    dialog.saveButton()->click();
    QCOMPARE(readFileBytes(folder.filePath(name)), expected);
}

LESLOPER_TEST_MAIN(TestComputerCheckDialog)
#include "tst_computercheckdialog.moc"
