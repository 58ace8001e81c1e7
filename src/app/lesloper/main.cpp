/*
 * Starts the program: sets up the Qt application's name, icon, style, Dutch translations and
 * fallback icon theme, then fills a form environment with the GUI platform, the message-box
 * notifier, the program folder and the arguments, shows the main form and runs the event loop
 * until it ends.
 */
#include "editor/richtexticons.h"
#include "mainwindow/authoringsetup.h"
#include "mainwindow/deferrediconstyle.h"
#include "mainwindow/tstarterform.h"
#include "widgets/dutchtranslations.h"
#include "widgets/guiplatform.h"
#include "widgets/messageboxnotifier.h"
#include "widgets/programicon.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lesloper"));
    QApplication::setWindowIcon(Lesloper::programIcon());
    QApplication::setStyle(new Lesloper::DeferredIconStyle);
    Lesloper::installDutchTranslations();
    Lesloper::useFallbackIconTheme();

    Lesloper::GuiPlatform platform;
    Lesloper::MessageBoxNotifier notifier;
    Lesloper::FormEnvironment environment;
    environment.platform = &platform;
    environment.notifier = &notifier;
    environment.programFolder = QApplication::applicationDirPath();
    // The first argument is the program itself, so only the ones after it reach the form.
    environment.arguments = app.arguments().mid(1);
    // Both lambdas capture platform and notifier by reference; they are locals of main declared
    // before the form, so they outlive it and the event loop.
    environment.showHelp = [&platform](QWidget *owner) { platform.showHelp(owner); };
    environment.installAuthoring = [&platform, &notifier](Lesloper::TstarterForm &form) {
        new Lesloper::AuthoringSetup(form, platform, notifier); // owned by the form
    };

    Lesloper::TstarterForm form(std::move(environment));
    form.show();
    return app.exec();
}
