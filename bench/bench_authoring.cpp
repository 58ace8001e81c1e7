// Times the build page on a guide of 20,000 items: filling both tree views (from a model reset), a move and a delete at
// the top of the tree, and switching between the build page and the student view. Prints the median of several runs in
// milliseconds. Run with QT_QPA_PLATFORM=offscreen.
#include "authoring/itemtreeeditor.h"
#include "document/guidefile.h"
#include "document/notifier.h"
#include "mainwindow/authoringsetup.h"
#include "mainwindow/formpages.h"
#include "mainwindow/guidedisplay.h"
#include "mainwindow/tstarterform.h"
#include "platform/platform.h"
#include "widgets/guidemodel.h"
#include "widgets/messagebox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTreeView>
#include <QUndoStack>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace Lesloper;

namespace {

// With 199 children under each of the 100 top-level items, the guide holds 100 + 100 × 199 =
// 20,000 items, the size the benchmark is named for.
constexpr int topLevelItems = 100;
constexpr int childrenEach = 199;
// medianMilliseconds sorts the nine times and takes index 9 / 2 = 4, the fifth, so the four
// slowest runs never count.
constexpr int runs = 9;

// Every override reports success or does nothing, so no action in the form can start a program,
// open a file, beep or touch the desktop while it is being timed.
class QuietPlatform final : public Platform
{
public:
    bool startProgram(const ProgramStart &, const QString &, QString *, const LateFailure &) override { return true; }
    bool openWithDesktop(const QString &, const QString &, QString *, const LateFailure &) override { return true; }
    void beep() override {}
    DesktopFilesResult registerFileTypes(const QList<FileTypeRegistration> &) override { return {}; }
    DesktopFilesResult createShortcut(const QString &, const QString &) override { return {}; }
};

// The default guide's top-level children are cleared first, so the saved file holds only the
// generated chapters and their children; the save error is ignored and the path is returned either
// way.
QString writeLargeGuide(const QTemporaryDir &folder)
{
    auto guide = defaultNewGuide();
    guide->root->children.clear();
    for (int top = 0; top < topLevelItems; ++top) {
        tstarter *chapter = guide->root->addChild(newItem(*guide, QStringLiteral("Hoofdstuk %1").arg(top)));
        chapter->kind = kindStatistics;
        for (int child = 0; child < childrenEach; ++child)
            chapter->addChild(newItem(*guide, QStringLiteral("Opdracht %1.%2").arg(top).arg(child)));
    }
    guide->filePath = guide->fileName = folder.filePath(QStringLiteral("groot.lsr"));
    SilentNotifier notifier;
    QString error;
    saveGuide(*guide, notifier, &error);
    return guide->filePath;
}

// prepare runs before the timer starts, so only measured counts; nanoseconds are divided by 1e6 to
// give milliseconds.
double medianMilliseconds(const std::function<void()> &prepare, const std::function<void()> &measured)
{
    QList<double> times;
    for (int run = 0; run < runs; ++run) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        measured();
        times.append(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[runs / 2];
}

// The label is padded to 44 columns so the times line up; the goal is printed without decimals.
void report(const char *what, double milliseconds, double goal)
{
    std::printf("%-44s %8.2f ms   (goal < %.0f ms)\n", what, milliseconds, goal);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir folder;
    const QString path = writeLargeGuide(folder);
    QuietPlatform platform;
    SilentNotifier notifier;
    FormEnvironment environment;
    environment.platform = &platform;
    environment.notifier = &notifier;
    environment.programFolder = folder.path();
    environment.arguments = {QStringLiteral("ZANDOR"), path};
    environment.findProgram = [](const QString &) { return QString(); };
    TstarterForm form(std::move(environment));
    auto *setup = new AuthoringSetup(form, platform, notifier);
    // The window state is cleared before resizing so the fixed 1200x800 size holds rather than a
    // maximized one.
    form.setWindowState(Qt::WindowNoState);
    form.resize(1200, 800);
    form.show();
    // Lets the first show and layout finish before anything is timed.
    QApplication::processEvents();
    ItemTreeEditor *tree = setup->treeEditor();
    // Each timed step ends with settle, so layout and painting queued by the step count in its
    // time.
    const auto settle = [] { QApplication::processEvents(); };
    // Row 0, column 0 of the guide model is the first top-level item, the one the move and delete
    // act on.
    const auto selectFirst = [&] { form.pages().TreeView1()->setCurrentIndex(form.guideModel()->index(0, 0)); };

    // Clearing the model's guide and setting the same guide again forces a full reset even though
    // the guide has not changed; both views are then filled from it.
    const auto fillBothViews = [&] {
        GuideModel *model = form.guideModel();
        model->setGuide(nullptr);
        model->setGuide(&form.currentGuide());
        form.display().vultreeview(*form.pages().TreeView1());
        form.display().rebuildStudentList();
        settle();
    };
    // Iterative depth-first walk with an explicit stack that sets every item to expanded, the root
    // included. It runs as the untimed preparation, and the flags stay set for every later
    // measurement.
    const auto expandAll = [&] {
        std::vector<tstarter *> pending{form.currentGuide().root.get()};
        while (!pending.empty()) {
            tstarter *item = pending.back();
            pending.pop_back();
            item->expanded = true;
            for (const auto &child : item->children)
                pending.push_back(child.get());
        }
    };
    // Each run starts from the whole guide again: the previous edit is undone first.
    const auto restoreAndSelectFirst = [&] {
        // Nothing is undone when the stack is empty, as before the first edit.
        if (tree->undoStack()->canUndo())
            tree->undo();
        settle();
        selectFirst();
    };
    // Answers Yes to any message box the edits raise, so no run waits on a user; the handler lasts
    // until main returns.
    ScopedMessageBoxHandler yes([](const MessageBoxRequest &) { return QMessageBox::Yes; });
    // state only labels the two lines; both edits share the 16 ms goal.
    const auto measureEdits = [&](const char *state) {
        report(qPrintable(QStringLiteral("move the first item down, %1").arg(QLatin1String(state))),
               medianMilliseconds(restoreAndSelectFirst,
                                  [&] {
                                      // Timed: the preparation has undone the previous run's edit
                                      // and selected the first item.
                                      tree->SpeedButton3Click();
                                      settle();
                                  }),
               16);
        report(qPrintable(QStringLiteral("delete the first item, %1").arg(QLatin1String(state))),
               medianMilliseconds(restoreAndSelectFirst,
                                  [&] {
                                      tree->BitBtn7Click();
                                      settle();
                                  }),
               16);
    };
    // Collapsed runs come first because expandAll leaves every item expanded, so the second
    // measureEdits call sees the expanded tree.
    report("fill both views, collapsed", medianMilliseconds(settle, fillBothViews), 100);
    measureEdits("collapsed");
    report("fill both views, every item expanded", medianMilliseconds(expandAll, fillBothViews), 100);
    measureEdits("expanded");
    // Index 0 is the build page and index 1 the student view, going by the labels below.
    auto *tabs = form.findChild<QTabBar *>(QStringLiteral("TabSet1"));
    // The preparation makes the other tab current, so each timed run is a real switch.
    report("switch build page -> student view",
           medianMilliseconds(
               [&] {
                   tabs->setCurrentIndex(0);
                   settle();
               },
               [&] {
                   tabs->setCurrentIndex(1);
                   settle();
               }),
           100);
    report("switch student view -> build page",
           medianMilliseconds(
               [&] {
                   tabs->setCurrentIndex(1);
                   settle();
               },
               [&] {
                   tabs->setCurrentIndex(0);
                   settle();
               }),
           100);
    return 0;
}
