/*
 * Tests the web-export dialog and the export its OK starts. The data rows check whether the target
 * path follows the chosen format or a typed path is kept. The second test runs
 * Exporterennaarweb1Click with a scripted dialog and a captured message box, then looks for the
 * written index.html. The dialog answer and the message handler must be set up before that call,
 * because the call shows both.
 */
#include "dialogs/exportdialog.h"
#include "document/guidefile.h"
#include "document/tstartplanning.h"
#include "util/nextdialog.h"
#include "util/recordingnotifier.h"
#include "util/testmain.h"
#include "widgets/messagebox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

using namespace Lesloper;
using namespace Qt::StringLiterals;

// "Exporteren naar web": the choices it offers and the export its "OK" starts.
class TestExportDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void targetFollowsTheFormatUntilChanged_data();
    void targetFollowsTheFormatUntilChanged();
    void okExportsTheGuide();
};

void TestExportDialog::targetFollowsTheFormatUntilChanged_data()
{
    QTest::addColumn<QString>("typed"); // empty: the offered target is kept
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("target");

    // The target comes from the guide path "/school/week 1.lsr": the base name "week 1" gets
    // "-web" for format 0 and a "-<format>.zip" file for formats 1 to 3.
    QTest::newRow("site") << QString() << 0 << u"/school/week 1-web"_s;
    QTest::newRow("imscp") << QString() << 1 << u"/school/week 1-imscp.zip"_s;
    QTest::newRow("scorm12") << QString() << 2 << u"/school/week 1-scorm12.zip"_s;
    QTest::newRow("scorm2004") << QString() << 3 << u"/school/week 1-scorm2004.zip"_s;
    QTest::newRow("typed target stays") << u"/elders/pakket.zip"_s << 3 << u"/elders/pakket.zip"_s;
}

void TestExportDialog::targetFollowsTheFormatUntilChanged()
{
    QFETCH(QString, typed);
    QFETCH(int, format);
    QFETCH(QString, target);

    ExportDialog dialog(u"/school/week 1.lsr"_s);
    QCOMPARE(dialog.windowTitle(), u"Exporteren naar web"_s);
    if (!typed.isEmpty())
        dialog.targetEdit()->setText(typed);
    dialog.formatBox()->setCurrentIndex(format);
    // The dialog reports the path in native form, so on Windows the expected slashes become
    // backslashes.
    QCOMPARE(dialog.target(), QDir::toNativeSeparators(target));
    QCOMPARE(dialog.options().format, ExportFormat(format));
    // Both options start ticked whatever format is picked.
    QVERIFY(dialog.options().linkedGuides && dialog.options().comments);
}

void TestExportDialog::okExportsTheGuide()
{
    QTemporaryDir dir;
    auto guide = defaultNewGuide();
    guide->filePath = dir.filePath(u"les.lsr"_s);
    guide->fileName = u"les.lsr"_s;
    guide->folder = dir.path();
    RecordingNotifier notifier;
    QString error;
    // The guide is written into the temporary folder first, so the export target lands beside it.
    QVERIFY(saveGuide(*guide, notifier, &error));

    // Registered before the export call so it answers the dialog that call opens; only the first
    // checkbox findChild returns is unticked.
    answerNextDialog<ExportDialog>([](ExportDialog &shown) {
        shown.findChild<QCheckBox *>()->setChecked(false);
        shown.accept();
    });
    QStringList messages;
    const ScopedMessageBoxHandler handler([&messages](const MessageBoxRequest &request) {
        messages << request.text;
        return QMessageBox::Ok;
    });
    Exporterennaarweb1Click(*guide, {}, notifier, nullptr);
    // With the format left at its start value the target is "les-web" beside the guide, and
    // exactly one message is shown.
    QCOMPARE(messages, QStringList{u"Geëxporteerd naar "_s + QDir::toNativeSeparators(dir.filePath(u"les-web"_s))});
    QVERIFY(QFileInfo::exists(dir.filePath(u"les-web/index.html"_s)));
    // An empty notifier means the export reported nothing through it.
    QVERIFY(notifier.isEmpty());
}

LESLOPER_TEST_MAIN(TestExportDialog)
#include "tst_exportdialog.moc"
