#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace Lesloper {

class Notifier;
class Platform;
class TstarterForm;

// What the main window needs from outside; tests pass fakes.
struct FormEnvironment
{
    Platform *platform = nullptr;
    Notifier *notifier = nullptr;
    QString programFolder; // where "begin*.lsr" and the settings file are looked for
    QStringList arguments; // the command line without the program's name
    // The file dialogs of Open and Save as; an empty answer is a cancel.
    std::function<QString(QWidget *parent, const QString &folder)> chooseGuideToOpen;
    std::function<QString(QWidget *parent, const QString &preset)> chooseGuideToSave;
    // Looks for a companion program that an opened guide needs and that is not where the settings say.
    std::function<QString(const QString &name)> findProgram;
    // Opens the program's help on its contents.
    std::function<void(QWidget *owner)> showHelp;
    // Puts the authoring environment into the window. It is costly to build, so it is called once and only
    // when needed: at first activation in author mode, or when the student first opens the options menu,
    // whose "Plek basis programma's" it serves.
    std::function<void(TstarterForm &form)> installAuthoring;
    // The user's own settings (recent guides); the program's place in the user's configuration when empty.
    QString userSettingsFile;
    // The width of the screen the window starts on; the desktop's when unset.
    std::function<int()> screenWidth;
};

} // namespace Lesloper
