// Start-up: the first activation chooses the mode and the first guide.
#include "mainwindow/tstarterform.h"

#include "authoring/buildpage.h"
#include "document/guidefile.h"
#include "document/settings.h"
#include "document/storedname.h"
#include "mainwindow/frontpage.h"
#include "mainwindow/studentview.h"
#include "widgets/guidemodel.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStackedWidget>
#include <QTabBar>
#include <QTreeView>

namespace Lesloper {

namespace {

// Compared with each start-up argument after upper-casing it, so "zandor" also switches to
// authoring mode.
const QString authoringWord = QStringLiteral("ZANDOR");

} // namespace

// Runs on every activation, but only the first does anything; prepareform then runs after the
// mode's own set-up, in author mode a second time since applyAuthorMode already calls it.
void TstarterForm::FormActivate()
{
    if (m_firstActivationDone)
        return;
    starteerstekeer();
    prepareform();
}

void TstarterForm::starteerstekeer()
{
    if (m_firstActivationDone)
        return;
    m_firstActivationDone = true;
    *m_settings = readSettings(settingsFilePath(m_environment.programFolder), m_environment.programFolder);
    // Cleared before the guide is chosen because loadArgumentGuides sets it when an argument is
    // the authoring word.
    m_authoringMode = false;
    menuBar()->setVisible(m_settings->showMainMenu);
    chooseStartGuide();
    if (m_authoringMode) {
        installAuthoring();
        applyAuthorMode();
    } else
        applyStudentMode();
}

void TstarterForm::chooseStartGuide()
{
    // Any argument, even only the authoring word, skips the begin files and the front page.
    if (!m_environment.arguments.isEmpty()) {
        loadArgumentGuides();
        return;
    }
    // Sorted by name, so with begin1.lsr and begin2.lsr in the program folder only begin1.lsr is
    // tried.
    const QStringList starters =
        QDir(m_environment.programFolder).entryList({QStringLiteral("begin*.lsr")}, QDir::Files, QDir::Name);
    std::unique_ptr<tstartplanning> guide;
    // When begin files exist but the first fails to load, no guide is replaced and the front page
    // is not shown either.
    if (!starters.isEmpty() && loadInto(QDir(m_environment.programFolder).filePath(starters.first()), guide))
        replaceGuide(std::move(guide));
    else if (starters.isEmpty())
        showFrontPage();
}

void TstarterForm::loadArgumentGuides()
{
    // Every argument is looked at; the last guide that loads stays. File names keep their letter case on
    // this system, so only the authoring word is compared without case.
    for (const QString &argument : std::as_const(m_environment.arguments)) {
        if (argument.toUpper() == authoringWord) {
            m_authoringMode = true;
            continue;
        }
        // Relative names resolve against the current directory; an empty result skips the
        // argument.
        const QString path = resolveStoredName(argument, QDir::currentPath());
        std::unique_ptr<tstartplanning> guide;
        if (!path.isEmpty() && loadInto(path, guide))
            replaceGuide(std::move(guide));
    }
}

void TstarterForm::showFrontPage()
{
    m_frontPage->setPicture(FrontPage::builtInPicture());
    // Page 1 of this stack is the front page; leaveFrontPage returns to page 0.
    m_notebook5->setCurrentIndex(1);
}

void TstarterForm::leaveFrontPage()
{
    m_notebook5->setCurrentIndex(0);
}

void TstarterForm::applyAuthorMode()
{
    vultreeview(*TreeView1());
    prepareform();
    afsluitenstarter();
    selectTab(0);
}

void TstarterForm::applyStudentMode()
{
    m_tabSet1->hide();
    // Page 1 is the student page, so afsluitenstarter below commits nothing, as it only works on
    // page 0.
    m_notebook1->setCurrentIndex(1);
    vultreeview(*TreeView1());
    // Copies expansion, top row and selection from TreeView1, just filled, into TreeView2.
    rebuildStudentList();
    prepareform();
    m_nieuw1->setVisible(false);
    afsluitenstarter();
    selectTab(1);
    m_studentView->setLayoutLocked(true);
    for (QMenu *menu : {m_authorOptionsMenu, m_pathsMenu, m_layoutMenu, m_checkMenu})
        menu->menuAction()->setVisible(false);
    m_studentOptionsMenu->menuAction()->setVisible(true);
}

void TstarterForm::installAuthoring()
{
    // Installs the authoring part at most once, and not at all when the environment gives no hook.
    if (m_authoringInstalled || !m_environment.installAuthoring)
        return;
    m_authoringInstalled = true;
    m_environment.installAuthoring(*this);
}

int TstarterForm::screenWidth() const
{
    // A width from the environment wins; otherwise the window's screen is measured, giving 0 when
    // it has none.
    if (m_environment.screenWidth)
        return m_environment.screenWidth();
    const QScreen *shown = screen();
    return shown ? shown->geometry().width() : 0;
}

void TstarterForm::selectTab(int index)
{
    if (m_tabSet1->currentIndex() != index)
        m_tabSet1->setCurrentIndex(index);
}

} // namespace Lesloper
