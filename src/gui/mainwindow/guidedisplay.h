#pragma once

#include "mainwindow/formparts.h"
#include "widgets/guidestyle.h"

#include <QObject>

class QModelIndex;
class QTreeView;

namespace Lesloper {

class tstarter;
class tstartplanning;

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

    // prepareform refreshes the whole window after the current guide changed: it runs prepform, selects the
    // guide's return item (or the top row) in TreeView1 and shows the selected item of the page in view.
    // prepform only applies the guide itself: texts, fonts, colours, sizes, pictures, caption and clock.
    void prepareform();
    void prepform();
    void toonkop();
    void toonklok();
    void FormResize();
    // toonstarter shows TreeView1's selected item in the build page's item editor; toonstarter2 shows
    // TreeView2's selected item in the student view, its column sizes (which the guide takes over) and comment.
    void toonstarter();
    void toonstarter2();
    void fitListBackground();
    void paintagain();
    // afsluitenstarter commits the build page's pending edits into TreeView1's selected item, and only while
    // the build page shows; afsluitenstarter2 commits the student view's column sizes into TreeView2's
    // selected item and the guide, whichever page shows.
    void afsluitenstarter();
    void afsluitenstarter2();
    void vultreeview(QTreeView &view);
    void rebuildStudentList();
    void selectFirstRow(QTreeView &view);
    void Origineleposities1Click();
    void TabSet1Change(int index);
    // What a save takes from the screen, as far as the guide's restrictions allow: the student view's
    // sizes, the header lines' positions and the logbook tick.
    void captureLayout(tstartplanning &guide) const;

private:
    tstartplanning &currentGuide() const;
    void selectReturnItem();
    void showBuildPage();
    void showTestPage();
    void studentSelectionChanged(const QModelIndex &current, const QModelIndex &previous);
    void commitStudentLayout(tstarter *item);

    FormParts m_parts;
    DecodedPicture m_background;
    bool m_studentListBusy = false;
};

} // namespace Lesloper
