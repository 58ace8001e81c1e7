/*
 * Wires the authoring side of the main window: the item editor panel on the build page, the tree
 * editor with its buttons, drag and drop and popup entry, the look commands, and the menu commands
 * that open dialogs on the current guide. Order matters: the tree editor must exist before the
 * popup and the edit menu connect to it, and the commands share the history's one undo group.
 * Commands that edit the guide tell the unsaved mark afterwards. The mark, the edit menu and
 * recovery are made only in authoring mode. Each change of current guide, and each look change,
 * recolours the comment editor.
 */
#include "mainwindow/authoringsetup.h"

#include "authoring/buildpage.h"
#include "authoring/buttoncolumn.h"
#include "authoring/captiondelegate.h"
#include "authoring/itemeditorpanel.h"
#include "authoring/itemtreeeditor.h"
#include "authoring/propertypages.h"
#include "authoring/treedragdrop.h"
#include "dialogs/einddatumdialog.h"
#include "dialogs/exportdialog.h"
#include "dialogs/plekbasissoftwaredialog.h"
#include "dialogs/relativepathsdialog.h"
#include "dialogs/settingscommands.h"
#include "dialogs/trichviewform.h"
#include "document/settings.h"
#include "document/tstartplanning.h"
#include "editor/richtexteditor.h"
#include "editor/richtextfileactions.h"
#include "lifecycle/guidehistory.h"
#include "lifecycle/guidelifecycle.h"
#include "mainwindow/collectfilescommand.h"
#include "mainwindow/copyfromguidecommand.h"
#include "mainwindow/desktopcommands.h"
#include "mainwindow/filecheckcommand.h"
#include "mainwindow/formpages.h"
#include "mainwindow/guidecommands.h"
#include "mainwindow/guidedisplay.h"
#include "mainwindow/guidepackagecommands.h"
#include "mainwindow/guidetoolcommands.h"
#include "mainwindow/lookcommands.h"
#include "mainwindow/mainmenus.h"
#include "mainwindow/picturecommands.h"
#include "mainwindow/recoverysetup.h"
#include "mainwindow/tstarterform.h"
#include "mainwindow/unsavedmark.h"
#include "widgets/guidemodel.h"
#include "widgets/guidestyle.h"
#include "widgets/messagebox.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QTimer>
#include <QTreeView>
#include <QUndoGroup>

namespace Lesloper {

namespace {

// Gives the companion program's path and name from the installation settings for an open tag; a
// tag without a case gives an empty location.
CompanionLocation programForOpenTag(const InstallationSettings &settings, int tag)
{
    switch (tag) {
    case 1:
        return {settings.statProgramPath, settings.statProgram};
    case 2:
        return {settings.graphProgramPath, settings.graphProgram};
    case 7:
        return {settings.mindMapProgramPath, settings.mindMapProgram};
    case 8:
        return {settings.lessonMakerProgramPath, settings.lessonMakerProgram};
    case 9:
        return {settings.mapProgramPath, settings.mapProgram};
    case 10:
        return {settings.textEditorProgramPath, settings.textEditorProgram};
    default:
        return {};
    }
}

} // namespace

AuthoringSetup::AuthoringSetup(TstarterForm &form, Platform &platform, Notifier &notifier)
    : QObject(&form), m_form(form), m_platform(platform), m_notifier(notifier), m_panel(new ItemEditorPanel),
      m_fileCheck(new FileCheckCommand(form, notifier)),
      m_packageCommands(new GuidePackageCommands(form, *m_fileCheck)),
      m_history(new GuideHistory(form.lifecycle(), this))
{
    form.pages().buildPage()->setItemEditor(m_panel, m_panel);
    // Read on each call, so the pages and the comment editor get the folder of the guide current
    // at that moment, not of the one at setup.
    const auto guideFolder = [this] { return m_form.currentGuide().folder; };
    m_panel->pages()->setContext({&platform, guideFolder,
                                  [this](int tag) { return programForOpenTag(m_form.settings(), tag); },
                                  [this] { return m_form.commands().dialogStartFolder(); }});
    RichTextEditor *comments = m_panel->commentEditor();
    comments->setPlatform(&platform);
    comments->setLinkFolderSource(guideFolder);
    // The embedded editor's "Nieuw" starts documents on the default guide's list colour.
    comments->setNewDocumentColour(colourFromStored(defaultListColour, ColourOwner::Guide));
    // Authors on a screen of exactly this width have always had the narrow toolbars; 799 and 801 keep them all.
    if (form.screenWidth() == 800)
        comments->hideNarrowScreenButtons();
    setupBuildPage();
    setupPopupMenu();
    setupLookCommands();
    // Windows are passed as getters: the one editor window is made on first use, and an overview
    // window is new on each call.
    m_guideTools = new GuideToolCommands(
        form, notifier,
        {m_history->group(), [this] { return editorWindow(); }, [this] { return newOverviewWindow(); }});
    // The picture, copy and collect commands take the same undo group as the tree, so their steps
    // share one history.
    m_pictures = new PictureCommands(form, m_history->group());
    form.looks().setPictureEditor([this](PicturePlace place) { m_pictures->editPicture(place); });
    m_copyFromGuide = new CopyFromGuideCommand(form, notifier, m_history->group());
    m_collectFiles = new CollectFilesCommand(form, notifier, m_history->group());
    m_packageCommands->setCollectCommand(m_collectFiles);
    connectCommands();
    GuideLifecycle &lifecycle = form.lifecycle();
    // From here on the lifecycle remembers each guide on the stack, which hasUnsavedChanges
    // compares against.
    lifecycle.trackUnsavedChanges();
    for (const auto changed : {&GuideLifecycle::replaced, &GuideLifecycle::entered, &GuideLifecycle::left})
        connect(&lifecycle, changed, this, &AuthoringSetup::guideChanged);
    // Once now for the guide already shown, because the signals only report later changes.
    guideChanged();
    // Only when the author edits; otherwise no unsaved mark is made, and guideEdited checks for
    // it.
    if (form.authoringMode()) {
        m_unsavedMark = new UnsavedMark(form, lifecycle, *form.guideModel(), *comments, *m_history->group(), this);
        // Edits made in the property pages count as changes for the mark.
        connect(m_panel->pages(), &PropertyPages::itemEdited, m_unsavedMark, &UnsavedMark::noteChange);
        setupEditMenu();
        setupRecovery();
    }
}

// The tree's own undo history, where desktop programs show it. The keys stay with the tree (see
// ItemTreeEditor): as window shortcuts they would take Ctrl+Z from the comment editor, so the entries only
// show them.
void AuthoringSetup::setupEditMenu()
{
    QMenu *edit = m_form.menus().addMenuAfterFile(QStringLiteral("Be&werken"));
    edit->setObjectName(QStringLiteral("Bewerken1"));
    QUndoGroup *history = m_history->group();
    QAction *undo = edit->addAction(QStringLiteral("Ongedaan maken\tCtrl+Z"), m_treeEditor, &ItemTreeEditor::undo);
    undo->setObjectName(QStringLiteral("Ongedaanmaken1"));
    QAction *redo = edit->addAction(QStringLiteral("Opnieuw\tCtrl+Y"), m_treeEditor, &ItemTreeEditor::redo);
    redo->setObjectName(QStringLiteral("Opnieuw1"));
    // Set from the group's state now, because the signals only report later changes.
    undo->setEnabled(history->canUndo());
    redo->setEnabled(history->canRedo());
    connect(history, &QUndoGroup::canUndoChanged, undo, &QAction::setEnabled);
    connect(history, &QUndoGroup::canRedoChanged, redo, &QAction::setEnabled);
}

// Before anything is edited: whether this author edits the guide, and what a crash left behind.
void AuthoringSetup::setupRecovery()
{
    // Recovery gets the editor window as a getter so it can make the window on demand. A window
    // made before this point is followed at once; one made later is handed over in editorWindow.
    m_recovery = new RecoverySetup(m_form, *m_panel, m_platform, [this] { return editorWindow(); });
    if (m_editorWindow)
        m_recovery->followEditorWindow(*m_editorWindow);
    // The close is queued to run from the event loop, after construction, and offerLeftBehind is
    // then never scheduled.
    if (!m_recovery->startEditing()) {
        QTimer::singleShot(0, &m_form, &QWidget::close);
        return;
    }
    // Once the window shows the guide it started with, which a restored guide then replaces.
    QTimer::singleShot(0, m_recovery, &RecoverySetup::offerLeftBehind);
}

AuthoringSetup::~AuthoringSetup() = default;

void AuthoringSetup::setupBuildPage()
{
    FormPages &pages = m_form.pages();
    QTreeView *tree = pages.TreeView1();
    // The callbacks give the tree editor the current guide, looked up on each call, a way to call
    // display().toonstarter(), and whether the build page is shown.
    m_treeEditor =
        new ItemTreeEditor(tree, m_form.guideModel(), m_panel,
                           {[this] { return &m_form.currentGuide(); }, [this] { m_form.display().toonstarter(); },
                            [this] { return m_form.pages().shownPage() == FormPages::Page::Build; }},
                           m_history->group(), this);
    tree->setItemDelegate(new CaptionDelegate(m_treeEditor, m_form.guideModel(), tree));
    new TreeDragDrop(tree, m_form.guideModel(), m_treeEditor, this);
    m_buttons = new ButtonColumn(m_treeEditor);
    // The button column goes in front of what the build page's box layout already holds.
    qobject_cast<QBoxLayout *>(pages.buildPage()->layout())->insertWidget(0, m_buttons);
    connect(m_buttons, &ButtonColumn::onTopEditorRequested, this, &AuthoringSetup::Tekstopdracht1Click);
    // Each button goes through its main action, so it runs the same code as the menu and does
    // nothing while that action is disabled.
    const auto trigger = [this](MainAction id) {
        return [this, id] {
            if (QAction *command = m_form.action(id); command->isEnabled())
                command->trigger();
        };
    };
    connect(m_buttons, &ButtonColumn::fileCheckRequested, this, trigger(MainAction::Test1));
    connect(m_buttons, &ButtonColumn::titlesRequested, this, trigger(MainAction::Plek1));
}

// The item lists' popup exists in both modes with the list's font and colour; the build page adds "Edit"
// above them and shows it on its own tree too.
void AuthoringSetup::setupPopupMenu()
{
    QTreeView *tree = m_form.pages().TreeView1();
    QMenu *popup = m_form.looks().itemListMenu();
    auto *edit = new QAction(QStringLiteral("Edit"), popup);
    edit->setObjectName(QStringLiteral("Edit1"));
    connect(edit, &QAction::triggered, m_treeEditor, &ItemTreeEditor::Edit1Click);
    // On an empty menu value(0) is null, and insertAction then appends, so Edit comes first either
    // way.
    popup->insertAction(popup->actions().value(0), edit);
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tree, &QWidget::customContextMenuRequested, this,
            [popup, tree](const QPoint &point) { popup->popup(tree->viewport()->mapToGlobal(point)); });
}

// The look's commands step on the tree's undo history from now on, and the comment editor's background
// follows the item list's colour.
void AuthoringSetup::setupLookCommands()
{
    LookCommands &looks = m_form.looks();
    looks.setHistory(m_history->group());
    m_form.display().setHistory(m_history->group());
    // A changed look can change the list colour, so it recolours the comment editor just as a
    // guide change does.
    connect(&looks, &LookCommands::lookChanged, this, &AuthoringSetup::guideChanged);
    // The titles button triggers this action only while it is enabled (see setupBuildPage).
    m_form.action(MainAction::Plek1)->setEnabled(true);
}

// Connects and enables together, so each action enabled here has this handler; the connection
// keeps its own copy of the handler.
void AuthoringSetup::connectCommand(MainAction id, const std::function<void()> &handler)
{
    QAction *command = m_form.action(id);
    connect(command, &QAction::triggered, this, handler);
    command->setEnabled(true);
}

void AuthoringSetup::connectCommands()
{
    connectCommand(MainAction::Tekstopdracht1, [this] { Tekstopdracht1Click(); });
    connectCommand(MainAction::Relatievepaden1, [this] { Relatievepaden1Click(); });
    connectCommand(MainAction::Bestandenverzamelen1, [this] { m_collectFiles->Bestandenverzamelen1Click(); });
    // Both entries run this handler, which passes PlekBasissoftware1's caption whichever entry was
    // chosen.
    const auto baseSoftware = [this] {
        PlekBasissoftware1Click(m_form.action(MainAction::PlekBasissoftware1)->text());
    };
    connectCommand(MainAction::PlekBasissoftware1, baseSoftware);
    connectCommand(MainAction::Plekbasis1, baseSoftware);
    // display().afsluitenstarter() runs before the dialog and guideEdited after it, whether or not
    // the dialog changed anything.
    connectCommand(MainAction::Einddatum1, [this] {
        m_form.display().afsluitenstarter();
        Einddatum1Click(m_form.currentGuide(), &m_form);
        guideEdited();
    });
    connectCommand(MainAction::Updateadres1, [this] {
        m_form.display().afsluitenstarter();
        Updateadres1Click(m_form.currentGuide());
        guideEdited();
    });
    connectCommand(MainAction::Menulesloper1, [this] { Menulesloper1Click(m_form.settings(), iniPath(), m_notifier); });
    connectCommand(MainAction::Overzichtmaken, [this] { m_guideTools->OverzichtmakenClick(); });
    connectCommand(MainAction::Exporterennaarweb1, [this] {
        m_form.display().afsluitenstarter();
        // No change is noted after an export.
        Exporterennaarweb1Click(m_form.currentGuide(), {m_form.settings().defaultStoreRelative}, m_notifier, &m_form);
    });
    connectCommand(MainAction::Readonly1, [this] { m_guideTools->Readonly1Click(true); });
    connectCommand(MainAction::Readonly2, [this] { m_guideTools->Readonly1Click(false); });
    connectCommand(MainAction::Aanpassenfont1, [this] { m_guideTools->Aanpassenfontenachtergrond1Click(); });
    connectCommand(MainAction::Kopieer1, [this] { m_copyFromGuide->Kopieervanafanderelesloper1Click(); });
    // Both check entries run the same check, with true.
    for (const MainAction check : {MainAction::Test1, MainAction::Test2})
        connectCommand(check, [this] { m_fileCheck->Test1Click(true); });
    for (const MainAction shortcut : {MainAction::Snelkoppelingmaken1, MainAction::Snelkoppelingmaken2})
        connectCommand(shortcut, [this] { Snelkoppelingmaken1Click(m_form.currentGuide(), m_platform); });
    connectCommand(MainAction::Zipbestandmaken1, [this] { m_packageCommands->Zipbestandmaken1Click(); });
    for (const MainAction update : {MainAction::Updates1, MainAction::Updates2})
        connectCommand(update, [this] { m_packageCommands->Updates1Click(); });
}

void AuthoringSetup::guideChanged()
{
    // The colour is read through the guide's colour owner each time, so it follows the guide now
    // current.
    m_panel->commentEditor()->setViewBackground(colourFromStored(m_form.currentGuide().listColour, ColourOwner::Guide));
}

void AuthoringSetup::guideEdited()
{
    // Nothing is noted until the unsaved mark exists, and never outside authoring mode.
    if (m_unsavedMark)
        m_unsavedMark->noteChange();
}

QString AuthoringSetup::iniPath() const
{
    return settingsFilePath(m_form.settings().programFolder);
}

void AuthoringSetup::Tekstopdracht1Click()
{
    m_form.display().afsluitenstarter();
    // editorWindow() makes the window on first use, so m_editorWindow is set by the time exec
    // runs.
    editorWindow()->editor()->files()->setStartFolder(m_form.currentGuide().folder);
    m_editorWindow->exec();
}

Trichviewform *AuthoringSetup::editorWindow()
{
    if (!m_editorWindow) {
        // The program's own arguments, without the program path, go to the editor window.
        m_editorWindow = new Trichviewform(QCoreApplication::arguments().mid(1), &m_form);
        m_editorWindow->setPlatform(&m_platform);
        m_editorWindow->editor()->setNewDocumentColour(Qt::white);
        // A window made after setupRecovery is handed to recovery here; one made before is handed
        // over in setupRecovery.
        if (m_recovery)
            m_recovery->followEditorWindow(*m_editorWindow);
    }
    return m_editorWindow;
}

Trichviewform *AuthoringSetup::newOverviewWindow()
{
    // A new window on each call, parented to the form.
    auto *window = new Trichviewform({}, &m_form);
    window->setPlatform(&m_platform);
    return window;
}

void AuthoringSetup::Relatievepaden1Click()
{
    tstartplanning &guide = m_form.currentGuide();
    // A guide without a file name gets the warning to save first, and nothing else happens.
    if (guide.fileName.isEmpty()) {
        messageBox(QStringLiteral("Bewaar het bestand eerst op schijf"), QString(), MessageType::Warning,
                   QMessageBox::Ok);
        return;
    }
    m_form.display().afsluitenstarter();
    // Made once and reused; load fills it from the current guide each time.
    if (!m_relativePaths) {
        m_relativePaths = new RelativePathsDialog(&m_form);
        connect(m_relativePaths, &RelativePathsDialog::helpRequested, &m_form, &TstarterForm::Help2Click);
    }
    m_relativePaths->load(guide);
    // On cancel nothing is applied, the starter is not shown again and no change is noted.
    if (m_relativePaths->exec() != QDialog::Accepted)
        return;
    m_relativePaths->apply(guide, m_form.settings(), QCoreApplication::applicationFilePath(), iniPath(), m_notifier);
    m_form.display().toonstarter();
    guideEdited();
}

void AuthoringSetup::PlekBasissoftware1Click(const QString &commandCaption)
{
    m_form.display().afsluitenstarter();
    // Made once; the registration callback reads the settings when it runs, not when it is set.
    if (!m_baseSoftware) {
        m_baseSoftware = new TForm3(&m_form);
        m_baseSoftware->setFileTypeRegistration([this] { registerAssociations(m_form.settings(), m_platform); });
    }
    // Qualified so that it calls the free function of the same name, not this member.
    Lesloper::PlekBasissoftware1Click(*m_baseSoftware, m_form.settings(), commandCaption, iniPath(), m_notifier);
}

} // namespace Lesloper
