#include "mainwindow/tstarterform.h"

#include "authoring/buildpage.h"
#include "dialogs/programsearchdialog.h"
#include "document/guidefile.h"
#include "document/settings.h"
#include "launch/commandline.h"
#include "mainwindow/commentview.h"
#include "mainwindow/frontpage.h"
#include "mainwindow/headerpanel.h"
#include "mainwindow/studentview.h"
#include "widgets/guidemodel.h"
#include "widgets/helpwindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QTreeView>
#include <QVBoxLayout>

namespace Lesloper {

namespace {

const QString guideFilter = QStringLiteral("Lesloperbestand(*.LSR) (*.LSR *.lsr)");

QString askGuideToOpen(QWidget *parent, const QString &folder)
{
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Open"), folder, guideFilter);
}

QString askGuideToSave(QWidget *parent, const QString &preset)
{
    QFileDialog dialog(parent, QStringLiteral("Bewaar als"), preset, guideFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("LSR"));
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace

TstarterForm::TstarterForm(FormEnvironment environment, QWidget *parent)
    : QMainWindow(parent), m_environment(std::move(environment)), m_platform(*m_environment.platform),
      m_notifier(*m_environment.notifier), m_settings(std::make_unique<InstallationSettings>()),
      m_launchFlags(std::make_unique<FirstLaunchFlags>()), m_model(new GuideModel(this))
{
    setObjectName(QStringLiteral("TstarterForm"));
    if (!m_environment.chooseGuideToOpen)
        m_environment.chooseGuideToOpen = askGuideToOpen;
    if (!m_environment.chooseGuideToSave)
        m_environment.chooseGuideToSave = askGuideToSave;
    if (!m_environment.showHelp)
        m_environment.showHelp = [](QWidget *owner) { HelpWindow::showContents(owner); };
    if (!m_environment.findProgram)
        m_environment.findProgram = interactiveProgramFinder(this);
    m_scrollBarWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    setupPages();
    setupActions();
    setupMenus();
    connectSignals();
    // The comment column and gap of the new guide start at the student view's own starting widths.
    replaceGuide(defaultNewGuide());
    m_notebook1->setCurrentIndex(0);
    m_notebook5->setCurrentIndex(0);
    setWindowState(Qt::WindowMaximized);
}

TstarterForm::~TstarterForm()
{
    // The views must let go of the model's items before the guides are freed.
    m_model->setGuide(nullptr);
}

void TstarterForm::setupPages()
{
    m_notebook5 = new QStackedWidget(this);
    m_notebook5->setObjectName(QStringLiteral("Notebook5"));
    m_frontPage = new FrontPage;
    m_notebook5->addWidget(setupNormalPage());
    m_notebook5->addWidget(m_frontPage);
    setCentralWidget(m_notebook5);
}

QWidget *TstarterForm::setupNormalPage()
{
    auto *page = new QWidget;
    auto *panel6 = new QWidget(page);
    panel6->setObjectName(QStringLiteral("Panel6"));
    panel6->setFixedHeight(129);
    m_header = new HeaderPanel(panel6);
    auto *headerLayout = new QVBoxLayout(panel6);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->addWidget(m_header);

    m_notebook1 = new QStackedWidget(page);
    m_notebook1->setObjectName(QStringLiteral("Notebook1"));
    m_buildPage = new BuildPage;
    m_studentView = new StudentView;
    m_notebook1->addWidget(m_buildPage);
    m_notebook1->addWidget(m_studentView);
    m_buildPage->treeView()->setModel(m_model);
    m_studentView->treeView()->setModel(m_model);

    m_tabSet1 = new QTabBar(page);
    m_tabSet1->setObjectName(QStringLiteral("TabSet1"));
    m_tabSet1->addTab(QStringLiteral("Maakomgeving"));
    m_tabSet1->addTab(QStringLiteral("Testomgeving en Lay-out"));
    m_tabSet1->setShape(QTabBar::RoundedSouth);

    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(panel6);
    layout->addWidget(m_notebook1, 1);
    layout->addWidget(m_tabSet1);
    return page;
}

QAction *TstarterForm::addCommand(QMenu *menu, const QString &text, const QString &objectName)
{
    QAction *action = menu->addAction(text);
    action->setObjectName(objectName);
    return action;
}

void TstarterForm::setupActions()
{
    m_fileMenu = menuBar()->addMenu(QStringLiteral("&Bestand"));
    m_nieuw1 = addCommand(m_fileMenu, QStringLiteral("Nieuw"), QStringLiteral("Nieuw1"));
    m_open1 = addCommand(m_fileMenu, QStringLiteral("Open"), QStringLiteral("Open1"));
    // Saving is reached through the zip command, which checks the files first.
    m_bewaar1 = addCommand(m_fileMenu, QStringLiteral("Bewaar"), QStringLiteral("Bewaar1"));
    m_bewaarals1 = addCommand(m_fileMenu, QStringLiteral("Bewaar als"), QStringLiteral("Bewaarals1"));
    m_bewaar1->setVisible(false);
    m_bewaarals1->setVisible(false);
    m_fileMenu->addSeparator();
    m_hoofdmenu1 = addCommand(m_fileMenu, QStringLiteral("Sluiten"), QStringLiteral("Hoofdmenu1"));
}

QAction *TstarterForm::addLaterCommand(QMenu *menu, const QString &text, const QString &objectName)
{
    // Commands that other parts of the program provide start disabled; their owner finds the entry with
    // action() by object name, connects and enables it.
    QAction *entry = addCommand(menu, text, objectName);
    entry->setEnabled(false);
    return entry;
}

void TstarterForm::setupMenus()
{
    setupAuthorOptionsMenu();
    m_pathsMenu = menuBar()->addMenu(QStringLiteral("&Paden"));
    addLaterCommand(m_pathsMenu, QStringLiteral("Relatieve paden"), QStringLiteral("Relatievepaden1"));
    addLaterCommand(m_pathsMenu, QStringLiteral("Plek Basissoftware"), QStringLiteral("PlekBasissoftware1"));
    m_layoutMenu = menuBar()->addMenu(QStringLiteral("&Vormgeving"));
    m_plek1 = addLaterCommand(m_layoutMenu, QStringLiteral("Titels en vormgeving"), QStringLiteral("Plek1"));
    connect(addCommand(m_layoutMenu, QStringLiteral("Reset posities"), QStringLiteral("Origineleposities1")),
            &QAction::triggered, this, &TstarterForm::Origineleposities1Click);
    m_checkMenu = menuBar()->addMenu(QStringLiteral("&Controle"));
    addLaterCommand(m_checkMenu, QStringLiteral("Test files"), QStringLiteral("Test1"));
    setupStudentMenu();

    QMenu *help = menuBar()->addMenu(QStringLiteral("&Help"));
    connect(addCommand(help, QStringLiteral("Help"), QStringLiteral("Help2")), &QAction::triggered, this,
            &TstarterForm::Help2Click);
    connect(addCommand(help, QStringLiteral("Info"), QStringLiteral("Info1")), &QAction::triggered, this,
            &TstarterForm::Info1Click);
}

void TstarterForm::setupAuthorOptionsMenu()
{
    m_authorOptionsMenu = menuBar()->addMenu(QStringLiteral("&Opties"));
    m_authorOptionsMenu->menuAction()->setObjectName(QStringLiteral("Plekprogrammas1"));
    const std::pair<const char *, const char *> commands[] = {
        {"Zipbestand maken", "Zipbestandmaken1"},
        {"Update", "Updates1"},
        {"Snelkoppeling maken", "Snelkoppelingmaken1"},
        {"Overzicht maken", "Overzichtmaken"},
        {"Kopieer vanaf andere lesloper", "Kopieer1"},
        {"Aanpassen font en achtergrond", "Aanpassenfont1"},
        {"Zet bestanden Read-only", "Readonly1"},
        {"Zet bestanden niet read only", "Readonly2"},
        {"Einddatum", "Einddatum1"},
        {"Update adres", "Updateadres1"},
        {"Menu lesloper tonen", "Menulesloper1"},
        {"RVF Tekstverwerker", "Tekstopdracht1"},
    };
    for (const auto &[text, name] : commands)
        addLaterCommand(m_authorOptionsMenu, QString::fromUtf8(text), QLatin1String(name));
    // The logbook is kept in the guide but never shown.
    m_logboek1 = addCommand(m_authorOptionsMenu, QStringLiteral("Logboek"), QStringLiteral("Logboek1"));
    m_logboek1->setCheckable(true);
    m_logboek1->setVisible(false);
    addCommand(m_authorOptionsMenu, QStringLiteral("Printen logboek"), QStringLiteral("Printenlogboek1"))
        ->setVisible(false);
}

void TstarterForm::setupStudentMenu()
{
    m_studentOptionsMenu = menuBar()->addMenu(QStringLiteral("&Opties"));
    m_studentOptionsMenu->menuAction()->setObjectName(QStringLiteral("Opties1"));
    m_studentOptionsMenu->menuAction()->setVisible(false);
    connect(m_studentOptionsMenu, &QMenu::aboutToShow, this, &TstarterForm::installAuthoring);
    for (const auto &[text, name] :
         {std::pair{QStringLiteral("Plek basis programma's "), QStringLiteral("Plekbasis1")},
          std::pair{QStringLiteral("Test"), QStringLiteral("Test2")},
          std::pair{QStringLiteral("Controleer updates"), QStringLiteral("Updates2")},
          std::pair{QStringLiteral("Snelkoppeling maken"), QStringLiteral("Snelkoppelingmaken2")}})
        addLaterCommand(m_studentOptionsMenu, text, name);
    m_logboek2 = addCommand(m_studentOptionsMenu, QStringLiteral("Logboek"), QStringLiteral("Logboek2"));
    m_logboek2->setCheckable(true);
    m_logboek2->setVisible(false);
}

void TstarterForm::connectSignals()
{
    connect(m_nieuw1, &QAction::triggered, this, &TstarterForm::Nieuw1Click);
    connect(m_open1, &QAction::triggered, this, &TstarterForm::Open1Click);
    connect(m_bewaar1, &QAction::triggered, this, &TstarterForm::Bewaar1Click);
    connect(m_bewaarals1, &QAction::triggered, this, &TstarterForm::Bewaarals1Click);
    connect(m_hoofdmenu1, &QAction::triggered, this, &TstarterForm::Hoofdmenu1Click);
    connect(m_tabSet1, &QTabBar::currentChanged, this, &TstarterForm::TabSet1Change);
    QTreeView *list = m_studentView->treeView();
    connect(list->selectionModel(), &QItemSelectionModel::currentChanged, this, &TstarterForm::studentSelectionChanged);
    connect(list, &QTreeView::clicked, this, &TstarterForm::fitListBackground);
    connect(list, &QTreeView::expanded, this, &TstarterForm::fitListBackground);
    connect(list, &QTreeView::collapsed, this, &TstarterForm::fitListBackground);
    list->installEventFilter(this);
    list->viewport()->installEventFilter(this);
    connect(m_studentView->commentView(), &CommentView::jump, this, &TstarterForm::Richedit5Jump);
}

QTreeView *TstarterForm::TreeView1() const
{
    return m_buildPage->treeView();
}

QTreeView *TstarterForm::TreeView2() const
{
    return m_studentView->treeView();
}

QAction *TstarterForm::action(const QString &objectName) const
{
    return findChild<QAction *>(objectName);
}

void TstarterForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    FormActivate();
}

void TstarterForm::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    m_frontPage->setReferenceWidth(width());
    FormResize();
}

void TstarterForm::closeEvent(QCloseEvent *event)
{
    if (!m_guides.isLinked()) {
        event->accept();
        return;
    }
    event->ignore();
    returnFromLinkedGuide();
}

} // namespace Lesloper
