/*
 * Tests the picture editor that authors reach through AuthoringSetup's picture commands. Each test
 * writes a guide with a JPEG on the left place, bitmaps in the middle and background, and nothing
 * on the right, then starts the window in authoring mode on it. Before the call that opens the
 * editor, each test scripts the next Tpictureform with answerNextDialog. Results are read from the
 * stored guide fields, from the form's labels or student view, and from the tree editor's undo
 * stack, where an accepted change is one step.
 */
#include "authoring/itemtreeeditor.h"
#include "mainwindow/authoringsetup.h"
#include "mainwindow/picturecommands.h"
#include "studentview/headerpanel.h"
#include "studentview/studentview.h"
#include "util/formfixture.h"
#include "util/nextdialog.h"
#include "util/testfiles.h"
#include "util/testmain.h"

#include <QBuffer>
#include <QLabel>
#include <QMenu>
#include <QUndoStack>

using namespace Lesloper;
using namespace Qt::StringLiterals;

namespace {

// Fills an image of the given size with one colour and saves it into bytes in the named Qt image
// format. For example, (60, 40), red and "JPEG" give JPEG bytes whose decoded width is 60, which
// is the width the editor test expects for the left place.
QByteArray encoded(QSize size, QColor colour, const char *format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    // The buffer writes straight into bytes, so what save writes is what the function returns.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

} // namespace

// The picture editor as the author reaches it from the window: each place's picture, taken on "OK" as one
// step of the history.
class TestPictureCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void editorShowsThePlaceAndItsSize_data();
    void editorShowsThePlaceAndItsSize();
    void schoonThenOkRemovesThePictureUndoably();
    void chosenBitmapReplacesAJpeg();
    void backgroundIsLaidOutAgain();
    void cancelChangesNothing();
    void popupEntriesOpenTheEditor();

private:
    AuthoringSetup *start(FormFixture &fixture);
    QUndoStack *history() const { return m_setup->treeEditor()->undoStack(); }

    AuthoringSetup *m_setup = nullptr;
};

// Creates the guide file, starts the form with the ZANDOR argument so it opens in authoring mode,
// and keeps the setup in m_setup so that history() can reach the undo stack.
AuthoringSetup *TestPictureCommands::start(FormFixture &fixture)
{
    // The guide holds one item so the tree is not empty; the right place gets no picture.
    const QString path = fixture.writeGuide(u"gids.lsr"_s, [](tstartplanning &guide) {
        guide.root->addChild(newItem(guide, u"Eerste"_s));
        guide.leftPictureJpeg = encoded(QSize(60, 40), Qt::red, "JPEG");
        guide.middlePictureBmp = encoded(QSize(50, 30), Qt::blue, "BMP");
        guide.backgroundBmp = encoded(QSize(64, 48), Qt::yellow, "BMP");
    });
    fixture.start({u"ZANDOR"_s, path});
    m_setup = new AuthoringSetup(*fixture.form, fixture.platform, fixture.notifier);
    return m_setup;
}

void TestPictureCommands::editorShowsThePlaceAndItsSize_data()
{
    // Each row gives the place to edit, the object name of the form widget that shows it, and the
    // image width the editor should report.
    QTest::addColumn<PicturePlace>("slot");
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("imageWidth");
    QTest::newRow("left") << PicturePlace::Left << u"Image1"_s << u"60"_s;
    QTest::newRow("middle") << PicturePlace::Middle << u"Image2"_s << u"50"_s;
    // The right place has no stored picture, so the editor shows "..." instead of a width.
    QTest::newRow("right") << PicturePlace::Right << u"Image3"_s << u"..."_s;
    QTest::newRow("background") << PicturePlace::Background << u"Notebook1"_s << u"64"_s;
}

void TestPictureCommands::editorShowsThePlaceAndItsSize()
{
    QFETCH(PicturePlace, slot);
    QFETCH(QString, place);
    QFETCH(QString, imageWidth);
    FormFixture fixture;
    AuthoringSetup *setup = start(fixture);
    // The editor must report this widget's size. An empty size would make the check meaningless,
    // hence the QVERIFY.
    const QSize target = fixture.form->findChild<QWidget *>(place)->size();
    QVERIFY(!target.isEmpty());
    QStringList shown;
    // Label5 should hold the image width, and Label7 and Label8 the target width and height. The
    // dialog is accepted unchanged.
    answerNextDialog<Tpictureform>([&](Tpictureform &editor) {
        for (const char *label : {"Label5", "Label7", "Label8"})
            shown << editor.findChild<QLabel *>(QLatin1String(label))->text();
        editor.accept();
    });
    setup->pictures()->editPicture(slot);
    // For the left row, shown must be {"60", Image1's width, Image1's height}.
    QCOMPARE(shown, (QStringList{imageWidth, QString::number(target.width()), QString::number(target.height())}));
    QCOMPARE(history()->count(), 0); // "OK" without a change is no step
}

void TestPictureCommands::schoonThenOkRemovesThePictureUndoably()
{
    FormFixture fixture;
    AuthoringSetup *setup = start(fixture);
    tstartplanning &guide = fixture.form->currentGuide();
    // Kept so that undo can be checked against the exact bytes that were stored before.
    const PlacePicture middle = storedPicture(guide, PicturePlace::Middle);
    const auto *image2 = fixture.form->findChild<QLabel *>(u"Image2"_s);
    QVERIFY(!image2->isHidden());
    answerNextDialog<Tpictureform>([](Tpictureform &editor) {
        editor.SchoonClick();
        editor.accept();
    });
    setup->pictures()->editPicture(PicturePlace::Middle);
    // Clearing removes both encodings of the place, not only the bitmap it was loaded from.
    QVERIFY(!guide.middlePictureBmp && !guide.middlePictureJpeg);
    QVERIFY(image2->isHidden());
    QCOMPARE(history()->count(), 1);
    // QTRY_VERIFY polls until the condition holds, in case the modified mark is updated later than
    // the command itself.
    QTRY_VERIFY(fixture.form->isWindowModified());
    history()->undo();
    QCOMPARE(storedPicture(guide, PicturePlace::Middle), middle);
    QVERIFY(!image2->isHidden());
    // Undoing back to the saved state must clear the modified mark again.
    QTRY_VERIFY(!fixture.form->isWindowModified());
    history()->redo();
    QVERIFY(storedPicture(guide, PicturePlace::Middle).isEmpty());
}

void TestPictureCommands::chosenBitmapReplacesAJpeg()
{
    FormFixture fixture;
    AuthoringSetup *setup = start(fixture);
    const QByteArray bmp = encoded(QSize(20, 10), Qt::green, "BMP");
    const QString file = fixture.path(u"nieuw.bmp"_s);
    QVERIFY(writeFileBytes(file, bmp));
    // OpenenClick calls this chooser instead of a file dialog. It returns the bitmap just written.
    setup->pictures()->setFileChooser([&](QWidget *, const QString &) { return file; });
    answerNextDialog<Tpictureform>([](Tpictureform &editor) {
        editor.OpenenClick();
        editor.accept();
    });
    setup->pictures()->editPicture(PicturePlace::Left);
    tstartplanning &guide = fixture.form->currentGuide();
    // The chosen file's bytes are stored unchanged as the bitmap, and the left place's JPEG is
    // dropped.
    QCOMPARE(guide.leftPictureBmp, bmp);
    QVERIFY(!guide.leftPictureJpeg);
    const QImage shown = fixture.form->findChild<QLabel *>(u"Image1"_s)->pixmap().toImage();
    // Image1 must now show the new green picture, not the old red one.
    QCOMPARE(shown.pixelColor(0, 0), QColor(Qt::green));
    history()->undo();
    // Undo brings back the JPEG and removes the bitmap.
    QVERIFY(!guide.leftPictureBmp && guide.leftPictureJpeg);
}

void TestPictureCommands::backgroundIsLaidOutAgain()
{
    FormFixture fixture;
    AuthoringSetup *setup = start(fixture);
    StudentView *studentView = fixture.form->pages().studentView();
    // The student view's background pixmap is sampled at (5, 5). It shows the guide's yellow
    // bitmap until that bitmap is cleared.
    const auto backgroundColour = [studentView] { return studentView->backgroundPixmap().toImage().pixelColor(5, 5); };
    QCOMPARE(backgroundColour(), QColor(Qt::yellow));
    answerNextDialog<Tpictureform>([](Tpictureform &editor) {
        editor.SchoonClick();
        editor.accept();
    });
    setup->pictures()->editPicture(PicturePlace::Background);
    QVERIFY(storedPicture(fixture.form->currentGuide(), PicturePlace::Background).isEmpty());
    // The pixmap must be laid out again as soon as the picture is cleared, not just when the
    // stored field changes.
    QVERIFY(backgroundColour() != QColor(Qt::yellow));
    history()->undo();
    QCOMPARE(backgroundColour(), QColor(Qt::yellow));
}

void TestPictureCommands::cancelChangesNothing()
{
    FormFixture fixture;
    AuthoringSetup *setup = start(fixture);
    tstartplanning &guide = fixture.form->currentGuide();
    const PlacePicture left = storedPicture(guide, PicturePlace::Left);
    answerNextDialog<Tpictureform>([](Tpictureform &editor) {
        editor.SchoonClick();
        // Rejecting after SchoonClick must discard the pending clear.
        editor.reject();
    });
    setup->pictures()->editPicture(PicturePlace::Left);
    QCOMPARE(storedPicture(guide, PicturePlace::Left), left);
    QCOMPARE(history()->count(), 0);
}

void TestPictureCommands::popupEntriesOpenTheEditor()
{
    FormFixture fixture;
    start(fixture);
    // Finds an entry by its visible text, returning null when the menu has none, so that QVERIFY2
    // can name the missing text.
    const auto entry = [&](const QString &menu, const QString &text) -> QAction * {
        for (QAction *action : fixture.form->findChild<QMenu *>(menu)->actions())
            if (action->text() == text)
                return action;
        return nullptr;
    };
    const QList<std::pair<QString, QString>> entries{{u"PopupMenu3"_s, u"Beeld Links"_s},
                                                     {u"PopupMenu3"_s, u"Beeld Midden"_s},
                                                     {u"PopupMenu3"_s, u"Beeld Rechts"_s},
                                                     {u"PopupMenu5"_s, u"Achtergrond bitmap"_s}};
    for (const auto &[menu, text] : entries) {
        QAction *action = entry(menu, text);
        QVERIFY2(action, qPrintable(text));
        bool opened = false;
        // Answering with reject proves the editor opened without changing the guide.
        answerNextDialog<Tpictureform>([&](Tpictureform &editor) {
            opened = true;
            editor.reject();
        });
        action->trigger();
        QVERIFY2(opened, qPrintable(text));
    }
    // Only the context-menu policy of these student-view paint boxes is checked.
    for (const char *band :
         {"PaintBox1", "PaintBox2", "PaintBox4", "PaintBox5", "PaintBox6", "PaintBox7", "PaintBox8", "PaintBox10"})
        QCOMPARE(fixture.form->pages().studentView()->findChild<QWidget *>(QLatin1String(band))->contextMenuPolicy(),
                 Qt::CustomContextMenu);
}

LESLOPER_TEST_MAIN(TestPictureCommands)
#include "tst_picturecommands.moc"
