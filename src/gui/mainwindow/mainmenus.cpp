/*
 * Builds the main window's menu bar in the order Bestand, the author's Opties, Paden, Vormgeving,
 * Controle, the student's Opties and Help, and records each entry under its MainAction through
 * name(). Commands that other parts provide are added disabled, for their owner to enable. The
 * save entries and the student's Opties start hidden. showStudentMenus and showAuthorMenus then
 * set what each mode sees, and setLogbookTicks keeps the two hidden logbook ticks equal.
 */
#include "mainwindow/mainmenus.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <utility>

namespace Lesloper {

MainMenus::MainMenus(QMenuBar &bar) : m_bar(bar)
{
    setupFileMenu();
    setupAuthorOptionsMenu();
    setupLayoutMenus();
    setupStudentOptionsMenu();
    setupHelpMenu();
    // In debug builds this stops on the first MainAction that no setup function registered, which
    // is what lets action() skip a null check.
    for (std::size_t id = 0; id < m_actions.size(); ++id)
        Q_ASSERT_X(m_actions[id], "MainMenus",
                   qPrintable(actionObjectName(MainAction(id)) + QStringLiteral(" has no entry")));
}

void MainMenus::setupFileMenu()
{
    QMenu *file = m_bar.addMenu(QStringLiteral("&Bestand"));
    addCommand(file, QStringLiteral("Nieuw"), MainAction::Nieuw1)->setShortcut(QKeySequence::New);
    QAction *open = addCommand(file, QStringLiteral("Open"), MainAction::Open1);
    open->setShortcut(QKeySequence::Open);
    // The recent-guides submenu has no MainAction; its owner reaches it through recentMenu().
    m_recentMenu = file->addMenu(QStringLiteral("Recente leslopers"));
    m_recentMenu->setObjectName(QStringLiteral("Recenteleslopers1"));
    m_recentMenu->setToolTipsVisible(true);
    // A recent guide is opened as "Open" opens one, so it is offered exactly where "Open" is (not inside a
    // linked guide).
    QObject::connect(open, &QAction::changed, m_recentMenu,
                     [open, recent = m_recentMenu] { recent->menuAction()->setEnabled(open->isEnabled()); });
    // Students never save; authors find saving where every program has it (showAuthorMenus).
    QAction *save = addCommand(file, QStringLiteral("Bewaar"), MainAction::Bewaar1);
    save->setShortcut(QKeySequence::Save);
    save->setVisible(false);
    QAction *saveAs = addCommand(file, QStringLiteral("Bewaar als..."), MainAction::Bewaarals1);
    // A fixed key chord rather than a standard key, so it is always Ctrl+Shift+S.
    saveAs->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    saveAs->setVisible(false);
    file->addSeparator();
    addCommand(file, QStringLiteral("Sluiten"), MainAction::Hoofdmenu1)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
}

void MainMenus::setupAuthorOptionsMenu()
{
    QMenu *options = m_bar.addMenu(QStringLiteral("&Opties"));
    // The menu's own title entry is registered as Plekprogrammas1, so showStudentMenus can hide
    // the whole author menu through action().
    name(options->menuAction(), MainAction::Plekprogrammas1);
    const std::pair<const char *, MainAction> commands[] = {
        {"Zipbestand maken", MainAction::Zipbestandmaken1},
        {"Update", MainAction::Updates1},
        {"Snelkoppeling maken", MainAction::Snelkoppelingmaken1},
        {"Overzicht maken", MainAction::Overzichtmaken},
        {"Exporteren naar web...", MainAction::Exporterennaarweb1},
        {"Kopieer vanaf andere lesloper", MainAction::Kopieer1},
        {"Aanpassen font en achtergrond", MainAction::Aanpassenfont1},
        {"Zet bestanden Read-only", MainAction::Readonly1},
        {"Zet bestanden niet read only", MainAction::Readonly2},
        {"Einddatum", MainAction::Einddatum1},
        {"Update adres", MainAction::Updateadres1},
        {"Menu lesloper tonen", MainAction::Menulesloper1},
        {"RVF Tekstverwerker", MainAction::Tekstopdracht1},
    };
    // Every one of these starts disabled until the part that implements it enables it.
    for (const auto &[text, id] : commands)
        addLaterCommand(options, QString::fromUtf8(text), id);
    addHiddenLogbook(options, MainAction::Logboek1);
    // Hidden like the logbook entry, but left enabled and not checkable.
    addCommand(options, QStringLiteral("Printen logboek"), MainAction::Printenlogboek1)->setVisible(false);
}

void MainMenus::setupLayoutMenus()
{
    // Kept in members because showStudentMenus hides these three menus, and their titles have no
    // MainAction of their own.
    m_pathsMenu = m_bar.addMenu(QStringLiteral("&Paden"));
    addLaterCommand(m_pathsMenu, QStringLiteral("Relatieve paden"), MainAction::Relatievepaden1);
    addLaterCommand(m_pathsMenu, QStringLiteral("Bestanden verzamelen"), MainAction::Bestandenverzamelen1);
    addLaterCommand(m_pathsMenu, QStringLiteral("Plek Basissoftware"), MainAction::PlekBasissoftware1);
    m_layoutMenu = m_bar.addMenu(QStringLiteral("&Vormgeving"));
    addLaterCommand(m_layoutMenu, QStringLiteral("Titels en vormgeving"), MainAction::Plek1);
    // Unlike the entry above it, "Reset posities" is enabled from the start.
    addCommand(m_layoutMenu, QStringLiteral("Reset posities"), MainAction::Origineleposities1);
    m_checkMenu = m_bar.addMenu(QStringLiteral("&Controle"));
    addLaterCommand(m_checkMenu, QStringLiteral("Test files"), MainAction::Test1);
}

void MainMenus::setupStudentOptionsMenu()
{
    QMenu *options = m_bar.addMenu(QStringLiteral("&Opties"));
    name(options->menuAction(), MainAction::Opties1);
    // Hidden until showStudentMenus shows it; showAuthorMenus never touches it, so authors keep it
    // hidden.
    options->menuAction()->setVisible(false);
    for (const auto &[text, id] : {std::pair{QStringLiteral("Plek basis programma's "), MainAction::Plekbasis1},
                                   std::pair{QStringLiteral("Test"), MainAction::Test2},
                                   std::pair{QStringLiteral("Controleer updates"), MainAction::Updates2},
                                   std::pair{QStringLiteral("Snelkoppeling maken"), MainAction::Snelkoppelingmaken2}})
        addLaterCommand(options, text, id);
    addHiddenLogbook(options, MainAction::Logboek2);
}

void MainMenus::setupHelpMenu()
{
    QMenu *help = m_bar.addMenu(QStringLiteral("&Help"));
    addCommand(help, QStringLiteral("Help"), MainAction::Help2)->setShortcut(QKeySequence::HelpContents);
    addCommand(help, QStringLiteral("Controle van deze computer"), MainAction::Computercontrole1);
    addCommand(help, QStringLiteral("Info"), MainAction::Info1);
}

QAction *MainMenus::addCommand(QMenu *menu, const QString &text, MainAction id)
{
    QAction *entry = menu->addAction(text);
    name(entry, id);
    return entry;
}

QAction *MainMenus::addLaterCommand(QMenu *menu, const QString &text, MainAction id)
{
    QAction *entry = addCommand(menu, text, id);
    // Disabled only: the entry is named and registered like any other, so its owner finds it by
    // MainAction.
    entry->setEnabled(false);
    return entry;
}

QAction *MainMenus::addHiddenLogbook(QMenu *menu, MainAction id)
{
    // The logbook is kept in the guide but never shown.
    QAction *entry = addCommand(menu, QStringLiteral("Logboek"), id);
    // Checkable so the entry can carry the logbook setting as its tick even though nobody sees it.
    entry->setCheckable(true);
    entry->setVisible(false);
    return entry;
}

void MainMenus::name(QAction *action, MainAction id)
{
    action->setObjectName(actionObjectName(id));
    m_actions[std::size_t(id)] = action;
}

void MainMenus::showStudentMenus()
{
    action(MainAction::Nieuw1)->setVisible(false);
    // Hiding a menu's menuAction removes that menu's title from the bar, together with everything
    // in it.
    for (QAction *menu : {action(MainAction::Plekprogrammas1), m_pathsMenu->menuAction(), m_layoutMenu->menuAction(),
                          m_checkMenu->menuAction()})
        menu->setVisible(false);
    action(MainAction::Opties1)->setVisible(true);
}

void MainMenus::showAuthorMenus()
{
    // Changes nothing else, so the author keeps the full bar as it was built.
    action(MainAction::Bewaar1)->setVisible(true);
    action(MainAction::Bewaarals1)->setVisible(true);
}

QMenu *MainMenus::addMenuAfterFile(const QString &title)
{
    auto *menu = new QMenu(title, &m_bar);
    const QList<QAction *> menus = m_bar.actions();
    // value(1) is the entry after Bestand. With fewer than two menus it gives null, and insertMenu
    // then appends the menu at the end.
    m_bar.insertMenu(menus.value(1), menu);
    return menu;
}

void MainMenus::setLogbookTicks(bool on)
{
    // Both are set together, so the author's and the student's menus always agree.
    action(MainAction::Logboek1)->setChecked(on);
    action(MainAction::Logboek2)->setChecked(on);
}

bool MainMenus::isLogbookTicked() const
{
    // Reading one entry is enough: both are hidden, so the user cannot tick one alone, and
    // setLogbookTicks always sets both.
    return action(MainAction::Logboek1)->isChecked();
}

} // namespace Lesloper
