#pragma once

#include "mainwindow/formparts.h"
#include "widgets/guidestyle.h"

#include <QObject>

class QModelIndex;
class QUndoGroup;
class QTreeView;

namespace Lesloper {

class tstarter;
class tstartplanning;

// What put the guide on screen. Each change touches a different part of the window, so each asks for its
// own share of the refresh; the commands only change the lifecycle and name the change.
enum class GuideShown {
    New,        // a new default guide replaced the stack
    Started,    // the first guide of the program, once its mode is known
    Opened,     // a guide read from its file replaced the stack
    Reloaded,   // the current guide read again after the web update replaced its file, or restored from its copy
    Entered,    // a linked guide went on the stack
    Left,       // "Einde" went back to the guide a linked one was entered from
    ReturnedTo, // closing a linked guide went back to the guide below
};

// The guide's file name without folder; "(nieuw)" for a guide that was never saved.
QString guideName(const tstartplanning &guide);
// The window's title: the guide's file name without folder, then "  -  Lesloper".
QString windowCaption(const tstartplanning &guide);

// Shows the current guide in the window: the header, both tree views, the build page's item and the
// student view's item, the switch between the two pages, and the commits that take what is on screen back
// into the guide before a command acts. The names are those the rest of the program knows them by.
class GuideDisplay : public QObject
{
    Q_OBJECT

public:
    explicit GuideDisplay(const FormParts &parts, QObject *parent = nullptr);

    // The one way to show the current guide after the lifecycle changed it.
    void showCurrentGuide(GuideShown reason);

    // prepareform: prepform, then TreeView1 selects the return item and the page in view shows its item; prepform
    // applies the guide's texts, fonts, colours, sizes, pictures, caption and clock, and selects and shows nothing.
    void prepareform();
    void prepform();
    void toonkop();
    void toonklok();
    void FormResize();
    // Shows TreeView1's item in the build page's editor.
    void toonstarter();
    void paintagain();
    // afsluitenstarter commits build-page edits to TreeView1's item; afsluitenstarter2 column sizes to TreeView2's.
    void afsluitenstarter();
    void afsluitenstarter2();
    void vultreeview(QTreeView &view);
    // The window's title: the guide's name, in author mode with room for the unsaved-changes mark.
    void showTitle();
    void rebuildStudentList();
    // "Reset posities", one step of the current guide's history once the authoring part has given one.
    void Origineleposities1Click();
    void setHistory(QUndoGroup *history) { m_history = history; }
    void TabSet1Change(int index);
    // What a save takes from the screen, as far as the guide's restrictions allow: the student view's
    // sizes, the header lines' positions and the logbook tick.
    void captureLayout(tstartplanning &guide) const;

private:
    tstartplanning &currentGuide() const;
    void showOpenedGuide();
    // Shows TreeView2's item in the student view.
    void toonstarter2();
    void fitListBackground();
    void selectFirstRow(QTreeView &view);
    void selectReturnItem();
    void showBuildPage();
    void showTestPage();
    void studentSelectionChanged(const QModelIndex &current, const QModelIndex &previous);
    void commitStudentLayout(tstarter *item);

    FormParts m_parts;
    DecodedPicture m_background;
    bool m_studentListBusy = false;
    QUndoGroup *m_history = nullptr;
};

} // namespace Lesloper
