/*
 * Builds the main window. Any hook the environment leaves empty gets an interactive default, one
 * GuideModel goes to both tree views, and the window starts on the build page with a new guide.
 * The model follows the lifecycle's signals: it drops its guide on aboutToChange and takes the
 * current one after replaced, entered or left. Help, info and the computer check each call the
 * display's afsluitenstarter before opening their window. Closing the window in a linked guide is
 * turned into a step back.
 */
#include "mainwindow/tstarterform.h"

#include "dialogs/aboutbox.h"
#include "dialogs/computercheckdialog.h"
#include "dialogs/programsearchdialog.h"
#include "lifecycle/guidelifecycle.h"
#include "mainwindow/formpages.h"
#include "mainwindow/formstartup.h"
#include "mainwindow/guidecommands.h"
#include "mainwindow/guidedisplay.h"
#include "mainwindow/itemlauncher.h"
#include "mainwindow/lookcommands.h"
#include "mainwindow/mainmenus.h"
#include "mainwindow/studentlistinput.h"
#include "platform/computerprobe.h"
#include "readiness/readiness.h"
#include "studentview/frontpage.h"
#include "widgets/guidemodel.h"
#include "widgets/helpwindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTreeView>

namespace Lesloper {

namespace {

// Both letter cases are listed, so lowercase and uppercase names both show in the dialog.
const QString guideFilter = QStringLiteral("Lesloperbestand(*.LSR) (*.LSR *.lsr)");

QString askGuideToOpen(QWidget *parent, const QString &folder)
{
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Open"), folder, guideFilter);
}

QString askGuideToSave(QWidget *parent, const QString &preset)
{
    QFileDialog dialog(parent, QStringLiteral("Bewaar als"), preset, guideFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Added only to a name typed without an extension, in the letter case file names have here.
    dialog.setDefaultSuffix(QStringLiteral("lsr"));
    // An empty string means the user cancelled, the same result getOpenFileName gives.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace

TstarterForm::TstarterForm(FormEnvironment environment, QWidget *parent)
    : QMainWindow(parent), m_environment(std::move(environment)),
      m_lifecycle(std::make_unique<GuideLifecycle>(*m_environment.notifier, m_session.settings)),
      m_model(new GuideModel(this)), m_pages(new FormPages(this))
{
    setObjectName(QStringLiteral("TstarterForm"));
    // A hook the caller has already set is kept; only empty ones get the default.
    if (!m_environment.chooseGuideToOpen)
        m_environment.chooseGuideToOpen = askGuideToOpen;
    if (!m_environment.chooseGuideToSave)
        m_environment.chooseGuideToSave = askGuideToSave;
    if (!m_environment.showHelp)
        m_environment.showHelp = [](QWidget *owner) { HelpWindow::showContents(owner); };
    if (!m_environment.findProgram)
        m_environment.findProgram = interactiveProgramFinder(this);
    setCentralWidget(m_pages);
    m_pages->TreeView1()->setModel(m_model);
    m_pages->TreeView2()->setModel(m_model);
    m_menus = std::make_unique<MainMenus>(*menuBar());
    // Needs the menus from the line above, and runs before startNew so that any signal startNew
    // sends already reaches the model.
    setupParts();
    // The comment column and gap of the new guide start at the student view's own starting widths.
    m_lifecycle->startNew(defaultCommentColumnWidth, defaultGapColumnWidth);
    m_pages->showPage(FormPages::Page::Build);
    m_pages->leaveFrontPage();
    setWindowState(Qt::WindowMaximized);
}

TstarterForm::~TstarterForm()
{
    // The views must let go of the model's items before the guides are freed.
    m_model->setGuide(nullptr);
}

void TstarterForm::setupParts()
{
    // The model shows whichever guide is current; it lets go of the old one before that is freed.
    connect(m_lifecycle.get(), &GuideLifecycle::aboutToChange, m_model, [this] { m_model->setGuide(nullptr); });
    // The model is connected to all three signals, so every way a guide becomes current ends with
    // the model showing it.
    for (const auto changed : {&GuideLifecycle::replaced, &GuideLifecycle::entered, &GuideLifecycle::left})
        connect(m_lifecycle.get(), changed, m_model, [this] { m_model->setGuide(&m_lifecycle->current()); });

    const FormParts parts{*this, m_environment, m_session, *m_lifecycle, *m_model, *m_pages, *m_menus};
    m_display = std::make_unique<GuideDisplay>(parts);
    // The lambda reads m_display only when it is called, after the line above has created it.
    m_lifecycle->setLayoutCapture([this](tstartplanning &guide) { m_display->captureLayout(guide); });
    // Each part is given only the parts created before it, so this order must be kept.
    m_commands = std::make_unique<GuideCommands>(parts, *m_display);
    m_launcher = std::make_unique<ItemLauncher>(parts, *m_display, *m_commands);
    m_studentInput = std::make_unique<StudentListInput>(parts, *m_launcher);
    m_looks = std::make_unique<LookCommands>(parts, *m_display);
    m_startUp = std::make_unique<FormStartUp>(*this, parts, *m_display);
    connect(action(MainAction::Help2), &QAction::triggered, this, &TstarterForm::Help2Click);
    connect(action(MainAction::Info1), &QAction::triggered, this, &TstarterForm::Info1Click);
    connect(action(MainAction::Computercontrole1), &QAction::triggered, this, &TstarterForm::Computercontrole1Click);
}

tstartplanning &TstarterForm::currentGuide() const
{
    return m_lifecycle->current();
}

int TstarterForm::screenWidth() const
{
    // A screenWidth hook in the environment takes precedence over the real screen; with neither,
    // the width is 0.
    if (m_environment.screenWidth)
        return m_environment.screenWidth();
    const QScreen *shown = screen();
    return shown ? shown->geometry().width() : 0;
}

QAction *TstarterForm::action(MainAction id) const
{
    return m_menus->action(id);
}

void TstarterForm::Help2Click()
{
    m_display->afsluitenstarter();
    m_environment.showHelp(this);
}

void TstarterForm::Info1Click()
{
    m_display->afsluitenstarter();
    TAboutBox about(this);
    about.exec();
}

void TstarterForm::Computercontrole1Click()
{
    m_display->afsluitenstarter();
    const InstallationSettings &installation = settings();
    ReadinessInput input{
        {}, {}, installation, settingsFilePath(installation.programFolder), {installation.defaultStoreRelative}};
    // The empty guide of a program just started is no guide to check.
    const tstartplanning &guide = currentGuide();
    // A guide is checked when it has a file path or at least one top-level item, so a guide that
    // was never saved but has items is checked too.
    if (!guide.filePath.isEmpty() || !guide.root->children.empty())
        input.guides += &guide;
    // The wait cursor covers only the probe and is restored before the dialog opens.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    LinuxComputerProbe probe;
    ReadinessReport report = checkReadiness(input, probe, *m_environment.notifier);
    QGuiApplication::restoreOverrideCursor();
    ComputerCheckDialog dialog(std::move(report), this);
    dialog.exec();
}

void TstarterForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    m_startUp->FormActivate();
}

void TstarterForm::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // The front page gets the new width before FormResize works out the layout.
    m_pages->frontPage()->setReferenceWidth(width());
    m_display->FormResize();
}

void TstarterForm::closeEvent(QCloseEvent *event)
{
    if (!m_lifecycle->guides().isLinked()) {
        // In a top-level guide the window closes only if mayDiscardChanges allows it.
        event->setAccepted(m_commands->mayDiscardChanges());
        return;
    }
    // In a linked guide the window stays open, and the close request leads back to the guide that
    // linked here.
    event->ignore();
    m_launcher->returnFromLinkedGuide();
}

} // namespace Lesloper
