#pragma once

#include "mainwindow/guidestack.h"
#include "mainwindow/studentinteraction.h"
#include "widgets/guidestyle.h"

#include <QMainWindow>
#include <QPersistentModelIndex>

#include <functional>
#include <memory>

class QAction;
class QMenu;
class QStackedWidget;
class QTabBar;
class QTreeView;

namespace Lesloper {

class BuildPage;
class FrontPage;
class GuideModel;
class HeaderPanel;
class Notifier;
class Platform;
class StudentView;
class TstarterForm;
class FirstLaunchFlags;
struct InstallationSettings;

// The window's title: the guide's file name without folder, then "  -  Lesloper".
QString windowCaption(const tstartplanning &guide);

// What the main window needs from outside; tests pass fakes.
struct FormEnvironment
{
    Platform *platform = nullptr;
    Notifier *notifier = nullptr;
    QString programFolder; // where "begin*.lsr" and the settings file are looked for
    QStringList arguments; // the command line without the program's name
    // The file dialogs of Open and Save as; an empty answer is a cancel.
    std::function<QString(QWidget *parent, const QString &folder)> chooseGuideToOpen;
    std::function<QString(QWidget *parent, const QString &preset)> chooseGuideToSave;
    // Looks for a companion program that an opened guide needs and that is not where the settings say.
    std::function<QString(const QString &name)> findProgram;
    // Opens the program's help on its contents.
    std::function<void(QWidget *owner)> showHelp;
    // Puts the authoring environment into the window. It is costly to build, so it is called once and only
    // when needed: at first activation in author mode, or when the student first opens the options menu,
    // whose "Plek basis programma's" it serves.
    std::function<void(TstarterForm &form)> installAuthoring;
    // The width of the screen the window starts on; the desktop's when unset.
    std::function<int()> screenWidth;
};

// The main window: owns the current guide (and the linked guides it was entered from), chooses the mode
// at first activation, and holds both pages, the build page and the student view, which show the guide
// through one GuideModel. Handlers and operations keep the names the rest of the program knows them by.
class TstarterForm : public QMainWindow
{
    Q_OBJECT

public:
    explicit TstarterForm(FormEnvironment environment, QWidget *parent = nullptr);
    ~TstarterForm() override;

    tstartplanning &currentGuide() const { return m_guides.current(); }
    const GuideStack &guides() const { return m_guides; }
    GuideModel *guideModel() const { return m_model; }
    bool authoringMode() const { return m_authoringMode; }
    bool suppressItemEdits() const { return m_suppressItemEdits; }
    void setSuppressItemEdits(bool suppress) { m_suppressItemEdits = suppress; }
    const InstallationSettings &settings() const { return *m_settings; }
    InstallationSettings &settings() { return *m_settings; }
    HyperlinkGuard &hyperlinkGuard() { return m_hyperlinkGuard; }

    BuildPage *buildPage() const { return m_buildPage; }
    StudentView *studentView() const { return m_studentView; }
    HeaderPanel *headerPanel() const { return m_header; }
    QTreeView *TreeView1() const;
    QTreeView *TreeView2() const;
    // A menu entry of a later command, found by its object name so that its owner can connect it.
    QAction *action(const QString &objectName) const;

    void FormActivate();
    void starteerstekeer();
    int screenWidth() const;
    void prepareform();
    void afsluitenstarter();
    void afsluitenstarter2();
    void planningbewaren();
    void vultreeview(QTreeView &view);
    void rebuildStudentList();

    void prepform();
    void toonkop();
    void toonklok();
    void FormResize();
    void toonstarter();
    void toonstarter2();
    void fitListBackground();
    void paintagain();

    void Nieuw1Click();
    void Open1Click();
    void Bewaar1Click();
    void Bewaarals1Click();
    void Hoofdmenu1Click();
    void Origineleposities1Click();
    void TreeView2MouseMove(const QPoint &position);
    void TreeView2DblClick();
    void Richedit5Jump(const QString &target);
    void TabSet1Change(int index);
    void Help2Click();
    void Info1Click();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setupPages();
    QWidget *setupNormalPage();
    void setupActions();
    void setupMenus();
    void setupAuthorOptionsMenu();
    void setupStudentMenu();
    void connectSignals();
    QAction *addCommand(QMenu *menu, const QString &text, const QString &objectName);
    QAction *addLaterCommand(QMenu *menu, const QString &text, const QString &objectName);

    void chooseStartGuide();
    void loadArgumentGuides();
    void showFrontPage();
    void leaveFrontPage();
    void applyAuthorMode();
    void applyStudentMode();
    void replaceGuide(std::unique_ptr<tstartplanning> guide);
    bool loadInto(const QString &fileName, std::unique_ptr<tstartplanning> &guide);
    void setLogbookTicks(bool on);
    void selectReturnItem();
    void selectFirstStudentRow();
    void showBuildPage();
    void showTestPage();
    void selectTab(int index);
    void installAuthoring();

    // True when the item closed the program.
    bool startSelectedItem(tstarter &item);
    void enterLinkedGuide(tstarter &item);
    void leaveLinkedGuide();
    bool einde();
    void returnFromLinkedGuide();
    QString workingFolder() const;
    void studentSelectionChanged(const QModelIndex &current, const QModelIndex &previous);
    void commitStudentLayout(tstarter *item);

    FormEnvironment m_environment;
    Platform &m_platform;
    Notifier &m_notifier;
    std::unique_ptr<InstallationSettings> m_settings;
    std::unique_ptr<FirstLaunchFlags> m_launchFlags;
    GuideStack m_guides;
    GuideModel *m_model = nullptr;
    HyperlinkGuard m_hyperlinkGuard;
    DecodedPicture m_background;

    bool m_authoringMode = false;
    bool m_firstActivationDone = false;
    bool m_authoringInstalled = false;
    bool m_studentListBusy = false;
    bool m_suppressItemEdits = true;
    int m_scrollBarWidth = 0;
    QPersistentModelIndex m_lastHintNode;

    QStackedWidget *m_notebook5 = nullptr;
    QStackedWidget *m_notebook1 = nullptr;
    QTabBar *m_tabSet1 = nullptr;
    HeaderPanel *m_header = nullptr;
    BuildPage *m_buildPage = nullptr;
    StudentView *m_studentView = nullptr;
    FrontPage *m_frontPage = nullptr;

    QMenu *m_fileMenu = nullptr;
    QMenu *m_authorOptionsMenu = nullptr;
    QMenu *m_pathsMenu = nullptr;
    QMenu *m_layoutMenu = nullptr;
    QMenu *m_checkMenu = nullptr;
    QMenu *m_studentOptionsMenu = nullptr;
    QAction *m_nieuw1 = nullptr;
    QAction *m_open1 = nullptr;
    QAction *m_bewaar1 = nullptr;
    QAction *m_bewaarals1 = nullptr;
    QAction *m_hoofdmenu1 = nullptr;
    QAction *m_plek1 = nullptr;
    QAction *m_logboek1 = nullptr;
    QAction *m_logboek2 = nullptr;
};

} // namespace Lesloper
