#pragma once

#include "mainwindow/mainaction.h"

#include <QObject>

#include <functional>

namespace Lesloper {

class ButtonColumn;
class CollectFilesCommand;
class CopyFromGuideCommand;
class FileCheckCommand;
class GuideHistory;
class GuidePackageCommands;
class GuideToolCommands;
class ItemEditorPanel;
class ItemTreeEditor;
class Notifier;
class PictureCommands;
class Platform;
class RecoverySetup;
class RelativePathsDialog;
class TForm3;
class Trichviewform;
class TstarterForm;
class UnsavedMark;

// Puts the authoring environment into the main window: the button column, the tree editing of TreeView1,
// the property pages and comment editor, the commands of the authoring menus that belong to them, Ctrl+S,
// one undo history per guide on the stack, and the unsaved-changes mark, which it has the lifecycle track
// from now on. Lives as long as the window.
class AuthoringSetup : public QObject
{
    Q_OBJECT

public:
    AuthoringSetup(TstarterForm &form, Platform &platform, Notifier &notifier);
    ~AuthoringSetup() override;

    ItemEditorPanel *itemEditor() const { return m_panel; }
    ItemTreeEditor *treeEditor() const { return m_treeEditor; }
    ButtonColumn *buttonColumn() const { return m_buttons; }
    FileCheckCommand *fileCheck() const { return m_fileCheck; }
    PictureCommands *pictures() const { return m_pictures; }
    CopyFromGuideCommand *copyFromGuide() const { return m_copyFromGuide; }
    GuidePackageCommands *packageCommands() const { return m_packageCommands; }
    // The program's one RVF editor window, made at first use.
    Trichviewform *editorWindow();

    void Tekstopdracht1Click();
    void Relatievepaden1Click();
    void PlekBasissoftware1Click(const QString &commandCaption);

private:
    void setupBuildPage();
    void setupPopupMenu();
    void setupLookCommands();
    void setupEditMenu();
    void setupRecovery();
    void connectCommands();
    void connectCommand(MainAction id, const std::function<void()> &handler);
    void guideChanged();
    // After a command that writes into the guide outside the undo history.
    void guideEdited();
    QString iniPath() const;
    Trichviewform *newOverviewWindow();

    TstarterForm &m_form;
    Platform &m_platform;
    Notifier &m_notifier;
    ItemEditorPanel *m_panel;
    ItemTreeEditor *m_treeEditor = nullptr;
    ButtonColumn *m_buttons = nullptr;
    Trichviewform *m_editorWindow = nullptr;
    RecoverySetup *m_recovery = nullptr;
    RelativePathsDialog *m_relativePaths = nullptr;
    TForm3 *m_baseSoftware = nullptr;
    FileCheckCommand *m_fileCheck;
    GuidePackageCommands *m_packageCommands;
    GuideToolCommands *m_guideTools = nullptr;
    PictureCommands *m_pictures = nullptr;
    CopyFromGuideCommand *m_copyFromGuide = nullptr;
    CollectFilesCommand *m_collectFiles = nullptr;
    GuideHistory *m_history;
    UnsavedMark *m_unsavedMark = nullptr;
};

} // namespace Lesloper
