#pragma once

#include "studentview/backgroundband.h"

#include <QWidget>

class QLabel;
class QSplitter;
class QTreeView;

namespace Lesloper {

class CommentView;
class tstarter;
class tstartplanning;

// The student view's sizes that a guide stores and a save takes back from the screen.
struct StudentViewSizes
{
    int listPanelWidth = 0;
    int leftBandWidth = 0;
    int belowCommentHeight = 0;
    int commentTopHeight = 0;
    int commentColumnWidth = 0;
    int gapColumnWidth = 0;
    int bottomBandHeight = 0;
    int topBandHeight = 0;
};

// The student view (page 1 of Notebook1): background bands, the titled item list TreeView2 and the comment
// column. It applies a guide's titles, colours, fonts and sizes and shows one item's comment; which item is
// selected and what happens on a start is the main window's business.
class StudentView : public QWidget
{
    Q_OBJECT

public:
    explicit StudentView(QWidget *parent = nullptr);

    void applyGuide(const tstartplanning &guide);
    void setCommentColumn(int gapColumnWidth, int commentColumnWidth, int commentTopHeight);
    // Shows the comment of an item (or hides the panel when it has none); the title shows the caption.
    void showComment(const tstarter &item);
    void fitListBackground();
    void paintagain();
    void setBackgroundPicture(const QImage &picture) { m_canvas.setPicture(picture); }
    void renderBackground(QSize size);
    // Students cannot move the splitters; authors can.
    void setLayoutLocked(bool locked);
    bool isLayoutLocked() const { return m_layoutLocked; }

    // The sizes the guide and its items asked for, or the author set by moving a splitter. Not read back
    // from the widgets: a hidden page is not laid out, and a small window squeezes the panes.
    StudentViewSizes sizes() const;
    QTreeView *treeView() const { return m_treeView; }
    CommentView *commentView() const { return m_commentView; }
    QWidget *backgroundStrip() const { return m_listStrip; }
    // The eight bands that show the background picture.
    const QList<BackgroundBand *> &bands() const { return m_bands; }
    const QPixmap &backgroundPixmap() const { return m_canvas.pixmap(); }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void setupBands();
    BackgroundBand *addBand(const QString &name, QWidget *parent = nullptr);
    QWidget *setupListPanel();
    QWidget *setupCommentColumn();
    void setupTreeView();
    void nameHandles(QSplitter *splitter, const QStringList &names);
    void setPaneSizes(QSplitter *splitter, QList<int> sizes, int stretching);
    void applyPanes();
    void takeSizesFromScreen(const QSplitter &splitter, int handle);
    int StudentViewSizes::*storedSize(const QSplitter *splitter, int pane) const;
    int listTitlesHeight() const;
    int lastVisibleRowBottom() const;

    BackgroundCanvas m_canvas;
    QList<BackgroundBand *> m_bands;
    QSplitter *m_rows = nullptr;
    QSplitter *m_columns = nullptr;
    QSplitter *m_commentColumn = nullptr;
    QWidget *m_topBand = nullptr;
    QWidget *m_bottomBand = nullptr;
    QWidget *m_leftBand = nullptr;
    QWidget *m_gapBand = nullptr;
    QWidget *m_commentTopBand = nullptr;
    QWidget *m_belowCommentBand = nullptr;
    QWidget *m_listPanel = nullptr;
    QWidget *m_listStrip = nullptr;
    QLabel *m_listTitle = nullptr;
    QLabel *m_listSubtitle = nullptr;
    QTreeView *m_treeView = nullptr;
    QWidget *m_commentPanel = nullptr;
    QWidget *m_belowCommentPanel = nullptr;
    QLabel *m_commentTitle = nullptr;
    CommentView *m_commentView = nullptr;
    bool m_layoutLocked = false;
    StudentViewSizes m_sizes;
};

} // namespace Lesloper
