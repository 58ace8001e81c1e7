// Times the student view's two frequent costs: selecting an item whose comment is a 20 KiB RVF document,
// and one window resize with a 1920x1080 JPEG background. Each figure is the median of many runs and
// includes a synchronous repaint of the window, so it is what the student waits for.
#include "benchsupport.h"
#include "document/guidefile.h"
#include "document/notifier.h"
#include "mainwindow/formpages.h"
#include "mainwindow/tstarterform.h"
#include "richtext/richtext.h"
#include "widgets/guidemodel.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTreeView>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Lesloper;
using namespace Lesloper::Bench;

namespace {

// A comment of at least 20 KiB: headed paragraphs with bold, coloured and linked words.
tRVF largeComment()
{
    // The loop keeps adding to one document, but the RVF is only rewritten after every tenth
    // paragraph, so the comment ends at the first multiple of ten paragraphs whose RVF reaches 20
    // KiB. For example, if 40 paragraphs give 19 KiB and 50 give 21 KiB, the comment has 50
    // paragraphs.
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextCharFormat plain;
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    bold.setForeground(QColor(0, 0, 160));
    tRVF block;
    for (int paragraph = 0; block.size() < 20 * 1024; ++paragraph) {
        cursor.insertText(QStringLiteral("Opdracht %1. ").arg(paragraph), bold);
        cursor.insertText(QStringLiteral("Lees de tekst, bekijk de grafiek en beantwoord de vragen over de "
                                         "gegevens in de tabel. Schrijf je antwoord op en vergelijk het met "
                                         "dat van je buurman. "),
                          plain);
        cursor.insertBlock();
        if (paragraph % 10 == 9)
            block = writeRvf(document);
    }
    return block;
}

QString writeBenchGuide(const QString &folder)
{
    auto guide = defaultNewGuide();
    guide->root->children.clear();
    // The 1920x1080 JPEG is the background that each resize run has to redraw.
    guide->backgroundJpeg = jpegPicture(QSize(1920, 1080), QColor(30, 90, 200), QColor(200, 240, 160));
    guide->root->addChild(newItem(*guide, QStringLiteral("Kort")));
    // This item is added second, after "Kort"; main takes rows 0 and 1 of the model as the short
    // and the large item.
    tstarter *large = guide->root->addChild(newItem(*guide, QStringLiteral("Lang commentaar")));
    large->hasComment = true;
    large->comment = largeComment();
    std::fprintf(stdout, "comment: %lld bytes of RVF\n", static_cast<long long>(large->comment->size()));
    return saveBenchGuide(*guide, folder);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir folder;
    NoPlatform platform;
    SilentNotifier notifier;
    FormEnvironment environment;
    environment.platform = &platform;
    environment.notifier = &notifier;
    environment.programFolder = folder.path();
    environment.arguments = {writeBenchGuide(folder.path())};
    environment.findProgram = [](const QString &) { return QString(); };
    TstarterForm form(std::move(environment));
    form.setWindowState(Qt::WindowNoState);
    form.resize(1600, 900);
    form.show();
    // Handles the events pending from the first show, so that none of their work falls into a
    // timed run.
    QApplication::processEvents();

    QTreeView *list = form.pages().TreeView2();
    const QModelIndex shortItem = form.guideModel()->index(0, 0);
    const QModelIndex largeItem = form.guideModel()->index(1, 0);
    // This is a copy of the stored comment bytes, so reading it alone gives the parsing cost to
    // set beside the full select.
    const tRVF comment = *form.guideModel()->itemAt(largeItem)->comment;
    const auto nothing = [](int) {};
    // With 101 runs the median is the sorted time at index 50, a true middle value.
    const Timing read = timeRuns(101, nothing, [&](int) {
        QTextDocument document;
        readRvf(comment, document);
    });
    // The untimed step first selects the short item, so each timed step really changes the current
    // item to the large one. Setting an index that is already current would not change the
    // selection again after the first run.
    const Timing select = timeRuns(
        101,
        [&](int) {
            list->setCurrentIndex(shortItem);
            form.repaint();
        },
        [&](int) {
            list->setCurrentIndex(largeItem);
            form.repaint();
        });
    // The window switches between two sizes, so every run changes the size: even runs go to
    // 1700x950 and odd runs back to 1600x900, starting from the 1600x900 set before show.
    const Timing resize = timeRuns(101, nothing, [&](int run) {
        form.resize(run % 2 ? QSize(1600, 900) : QSize(1700, 950));
        form.repaint();
    });
    std::printf("reading the comment alone: median %.2f ms, fastest %.2f ms\n", read.median, read.fastest);
    std::printf("select item with 20 KiB RVF comment, repainted: median %.2f ms, fastest %.2f ms (goal < 16)\n",
                select.median, select.fastest);
    std::printf("resize with 1920x1080 JPEG background, repainted: median %.2f ms, fastest %.2f ms (goal < 16)\n",
                resize.median, resize.fastest);
    return 0;
}
