#pragma once

#include "mainwindow/mainaction.h"

#include <array>
#include <cstddef>

class QAction;
class QMenu;
class QMenuBar;
class QString;

namespace Lesloper {

// The main window's menu bar with every menu and entry, each found by its MainAction. Entries of commands
// that other parts of the program provide start disabled; their owner connects and enables them.
class MainMenus
{
public:
    explicit MainMenus(QMenuBar &bar);

    // Never null: every MainAction gets its entry when the menus are made.
    QAction *action(MainAction id) const { return m_actions[std::size_t(id)]; }

    // Students keep "Bestand" without "Nieuw", their own "Opties" and "Help".
    void showStudentMenus();
    // Authors also see "Bewaar" and "Bewaar als...".
    void showAuthorMenus();
    // "Recente leslopers" in "Bestand"; its owner fills it.
    QMenu *recentMenu() const { return m_recentMenu; }
    // A menu of its own right after "Bestand", as desktop programs place "Bewerken".
    QMenu *addMenuAfterFile(const QString &title);
    void setLogbookTicks(bool on);
    bool isLogbookTicked() const;

private:
    void setupFileMenu();
    void setupAuthorOptionsMenu();
    void setupLayoutMenus();
    void setupStudentOptionsMenu();
    void setupHelpMenu();
    QAction *addCommand(QMenu *menu, const QString &text, MainAction id);
    QAction *addLaterCommand(QMenu *menu, const QString &text, MainAction id);
    QAction *addHiddenLogbook(QMenu *menu, MainAction id);
    void name(QAction *action, MainAction id);

    QMenuBar &m_bar;
    std::array<QAction *, std::size_t(MainAction::Count)> m_actions{};
    QMenu *m_pathsMenu = nullptr;
    QMenu *m_layoutMenu = nullptr;
    QMenu *m_checkMenu = nullptr;
    QMenu *m_recentMenu = nullptr;
};

} // namespace Lesloper
