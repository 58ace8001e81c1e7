/*
 * Drives the whole main window through a FormFixture to check the student view. It covers
 * following linked guides and coming back, starting items and reporting failures, hover cursors,
 * the hyperlink guard, the comment panel, background, header and list layout, splitter sizes, and
 * state passing between the build page and the test page. init writes tweede.lsr, and each test
 * writes main.lsr with fillMainGuide plus an optional adjustment before starting the form on it.
 * The fixture's RecordingPlatform records what would be opened, started or beeped, and its message
 * list takes the place of message boxes.
 */
#include "authoring/buildpage.h"
#include "lifecycle/guidelifecycle.h"
#include "mainwindow/guidecommands.h"
#include "mainwindow/studentlistinput.h"
#include "richtext/pictures.h"
#include "richtext/richtext.h"
#include "studentview/commentview.h"
#include "studentview/headerpanel.h"
#include "studentview/studentview.h"
#include "util/formfixture.h"
#include "util/testmain.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QTabBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

using namespace Lesloper;
using namespace Qt::StringLiterals;

namespace {

using CallKind = RecordingPlatform::CallKind;

QByteArray jpegOf(const QColor &colour)
{
    // Builds the bytes of a 64 by 48 single-colour JPEG for guide pictures. JPEG is lossy, so the
    // colour decoded later is only close to the one filled.
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

// Stands in for the property pages and comment editor: records what the window asks of it.
class RecordingItemEditor final : public ItemEditor
{
public:
    // Captions passed to commitPendingEdits, in call order.
    QStringList commits;
    // Captions passed to showItem; a null item is recorded as an empty string.
    QStringList shown;

    void commitPendingEdits(tstarter &item) override { commits << item.caption; }
    void showItem(tstarter *item) override { shown << (item ? item->caption : QString()); }
};

// Main guide used by most tests, in this order: Info with a comment, Plaatje opening plaatje.jpg,
// Groep holding Kind, Verder linking to tweede.lsr, Kapot linking to a guide no test writes, Link
// whose comment holds a hyperlink, and Einde.
void fillMainGuide(tstartplanning &guide)
{
    tstarter *info = addItem(guide, u"Info"_s, kindNone);
    info->hasComment = true;
    info->comment = rvfFromHtml(u"<p>Uitleg bij de les.</p>"_s);
    addItem(guide, u"Plaatje"_s, kindMedia)->mediaFile = u"plaatje.jpg"_s;
    addItem(guide, u"Groep"_s, kindNone);
    // children.back() is Groep at this point, so Kind becomes its child rather than a top-level
    // item.
    addItem(guide, u"Kind"_s, kindNone, guide.root->children.back().get());
    addItem(guide, u"Verder"_s, kindGuide)->linkedGuide = u"tweede.lsr"_s;
    addItem(guide, u"Kapot"_s, kindGuide)->linkedGuide = u"bestaatniet.lsr"_s;
    tstarter *link = addItem(guide, u"Link"_s, kindNone);
    link->hasComment = true;
    link->comment = rvfFromHtml(u"<p><a href=\"https://voorbeeld.nl/les\">klik hier</a></p>"_s);
    addItem(guide, u"Einde"_s, kindEnd);
}

// Linked guide written by init as tweede.lsr; its first item Daar is where the selection lands on
// entering it.
void fillLinkedGuide(tstartplanning &guide)
{
    addItem(guide, u"Daar"_s, kindNone);
    addItem(guide, u"Einde"_s, kindEnd);
}

} // namespace

class TestStudentView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void linkedGuideAndBack_data();
    void linkedGuideAndBack();
    void missingLinkedGuideBeeps();
    void damagedLinkedGuideIsReported();
    void eindeAtTopLevel_data();
    void eindeAtTopLevel();
    void startingOpensTheFile_data();
    void startingOpensTheFile();
    void failureToOpenIsShown();
    void lateFailureIsShownWithoutWaiting_data();
    void lateFailureIsShownWithoutWaiting();
    void informationItemStartsNothing();
    void hoverCursorAndHint();
    void hyperlinkOpensOncePerSecond();
    void commentPanelFollowsSelection();
    void tallCommentIsLimited();
    void widePictureFitsThePanel();
    void listBackgroundStrip();
    void background_data();
    void background();
    void centredHeaderLinesAfterRefresh();
    void smallWindowKeepsTheItemsSizes();
    void movedSplitterIsSaved();
    void viewStateTravelsBetweenPages();
    void buildPageCommitsBeforeTestPage();
    void linkedGuideLocksAuthorTabs();
    void helpAndMenus();

private:
    void startOnMainGuide(const QStringList &extraArguments = {},
                          const std::function<void(tstartplanning &)> &adjust = {});
    std::unique_ptr<FormFixture> m_fixture;
};

void TestStudentView::init()
{
    // A fresh fixture per test keeps recorded calls, messages and guide files from carrying over
    // between tests.
    m_fixture = std::make_unique<FormFixture>();
    m_fixture->writeGuide(u"tweede.lsr"_s, fillLinkedGuide);
}

void TestStudentView::cleanup()
{
    // A notification that a test left unconsumed fails the test here.
    if (m_fixture)
        QVERIFY(m_fixture->notifier.isEmpty());
    m_fixture.reset();
}

void TestStudentView::startOnMainGuide(const QStringList &extraArguments,
                                       const std::function<void(tstartplanning &)> &adjust)
{
    const QString main = m_fixture->writeGuide(u"main.lsr"_s, [&adjust](tstartplanning &guide) {
        // fillMainGuide runs first, so an adjustment appends its items after Einde or changes
        // guide-wide settings.
        fillMainGuide(guide);
        if (adjust)
            adjust(guide);
    });
    m_fixture->start(QStringList{main} + extraArguments);
}

void TestStudentView::linkedGuideAndBack_data()
{
    QTest::addColumn<bool>("byClosing");
    QTest::newRow("Einde") << false;
    QTest::newRow("Sluiten") << true;
}

void TestStudentView::linkedGuideAndBack()
{
    QFETCH(bool, byClosing);
    startOnMainGuide();
    FormFixture &f = *m_fixture;
    f.select(u"Verder"_s);
    f.startSelected();
    // Starting Verder pushes tweede.lsr: depth 2, its name in the title, its first item selected
    // and Open1 disabled while inside it.
    QCOMPARE(f.form->lifecycle().guides().depth(), std::size_t(2));
    QCOMPARE(f.form->windowTitle(), u"tweede.lsr  -  Lesloper"_s);
    QCOMPARE(f.selectedCaption(), u"Daar"_s);
    QVERIFY(!f.form->action(MainAction::Open1)->isEnabled());

    if (byClosing) {
        // Inside a linked guide Hoofdmenu1Click leaves it as Einde does, instead of closing the
        // window.
        f.form->commands().Hoofdmenu1Click();
    } else {
        f.select(u"Einde"_s);
        f.startSelected();
    }
    QVERIFY(f.form->isVisible());
    QCOMPARE(f.form->lifecycle().guides().depth(), std::size_t(1));
    QCOMPARE(f.form->windowTitle(), u"main.lsr  -  Lesloper"_s);
    // Coming back restores the selection on the item that led out, Verder.
    QCOMPARE(f.selectedCaption(), u"Verder"_s);
    QVERIFY(f.form->action(MainAction::Open1)->isEnabled());
    QVERIFY(f.messages.isEmpty());

    // At the top level closing really closes.
    f.form->commands().Hoofdmenu1Click();
    QVERIFY(!f.form->isVisible());
}

void TestStudentView::missingLinkedGuideBeeps()
{
    startOnMainGuide();
    FormFixture &f = *m_fixture;
    f.select(u"Kapot"_s);
    f.startSelected();
    // bestaatniet.lsr is never written, so the only recorded call is a Beep, no message appears
    // and the main guide stays with Kapot selected.
    QCOMPARE(f.platform.calls().size(), 1);
    QCOMPARE(f.platform.calls().first().kind, CallKind::Beep);
    QCOMPARE(f.form->lifecycle().guides().depth(), std::size_t(1));
    QCOMPARE(f.selectedCaption(), u"Kapot"_s);
    QVERIFY(f.form->action(MainAction::Open1)->isEnabled());
    QVERIFY(f.messages.isEmpty());
}

void TestStudentView::damagedLinkedGuideIsReported()
{
    QFile damaged(m_fixture->path(u"tweede.lsr"_s));
    QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Overwrites tweede.lsr with four bytes. The file exists but does not load as a guide, so an
    // Error message is expected instead of a beep.
    damaged.write("\x26\x00\x00\x00", 4);
    damaged.close();
    startOnMainGuide();
    FormFixture &f = *m_fixture;
    f.select(u"Verder"_s);
    f.startSelected();
    QVERIFY(f.platform.isEmpty()); // no beep: the file is there
    QCOMPARE(f.messages.size(), 1);
    QCOMPARE(f.messages.first().type, MessageType::Error);
    QCOMPARE(f.form->lifecycle().guides().depth(), std::size_t(1));
    QCOMPARE(f.selectedCaption(), u"Verder"_s);
    QVERIFY(f.form->action(MainAction::Open1)->isEnabled());
}

void TestStudentView::eindeAtTopLevel_data()
{
    QTest::addColumn<bool>("authoring");
    QTest::newRow("student closes") << false;
    QTest::newRow("author is warned") << true;
}

void TestStudentView::eindeAtTopLevel()
{
    QFETCH(bool, authoring);
    // With zandor as an extra argument Einde at the top level only warns; without it the window
    // closes.
    startOnMainGuide(authoring ? QStringList{u"zandor"_s} : QStringList{});
    FormFixture &f = *m_fixture;
    // Tab 1 is the page where items are started.
    f.form->findChild<QTabBar *>(u"TabSet1"_s)->setCurrentIndex(1);
    f.select(u"Einde"_s);
    f.startSelected();
    QCOMPARE(f.form->isVisible(), authoring);
    if (authoring) {
        QCOMPARE(f.messages.size(), 1);
        QCOMPARE(f.messages.first().text, u"Het programma zou nu stoppen"_s);
        QCOMPARE(f.messages.first().caption, u"Waarschuwing"_s);
    } else {
        QVERIFY(f.messages.isEmpty());
    }
}

void TestStudentView::startingOpensTheFile_data()
{
    QTest::addColumn<bool>("byEnter");
    QTest::newRow("double-click") << false;
    QTest::newRow("Enter") << true;
}

void TestStudentView::startingOpensTheFile()
{
    QFETCH(bool, byEnter);
    startOnMainGuide();
    FormFixture &f = *m_fixture;
    f.select(u"Plaatje"_s);
    // Cleared after selecting, so only the calls made by starting are counted.
    f.platform.clear();
    if (byEnter) {
        f.list()->setFocus();
        QTest::keyClick(f.list(), Qt::Key_Return);
    } else {
        // visualRect is in viewport coordinates, so the double-click goes to the viewport at the
        // row's centre.
        QTest::mouseDClick(f.list()->viewport(), Qt::LeftButton, {},
                           f.list()->visualRect(f.find(u"Plaatje"_s)).center());
    }
    QCOMPARE(f.platform.calls().size(), 1);
    QCOMPARE(f.platform.calls().first().kind, CallKind::Open);
    // The target stays the name stored in the item, and the working folder is the guide's folder.
    QCOMPARE(f.platform.calls().first().target, u"plaatje.jpg"_s);
    QCOMPARE(QDir(f.platform.calls().first().workingFolder), QDir(f.folder.path()));
    QCOMPARE(f.selectedCaption(), u"Plaatje"_s);
}

void TestStudentView::failureToOpenIsShown()
{
    startOnMainGuide();
    FormFixture &f = *m_fixture;
    f.select(u"Plaatje"_s);
    // The recorded open fails at once. Messages are cleared first so that only the report of this
    // start is counted.
    f.platform.setSucceeds(false);
    f.messages.clear();
    f.startSelected();
    QCOMPARE(f.messages.size(), 1);
    QVERIFY2(f.messages.first().text.contains(u"plaatje.jpg"_s), qPrintable(f.messages.first().text));
    QCOMPARE(f.messages.first().type, MessageType::Warning);
}

// Wine and the desktop find some failures only after the start: the window goes on meanwhile, and the
// student is told when they report.
void TestStudentView::lateFailureIsShownWithoutWaiting_data()
{
    QTest::addColumn<QString>("caption");
    QTest::newRow("document") << u"Plaatje"_s;
    QTest::newRow("companion program") << u"Rekenen"_s;
}

void TestStudentView::lateFailureIsShownWithoutWaiting()
{
    QFETCH(QString, caption);
    // Rekenen is a kindStatistics item, so the same late report is checked for a program start as
    // well as for a document.
    startOnMainGuide({}, [](tstartplanning &guide) { addItem(guide, u"Rekenen"_s, kindStatistics); });
    FormFixture &f = *m_fixture;
    f.select(caption);
    const QString late = u"Het Windows-programma \"TELLIX.EXE\" kan niet worden gestart: Wine stopte met foutcode 1."_s;
    // The start itself succeeds, and the failure with this text arrives afterwards.
    f.platform.setLateFailure(late);
    f.messages.clear();
    f.form->launcher().TreeView2DblClick();
    // Nothing is shown when the double-click returns. QTRY_COMPARE then runs the event loop until
    // the late report turns into one Warning with its text unchanged.
    QVERIFY(f.messages.isEmpty());
    QTRY_COMPARE(f.messages.size(), 1);
    QCOMPARE(f.messages.first().text, late);
    QCOMPARE(f.messages.first().type, MessageType::Warning);
}

void TestStudentView::informationItemStartsNothing()
{
    startOnMainGuide();
    FormFixture &f = *m_fixture;
    f.select(u"Info"_s);
    f.platform.clear();
    f.startSelected();
    // Starting an information item may record only Start calls with an empty target: nothing is
    // opened and no guide is entered.
    for (const RecordingPlatform::Call &call : f.platform.calls())
        QVERIFY(call.kind == CallKind::Start && call.target.isEmpty());
    QCOMPARE(f.form->lifecycle().guides().depth(), std::size_t(1));
}

void TestStudentView::hoverCursorAndHint()
{
    startOnMainGuide();
    FormFixture &f = *m_fixture;
    QTreeView *list = f.list();
    const auto textPoint = [&](const QString &caption) {
        // 8 across and 4 down from the row's top left lands on the caption. The indent lies left
        // of visualRect, as the last step of this test uses.
        return list->visualRect(f.find(caption)).topLeft() + QPoint(8, 4);
    };
    const auto cursor = [&] { return list->viewport()->cursor().shape(); };

    // TreeView2MouseMove is called directly with viewport coordinates instead of sending mouse
    // events.
    f.form->studentInput().TreeView2MouseMove(textPoint(u"Plaatje"_s));
    QCOMPARE(cursor(), Qt::PointingHandCursor);
    QCOMPARE(list->toolTip(), u"Dubbelklikken om item te starten"_s);

    // Along the same row the hint is left alone.
    list->setToolTip(u"ongewijzigd"_s);
    f.form->studentInput().TreeView2MouseMove(textPoint(u"Plaatje"_s) + QPoint(10, 0));
    QCOMPARE(list->toolTip(), u"ongewijzigd"_s);

    // Info is a different row, so cursor and tooltip are both set again.
    f.form->studentInput().TreeView2MouseMove(textPoint(u"Info"_s));
    QCOMPARE(cursor(), Qt::ArrowCursor);
    QCOMPARE(list->toolTip(), u"Dit item geeft informatie"_s);

    f.form->studentInput().TreeView2MouseMove(textPoint(u"Einde"_s));
    QCOMPARE(cursor(), Qt::PointingHandCursor);
    QCOMPARE(list->toolTip(), u"Dubbelklikken om item te starten"_s);

    // Left of the text, over the indent: default cursor, hint unchanged.
    list->expand(f.find(u"Groep"_s));
    // Groep is expanded so Kind has a visible row. 4 pixels left of its rect falls in the indent,
    // and the tooltip still holds Einde's hint from the move before.
    const QRect child = list->visualRect(f.find(u"Kind"_s));
    f.form->studentInput().TreeView2MouseMove(QPoint(child.left() - 4, child.center().y()));
    QCOMPARE(cursor(), Qt::ArrowCursor);
    QCOMPARE(list->toolTip(), u"Dubbelklikken om item te starten"_s);
}

void TestStudentView::hyperlinkOpensOncePerSecond()
{
    startOnMainGuide();
    FormFixture &f = *m_fixture;
    QDateTime now(QDate(2026, 5, 4), QTime(9, 0));
    // The guard now reads now, so the test decides how much time passes between clicks.
    f.form->studentInput().hyperlinkGuard().setClock([&now] { return now; });
    f.platform.clear();
    f.select(u"Link"_s);
    QVERIFY(f.platform.isEmpty()); // showing a comment opens nothing

    CommentView *comment = f.form->pages().studentView()->commentView();
    QTextCursor onLink(comment->document());
    // The anchor spans the whole text klik hier, so position 3 lies inside it, and its cursor
    // rectangle gives a point on the link.
    onLink.setPosition(3);
    const QPoint linkPoint = comment->cursorRect(onLink).center();
    QTest::mouseClick(comment->viewport(), Qt::LeftButton, {}, linkPoint);
    now = now.addMSecs(300);
    QTest::mouseClick(comment->viewport(), Qt::LeftButton, {}, linkPoint);
    // The click 300 ms later is refused, so only one Open of the URL is recorded.
    QCOMPARE(f.platform.calls().size(), 1);
    QCOMPARE(f.platform.calls().first().kind, CallKind::Open);
    QCOMPARE(f.platform.calls().first().target, u"https://voorbeeld.nl/les"_s);

    // 1300 ms after the first opened link, the guard lets the third click through.
    now = now.addMSecs(1000);
    QTest::mouseClick(comment->viewport(), Qt::LeftButton, {}, linkPoint);
    QCOMPARE(f.platform.calls().size(), 2);
}

void TestStudentView::commentPanelFollowsSelection()
{
    startOnMainGuide();
    FormFixture &f = *m_fixture;
    // Panel3 is the comment panel and Label11 its title.
    QWidget *panel = f.form->findChild<QWidget *>(u"Panel3"_s);
    auto *title = f.form->findChild<QLabel *>(u"Label11"_s);
    f.select(u"Info"_s);
    QVERIFY(!panel->isHidden());
    QCOMPARE(title->text(), u"   Info"_s);
    f.select(u"Plaatje"_s);
    // Plaatje has no comment, so the panel hides, and selecting Link shows it again with the new
    // caption and text.
    QVERIFY(panel->isHidden());
    f.select(u"Link"_s);
    QVERIFY(!panel->isHidden());
    QCOMPARE(title->text(), u"   Link"_s);
    QVERIFY(f.form->pages().studentView()->commentView()->toPlainText().contains(u"klik hier"_s));
}

void TestStudentView::tallCommentIsLimited()
{
    startOnMainGuide({}, [](tstartplanning &guide) {
        tstarter *tall = addItem(guide, u"Lang"_s, kindNone);
        tall->hasComment = true;
        // 200 paragraphs make the document far taller than the panel, so the height cap applies.
        tall->comment = rvfFromHtml(u"<p>regel</p>"_s.repeated(200));
    });
    FormFixture &f = *m_fixture;
    f.select(u"Lang"_s);
    // Lets pending layout run before the heights are read.
    QCoreApplication::processEvents();
    const int listPanel = f.form->findChild<QWidget *>(u"Panel10"_s)->height();
    const int title = f.form->findChild<QLabel *>(u"Label11"_s)->sizeHint().height();
    const int topBand = f.form->findChild<QWidget *>(u"PaintBox7"_s)->height();
    // At the cap the comment panel gets the list panel height minus the title's preferred height
    // and the top band PaintBox7.
    QCOMPARE(f.form->findChild<QWidget *>(u"Panel3"_s)->height(), listPanel - title - topBand);
}

void TestStudentView::widePictureFitsThePanel()
{
    tRVF stored;
    startOnMainGuide({}, [&stored](tstartplanning &guide) {
        // A 3000 by 300 PNG is ten to one wide and wider than any panel; it goes into the comment
        // through a QTextDocument and writeRvf.
        QImage wide(3000, 300, QImage::Format_RGB32);
        wide.fill(Qt::darkGreen);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        wide.save(&buffer, "PNG");
        QTextDocument comment;
        QTextCursor cursor(&comment);
        cursor.insertText(u"Kijk:"_s);
        cursor.insertImage(pictureFormat(comment, png));
        stored = writeRvf(comment);
        tstarter *item = addItem(guide, u"Breed"_s, kindNone);
        item->hasComment = true;
        item->comment = stored;
    });
    FormFixture &f = *m_fixture;
    f.select(u"Breed"_s);
    CommentView *view = f.form->pages().studentView()->commentView();
    const auto shownPicture = [view] {
        // Scans the fragments of the first block for the image and returns the size its format
        // asks for, or an empty size if there is none.
        for (auto run = view->document()->firstBlock().begin(); !run.atEnd(); ++run) {
            if (run.fragment().charFormat().isImageFormat()) {
                const QTextImageFormat format = run.fragment().charFormat().toImageFormat();
                return QSizeF(format.width(), format.height());
            }
        }
        return QSizeF();
    };
    const auto check = [&] {
        const QSizeF shown = shownPicture();
        // The picture must fit the viewport yet take more than half of it, keep its 10 to 1
        // proportion and leave nothing to scroll sideways.
        QVERIFY2(shown.width() <= view->viewport()->width(), qPrintable(QString::number(shown.width())));
        QVERIFY(shown.width() > view->viewport()->width() / 2);
        QCOMPARE(qRound(shown.width() / shown.height()), 10);
        QVERIFY(view->horizontalScrollBar()->maximum() == 0 || !view->horizontalScrollBar()->isVisible());
    };
    check();
    // Narrowing the window by 200 must rescale the picture to the smaller viewport.
    f.form->resize(f.form->width() - 200, f.form->height());
    QCoreApplication::processEvents();
    check();
    // The root's last child is Breed, because adjustments are appended after Einde.
    QCOMPARE(f.form->currentGuide().root->children.back()->comment,
             std::optional<QByteArray>(stored)); // the stored comment is left as it was
}

void TestStudentView::listBackgroundStrip()
{
    startOnMainGuide();
    FormFixture &f = *m_fixture;
    QWidget *strip = f.form->pages().studentView()->backgroundStrip();
    QTreeView *list = f.list();
    QVERIFY(!strip->isHidden());
    const QRect last = list->visualRect(f.find(u"Einde"_s));
    // mapTo brings the last row's bottom into the list's coordinates, and +1 turns that last pixel
    // row into the edge just below it.
    const int bottom = list->viewport()->mapTo(list, last.bottomLeft()).y() + 1;
    const int listPanel = f.form->findChild<QWidget *>(u"Panel10"_s)->height();
    // The strip fills the list panel below the rows, less 40 and another 30 pixels.
    QCOMPARE(strip->height(), listPanel - bottom - 40 - 30);

    // Expanding rows past the panel's bottom hides the strip.
    QModelIndex group = f.find(u"Groep"_s);
    // Eighty fresh items are inserted at row 0 of Groep through the model, so the list gets them
    // as ordinary rows.
    for (int i = 0; i < 80; ++i)
        f.model()->insertItem(group, 0, newItem(f.form->currentGuide(), u"extra"_s));
    list->expand(group);
    QVERIFY(strip->isHidden());
}

void TestStudentView::background_data()
{
    QTest::addColumn<bool>("withJpeg");
    QTest::addColumn<QColor>("colour");
    // Without a background JPEG the view paints plain blue; with the red JPEG the picture fills
    // it.
    QTest::newRow("no picture: blue") << false << QColor(0, 0, 255);
    QTest::newRow("background JPEG") << true << QColor(255, 0, 0);
}

void TestStudentView::background()
{
    QFETCH(bool, withJpeg);
    QFETCH(QColor, colour);
    startOnMainGuide({}, [withJpeg](tstartplanning &guide) {
        if (withJpeg)
            guide.backgroundJpeg = jpegOf(Qt::red);
    });
    // The pixmap is as wide as the window. Both opposite corners are sampled, so the colour must
    // reach from edge to edge.
    const QImage rendered = m_fixture->form->pages().studentView()->backgroundPixmap().toImage();
    QCOMPARE(rendered.width(), m_fixture->form->width());
    for (const QPoint &point : {QPoint(0, 0), QPoint(rendered.width() - 1, rendered.height() - 1)}) {
        const QColor seen = rendered.pixelColor(point);
        // Only red and blue are compared, within 8, since JPEG compression shifts the decoded
        // colour slightly.
        QVERIFY2(qAbs(seen.red() - colour.red()) < 8 && qAbs(seen.blue() - colour.blue()) < 8, qPrintable(seen.name()));
    }
}

void TestStudentView::centredHeaderLinesAfterRefresh()
{
    startOnMainGuide({}, [](tstartplanning &guide) {
        // No clock and a left picture move the centre right by half the picture's width. The
        // longer second line checks that each line is centred on its own width.
        guide.showClock = false;
        guide.leftPictureJpeg = jpegOf(Qt::green);
        guide.line2Text = u"Een langere tweede regel"_s;
    });
    HeaderPanel *header = m_fixture->form->pages().header();
    // Expected centre: half the header width plus half the width of Image1, the left picture.
    const int centre = header->width() / 2 + header->findChild<QLabel *>(u"Image1"_s)->width() / 2;
    for (int line = 1; line <= 3; ++line)
        QCOMPARE(header->line(line)->x(), centre - header->line(line)->width() / 2);
}

void TestStudentView::smallWindowKeepsTheItemsSizes()
{
    startOnMainGuide({}, [](tstartplanning &guide) {
        // The stored sizes are more than a 900 by 600 window can show, so the layout has to
        // squeeze them.
        guide.listPanelWidth = 500;
        setItemLayout(*guide.root, 300, 700, 60);
    });
    FormFixture &f = *m_fixture;
    f.form->resize(900, 600);
    QCoreApplication::processEvents();
    f.select(u"Info"_s);
    f.select(u"Plaatje"_s); // leaving "Info" stores its sizes
    const tstarter *info = f.model()->itemAt(f.find(u"Info"_s));
    // Info's sizes are written back as they were stored, not as squeezed by the small window.
    QCOMPARE(QList<int>({info->gapColumnWidth, info->commentColumnWidth, info->commentTopHeight}),
             QList<int>({300, 700, 60}));
}

void TestStudentView::movedSplitterIsSaved()
{
    startOnMainGuide({u"ZANDOR"_s});
    FormFixture &f = *m_fixture;
    f.form->findChild<QTabBar *>(u"TabSet1"_s)->setCurrentIndex(1);
    QCoreApplication::processEvents();
    QWidget *handle = f.form->findChild<QWidget *>(u"Splitter7"_s); // right of the list panel
    const int before = f.form->findChild<QWidget *>(u"Panel10"_s)->width();
    const QPoint grip(handle->width() / 2, handle->height() / 2);
    QTest::mousePress(handle, Qt::LeftButton, {}, grip);
    // The move carries Qt::LeftButton among its buttons, so between press and release the handle
    // treats it as a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(grip + QPoint(40, 0)),
                     handle->mapToGlobal(QPointF(grip + QPoint(40, 0))), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &move);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, grip + QPoint(40, 0));
    const int after = f.form->findChild<QWidget *>(u"Panel10"_s)->width();
    // A 40 pixel drag must widen the list panel by more than 30, and the student view's sizes
    // follow it.
    QVERIFY2(after > before + 30, qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(after)));
    QCOMPARE(f.form->pages().studentView()->sizes().listPanelWidth, after);

    // Saving and reloading main.lsr shows that the width reaches the guide file.
    f.form->commands().Bewaar1Click();
    const GuideLoadResult saved = loadGuide(f.path(u"main.lsr"_s), f.notifier);
    QVERIFY(saved.ok());
    QCOMPARE(saved.guide->listPanelWidth, after);
}

void TestStudentView::viewStateTravelsBetweenPages()
{
    startOnMainGuide({u"ZANDOR"_s});
    FormFixture &f = *m_fixture;
    auto *tabs = f.form->findChild<QTabBar *>(u"TabSet1"_s);
    QTreeView *build = f.form->pages().TreeView1();
    // State set on the build page's tree must appear on the test page's list. Both are addressed
    // through the same model indexes from f.find.
    build->expand(f.find(u"Groep"_s));
    build->setCurrentIndex(f.find(u"Kind"_s));

    tabs->setCurrentIndex(1);
    QVERIFY(f.list()->isExpanded(f.find(u"Groep"_s)));
    QCOMPARE(f.selectedCaption(), u"Kind"_s);

    // The reverse way: collapsing and selecting on the list shows up in TreeView1 after switching
    // to tab 0.
    f.list()->collapse(f.find(u"Groep"_s));
    f.select(u"Verder"_s);
    tabs->setCurrentIndex(0);
    QVERIFY(!build->isExpanded(f.find(u"Groep"_s)));
    QCOMPARE(f.model()->itemAt(build->currentIndex())->caption, u"Verder"_s);
}

void TestStudentView::buildPageCommitsBeforeTestPage()
{
    startOnMainGuide({u"ZANDOR"_s});
    FormFixture &f = *m_fixture;
    RecordingItemEditor editor;
    // The recording editor takes the place of the build page's property pages and comment editor.
    f.form->pages().buildPage()->setItemEditor(new QWidget, &editor);
    f.form->pages().TreeView1()->setCurrentIndex(f.find(u"Plaatje"_s));
    // Switching to the test page commits the pending edits of the build page's current item
    // exactly once.
    f.form->findChild<QTabBar *>(u"TabSet1"_s)->setCurrentIndex(1);
    QCOMPARE(editor.commits, QStringList{u"Plaatje"_s});
    f.form->findChild<QTabBar *>(u"TabSet1"_s)->setCurrentIndex(0);
    // Back on the build page, the editor is shown the same item again.
    QCOMPARE(editor.shown.last(), u"Plaatje"_s);
}

void TestStudentView::linkedGuideLocksAuthorTabs()
{
    startOnMainGuide({u"ZANDOR"_s});
    FormFixture &f = *m_fixture;
    auto *tabs = f.form->findChild<QTabBar *>(u"TabSet1"_s);
    tabs->setCurrentIndex(1);
    f.select(u"Verder"_s);
    f.startSelected();
    // Inside a linked guide the author tabs and Open1 are disabled. Einde there returns to
    // main.lsr without a warning, enables them again and reselects Verder.
    QVERIFY(!tabs->isEnabled());
    QVERIFY(!f.form->action(MainAction::Open1)->isEnabled());
    f.select(u"Einde"_s);
    f.startSelected();
    QVERIFY(tabs->isEnabled());
    QVERIFY(f.form->action(MainAction::Open1)->isEnabled());
    QCOMPARE(f.selectedCaption(), u"Verder"_s);
    QVERIFY(f.messages.isEmpty());
}

void TestStudentView::helpAndMenus()
{
    startOnMainGuide();
    FormFixture &f = *m_fixture;
    // Help2 only raises the fixture's help counter.
    f.form->action(MainAction::Help2)->trigger();
    QCOMPARE(f.helpRequests, 1);

    bool aboutShown = false;
    // The about dialog is modal and trigger() returns only after it closes. The checks are
    // therefore queued beforehand, run inside the dialog's event loop and close it with Sluiten.
    QTimer::singleShot(0, [&aboutShown] {
        QWidget *about = QApplication::activeModalWidget();
        QVERIFY(about);
        QCOMPARE(about->windowTitle(), u"Informatie"_s);
        QCOMPARE(about->size(), QSize(298, 338));
        bool versionShown = false;
        for (const QLabel *label : about->findChildren<QLabel *>())
            versionShown = versionShown || label->text() == u"Versie 2004-2"_s;
        QVERIFY(versionShown);
        for (QAbstractButton *button : about->findChildren<QAbstractButton *>()) {
            if (button->text() == u"&Sluiten"_s)
                button->click();
        }
        aboutShown = true;
    });
    f.form->action(MainAction::Info1)->trigger();
    // aboutShown proves the queued checks really ran while the dialog was open.
    QVERIFY(aboutShown);
    // Entries of commands that are not there yet cannot be chosen.
    QVERIFY(!f.form->action(MainAction::Test2)->isEnabled());
}

LESLOPER_TEST_MAIN(TestStudentView)
#include "tst_studentview.moc"
