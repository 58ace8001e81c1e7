#pragma once

#include "editor/richtextactions.h"

#include <QDialog>
#include <QStringList>

class QMenu;
class QMenuBar;
class QStatusBar;

namespace Lesloper {

class Platform;
class RichTextEditor;

// The program's RVF editor window: the rich-text editor with menus and a status bar for the long hints.
// The caption names the document and whether it is modified; closing asks to save a modified document.
class Trichviewform : public QDialog
{
    Q_OBJECT

public:
    // arguments: the program's command line without its name; an .rvf file first is opened at once.
    explicit Trichviewform(const QStringList &arguments = {}, QWidget *parent = nullptr);

    RichTextEditor *editor() const { return m_editor; }
    QMenuBar *menuBar() const { return m_menuBar; }
    void setPlatform(Platform *platform);

    // The caption rule: file name without folder, " (*)" when modified, " - RVF texteditor".
    static QString captionFor(const QString &fileName, bool modified);

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // Closing, by the window's button, Escape or "Afsluiten", asks first about a modified document.
    void reject() override;

private:
    void setupMenus();
    QMenu *addMenu(QMenu *parent, const QString &title, const RichTextActionList &actions);
    QMenu *addMenu(const QString &title, const RichTextActionList &actions);
    void addEntries(QMenu *menu, const RichTextActionList &actions);
    void FormActivate();
    void documentFileChanged(const QString &fileName, bool modified);

    RichTextEditor *m_editor;
    QMenuBar *m_menuBar;
    QStatusBar *m_statusBar;
    QStringList m_arguments;
    bool m_activated = false;
};

} // namespace Lesloper
