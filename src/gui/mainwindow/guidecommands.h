#pragma once

#include "lifecycle/recentguides.h"
#include "mainwindow/formparts.h"

#include <QObject>

#include <functional>

namespace Lesloper {

class GuideDisplay;
struct GuideFileResult;

// The commands of the "Bestand" menu: a new guide, open, save, save as and close. The lifecycle does the
// file work; these choose the files, commit what is on screen first and show the outcome.
class GuideCommands : public QObject
{
    Q_OBJECT

public:
    GuideCommands(const FormParts &parts, GuideDisplay &display, QObject *parent = nullptr);

    void Nieuw1Click();
    void Open1Click();
    void Bewaar1Click();
    void Bewaarals1Click();
    void planningbewaren();
    void Hoofdmenu1Click();
    // Before the guide is closed or replaced: when it holds unsaved changes, the author is asked whether to
    // save them. False when the guide must stay (the author cancelled, or the work could not be saved).
    bool mayDiscardChanges();
    // Opens the guide in the file, as Open does after its dialog.
    void openFile(const QString &fileName);
    // Opens a recovery copy as the guide it was taken of, holding its changes (see GuideLifecycle).
    bool openRecovered(const QString &copyPath, const QString &originalPath);

private:
    // Replaces the guide by what open delivers, and shows it; the guide that was current stays when that fails.
    bool openGuide(const std::function<GuideFileResult()> &open);
    void showOpenedGuide();
    void showSaveOutcome(const GuideFileResult &result);
    void fillRecentMenu();

    FormParts m_parts;
    GuideDisplay &m_display;
    RecentGuides m_recent;
};

} // namespace Lesloper
