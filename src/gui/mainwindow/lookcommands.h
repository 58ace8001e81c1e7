#pragma once

#include "document/guidelook.h"
#include "mainwindow/formparts.h"

#include <QObject>

#include <functional>

class QAction;
class QMenu;
class QUndoGroup;
class QWidget;

namespace Lesloper {

class GuideChoosers;
class GuideDisplay;
class TForm2;

// The commands that change how the guide looks: "Titels en vormgeving" (Plek1) with its dialog, and the
// popup menus on the header (PopupMenu3), on the build page's list titles (PopupMenu2), on both item lists
// (PopupMenu1, whose "Edit" the authoring part adds) and on the background bands (PopupMenu5). The popups
// are there in both modes. Each change is one step of the current guide's undo history once the authoring part
// has given it one; before that it is made directly.
class LookCommands : public QObject
{
    Q_OBJECT

public:
    LookCommands(const FormParts &parts, GuideDisplay &display, QObject *parent = nullptr);
    ~LookCommands() override;

    void setHistory(QUndoGroup *history) { m_history = history; }
    // The picture editor comes with the authoring part; until then the picture entries do nothing.
    void setPictureEditor(std::function<void(PicturePlace)> editor) { m_pictureEditor = std::move(editor); }
    GuideChoosers &choosers() const { return *m_choosers; }
    // Made at first use and kept, so that it opens on the page it showed last.
    TForm2 *titlesDialog();

    QMenu *itemListMenu() const { return m_itemListMenu; }
    // An entry of the popups by its object name, for whoever drives them as a user would.
    QAction *entry(const QString &objectName) const;

    void Plek1Click();
    // The titles dialog's "OK": its look becomes the guide's in one step, and the window shows it again.
    void applyTitlesDialog();
    // The picture editor of a place opens here, once there is one.
    void editPicture(PicturePlace place);
    // The ticks of "Toon klok" and "Teksten centreren" as the current guide has them.
    void showTicks();

Q_SIGNALS:
    // After every change and undo of the look, once the window shows it.
    void lookChanged();

private:
    void setupHeaderMenu();
    void setupClockMenu();
    void setupLinesMenu();
    void setupTitleMenu();
    void setupItemListMenu();
    void setupBackgroundMenu();
    QAction *addEntry(QMenu *menu, const QString &text, const QString &name, const std::function<void()> &handler);
    void attach(QMenu *menu, QWidget *widget);
    tstartplanning &guide() const;
    // Makes the change to a copy of the guide's look and, when it changed anything, applies it as one step;
    // `shown` then brings the window in line with the guide.
    void change(const QString &text, const std::function<void(GuideLook &)> &edit, void (GuideDisplay::*shown)());
    void changeColour(const QString &text, Colour GuideLook::*colour, void (GuideDisplay::*shown)());
    void changeFont(const QString &text, FontRecord GuideLook::*font);
    void changeText(const QString &caption, QString GuideLook::*text);

    FormParts m_parts;
    GuideDisplay &m_display;
    GuideChoosers *m_choosers;
    QUndoGroup *m_history = nullptr;
    TForm2 *m_titlesDialog = nullptr;
    std::function<void(PicturePlace)> m_pictureEditor;
    QMenu *m_headerMenu;
    QMenu *m_titleMenu;
    QMenu *m_itemListMenu;
    QMenu *m_backgroundMenu;
    QAction *m_clockEntry = nullptr;
    QAction *m_centreEntry = nullptr;
};

} // namespace Lesloper
