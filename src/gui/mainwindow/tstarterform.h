#pragma once

#include "mainwindow/formenvironment.h"
#include "mainwindow/formsession.h"
#include "mainwindow/mainaction.h"

#include <QMainWindow>

#include <memory>

class QAction;

namespace Lesloper {

class FormPages;
class FormStartUp;
class GuideCommands;
class GuideDisplay;
class GuideLifecycle;
class GuideModel;
class ItemLauncher;
class LookCommands;
class MainMenus;
class StudentListInput;
class tstartplanning;

// The main window. It owns the guide's lifecycle, the one GuideModel both tree views show, the pages and
// the menus, and the parts that act on them: start-up and modes, the file commands, showing the guide,
// starting the student's items and the student's mouse and keys. It delegates its events to them.
class TstarterForm : public QMainWindow
{
    Q_OBJECT

public:
    explicit TstarterForm(FormEnvironment environment, QWidget *parent = nullptr);
    ~TstarterForm() override;

    GuideLifecycle &lifecycle() const { return *m_lifecycle; }
    tstartplanning &currentGuide() const;
    GuideModel *guideModel() const { return m_model; }
    bool authoringMode() const { return m_session.authoringMode; }
    const InstallationSettings &settings() const { return m_session.settings; }
    InstallationSettings &settings() { return m_session.settings; }
    int screenWidth() const;

    FormPages &pages() const { return *m_pages; }
    GuideDisplay &display() const { return *m_display; }
    GuideCommands &commands() const { return *m_commands; }
    MainMenus &menus() const { return *m_menus; }
    ItemLauncher &launcher() const { return *m_launcher; }
    StudentListInput &studentInput() const { return *m_studentInput; }
    LookCommands &looks() const { return *m_looks; }
    // Never null: every entry exists from the window's creation on.
    QAction *action(MainAction id) const;

    void Help2Click();
    void Info1Click();
    // "Controle van deze computer": whether this computer is ready for the current guide.
    void Computercontrole1Click();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void setupParts();

    FormEnvironment m_environment;
    FormSession m_session;
    std::unique_ptr<GuideLifecycle> m_lifecycle;
    GuideModel *m_model;
    FormPages *m_pages;
    std::unique_ptr<MainMenus> m_menus;
    std::unique_ptr<GuideDisplay> m_display;
    std::unique_ptr<GuideCommands> m_commands;
    std::unique_ptr<ItemLauncher> m_launcher;
    std::unique_ptr<StudentListInput> m_studentInput;
    std::unique_ptr<LookCommands> m_looks;
    std::unique_ptr<FormStartUp> m_startUp;
};

} // namespace Lesloper
