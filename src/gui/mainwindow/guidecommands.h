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
    void Hoofdmenu1Click();
    // Before the whole stack of guides is replaced (New, Open, a recent guide) or the program ends: when any
    // guide on it holds unsaved changes, the author is asked once whether to save them; "Ja" saves each
    // changed guide. False when the guides must stay (the author cancelled, or the work could not be saved).
    bool mayDiscardChanges();
    // The same question for the current guide alone, before it is left or read again from its file.
    bool mayDiscardCurrent();
    // Opens the guide in the file, as Open does after its dialog.
    void openFile(const QString &fileName);
    // Opens a recovery copy as the guide it was taken of, holding its changes (see GuideLifecycle).
    bool openRecovered(const QString &copyPath, const QString &originalPath);
    // Puts the current guide's recovery copy in its place, as the guide holding its changes.
    bool restoreCurrent(const QString &copyPath);
    // Where a file dialog for the current guide starts (RecentGuides::startFolder).
    QString dialogStartFolder() const;

private:
    bool mayDiscardFrom(std::size_t firstLevel);
    // Saving the guide at a level of the stack; false when it was not saved (cancelled or failed).
    bool save(std::size_t level);
    bool saveAs(std::size_t level);
    bool showSaveOutcome(std::size_t level, const GuideFileResult &result);
    // Replaces the guide by what open delivers, and shows it; the guide that was current stays when that fails.
    bool openGuide(const std::function<GuideFileResult()> &open);
    void fillRecentMenu();

    FormParts m_parts;
    GuideDisplay &m_display;
    RecentGuides m_recent;
};

} // namespace Lesloper
