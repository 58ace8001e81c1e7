/*
 * Runs the main window's one-time start-up. FormActivate calls starteerstekeer, which reads the
 * installation settings into the shared session, picks the first guide and then sets the window up
 * for author or student mode. The first guide comes from the command-line arguments, else from the
 * first begin*.lsr in the program folder, else the front page is shown. The mode is only known
 * once the arguments have been read, so chooseStartGuide must run before the mode branch.
 * Installing the authoring environment is guarded so it happens at most once, whether it is
 * reached through author mode or by opening the options menu.
 */
#include "mainwindow/formstartup.h"

#include "document/storedname.h"
#include "lifecycle/guidelifecycle.h"
#include "mainwindow/fileerror.h"
#include "mainwindow/formenvironment.h"
#include "mainwindow/formpages.h"
#include "mainwindow/formsession.h"
#include "mainwindow/guidedisplay.h"
#include "mainwindow/mainmenus.h"
#include "studentview/studentview.h"

#include <QAction>
#include <QDir>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>

namespace Lesloper {

namespace {

const QString authoringWord = QStringLiteral("ZANDOR");

} // namespace

FormStartUp::FormStartUp(TstarterForm &form, const FormParts &parts, GuideDisplay &display, QObject *parent)
    : QObject(parent), m_form(form), m_parts(parts), m_display(display)
{
    // Opening the Opties1 menu installs the authoring environment on demand, in student mode too;
    // the guard in installAuthoring makes later openings do nothing.
    connect(m_parts.menus.action(MainAction::Opties1)->menu(), &QMenu::aboutToShow, this,
            &FormStartUp::installAuthoring);
}

void FormStartUp::FormActivate()
{
    // starteerstekeer sets the flag, so only the first activation gets the refresh below; every
    // later activation returns here.
    if (m_firstActivationDone)
        return;
    starteerstekeer();
    // The mode's menus and locked splitters were settled after the first guide was shown, and they change the
    // window's layout: the refresh measures the header and the list's background strip again for it.
    m_display.prepareform();
}

void FormStartUp::starteerstekeer()
{
    if (m_firstActivationDone)
        return;
    m_firstActivationDone = true;
    const QString &programFolder = m_parts.environment.programFolder;
    m_parts.session.settings = readSettings(settingsFilePath(programFolder), programFolder);
    // Reset before the arguments are read, so only the authoring word among them can turn author
    // mode on.
    m_parts.session.authoringMode = false;
    m_parts.window.menuBar()->setVisible(m_parts.session.settings.showMainMenu);
    chooseStartGuide();
    if (m_parts.session.authoringMode) {
        installAuthoring();
        applyAuthorMode();
    } else {
        applyStudentMode();
    }
}

void FormStartUp::chooseStartGuide()
{
    // Any argument at all skips the begin*.lsr search, even when the authoring word is the only
    // one and no guide gets opened.
    if (!m_parts.environment.arguments.isEmpty()) {
        loadArgumentGuides();
        return;
    }
    const QDir programFolder(m_parts.environment.programFolder);
    // Sorted by name character by character, so of "begin2.lsr" and "begin10.lsr" the first taken
    // is "begin10.lsr".
    const QStringList starters = programFolder.entryList({QStringLiteral("begin*.lsr")}, QDir::Files, QDir::Name);
    if (starters.isEmpty())
        m_parts.pages.showFrontPage();
    else
        reportIfFailed(m_parts.lifecycle.open(programFolder.filePath(starters.first())));
}

void FormStartUp::loadArgumentGuides()
{
    // Every argument is looked at; the last guide that loads stays. File names keep their letter case on
    // this system, so only the authoring word is compared without case.
    for (const QString &argument : std::as_const(m_parts.environment.arguments)) {
        if (argument.toUpper() == authoringWord) {
            m_parts.session.authoringMode = true;
            continue;
        }
        // Other arguments are resolved against the current directory; an empty result skips the
        // argument without a message.
        const QString path = resolveStoredName(argument, QDir::currentPath());
        if (!path.isEmpty())
            reportIfFailed(m_parts.lifecycle.open(path));
    }
}

void FormStartUp::applyAuthorMode()
{
    m_parts.menus.showAuthorMenus();
    m_display.showCurrentGuide(GuideShown::Started);
    m_display.afsluitenstarter();
    m_parts.pages.selectTab(FormPages::Page::Build);
}

void FormStartUp::applyStudentMode()
{
    // With the tab bar hidden, the student has no tab to reach the build page through.
    m_parts.pages.tabBar()->hide();
    m_parts.pages.showPage(FormPages::Page::Student);
    m_display.showCurrentGuide(GuideShown::Started);
    m_display.afsluitenstarter();
    m_parts.pages.selectTab(FormPages::Page::Student);
    m_parts.pages.studentView()->setLayoutLocked(true);
    m_parts.menus.showStudentMenus();
}

void FormStartUp::installAuthoring()
{
    // Also returns when the environment's installAuthoring is empty, and then the flag stays
    // unset.
    if (m_authoringInstalled || !m_parts.environment.installAuthoring)
        return;
    m_authoringInstalled = true;
    m_parts.environment.installAuthoring(m_form);
}

} // namespace Lesloper
