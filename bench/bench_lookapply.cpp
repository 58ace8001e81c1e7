// Times "OK" of "Titels en Vormgeving" on a guide with a 1920x1080 background and three header pictures:
// the new look goes into the guide as one undoable step and the window shows it, until the student view
// is repainted. Once with new texts and colours (the pictures stay), once with a new background picture.
#include "authoring/titlesdialog.h"
#include "benchsupport.h"
#include "document/guidefile.h"
#include "document/notifier.h"
#include "mainwindow/authoringsetup.h"
#include "mainwindow/formpages.h"
#include "mainwindow/lookcommands.h"
#include "mainwindow/tstarterform.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace Lesloper;
using namespace Lesloper::Bench;

namespace {

// Each picture is a two-colour JPEG from jpegPicture: a 1920x1080 background and headers of
// 188x111, 600x111 and 188x111. The saved guide's path is returned so the form opens it.
QString writeBenchGuide(const QString &folder)
{
    auto guide = defaultNewGuide();
    guide->backgroundJpeg = jpegPicture(QSize(1920, 1080), QColor(30, 90, 200), QColor(200, 240, 160));
    guide->leftPictureJpeg = jpegPicture(QSize(188, 111), Qt::yellow, Qt::red);
    guide->middlePictureJpeg = jpegPicture(QSize(600, 111), Qt::white, Qt::cyan);
    guide->rightPictureJpeg = jpegPicture(QSize(188, 111), Qt::green, Qt::blue);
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
    environment.arguments = {QStringLiteral("ZANDOR"), writeBenchGuide(folder.path())};
    environment.findProgram = [](const QString &) { return QString(); };
    TstarterForm form(std::move(environment));
    form.setWindowState(Qt::WindowNoState);
    form.resize(1600, 900);
    form.show();
    QApplication::processEvents();
    // Created after the window is shown and not kept; only its effect on the form is needed.
    new AuthoringSetup(form, platform, notifier);
    // With the student page current, the repaint in each timed run includes the student view.
    form.pages().selectTab(FormPages::Page::Student);
    QApplication::processEvents();

    LookCommands &looks = form.looks();
    TForm2 *dialog = looks.titlesDialog();
    // repaint paints at once rather than queuing a paint, so the time covers showing the new look
    // as well as applying it.
    const auto apply = [&](int) {
        looks.applyTitlesDialog();
        form.repaint();
    };
    // Before each of the 51 runs the dialog is reloaded from the guide's current look, and two
    // texts get the run number. This way each run applies a look that differs from the one before.
    const Timing texts = timeRuns(
        51,
        [&](int run) {
            dialog->load(lookOf(form.currentGuide()), form.currentGuide().rights);
            dialog->findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(QStringLiteral("Rekenen %1").arg(run));
            dialog->findChild<QLineEdit *>(QStringLiteral("Edit4"))->setText(QStringLiteral("Les %1").arg(run));
        },
        apply);
    // The second picture has the same size and colours as the guide's original background.
    // Alternating by run % 2 starts with the first, so each run applies a background that differs
    // from the last one applied.
    const QByteArray backgrounds[] = {
        jpegPicture(QSize(1920, 1080), QColor(200, 40, 40), QColor(250, 250, 120)),
        jpegPicture(QSize(1920, 1080), QColor(30, 90, 200), QColor(200, 240, 160)),
    };
    const Timing background = timeRuns(
        21,
        [&](int run) {
            // The source ignores the place asked for and returns this run's background bytes.
            dialog->setPictureSource([&backgrounds, run](PicturePlace) {
                return std::optional(PlacePicture{std::nullopt, backgrounds[run % 2]});
            });
            dialog->load(lookOf(form.currentGuide()), form.currentGuide().rights);
            // Choosing the picture happens in the untimed preparation; only the apply and repaint
            // are timed.
            dialog->choosePicture(PicturePlace::Background);
        },
        apply);
    std::printf("OK with new texts, 1920x1080 background and three header pictures kept, repainted: "
                "median %.2f ms, fastest %.2f ms (goal < 50)\n",
                texts.median, texts.fastest);
    std::printf("OK with a new 1920x1080 JPEG background, repainted: median %.2f ms, fastest %.2f ms (goal < 50)\n",
                background.median, background.fastest);
    return 0;
}
