/*
 * Builds the student page from three nested QSplitters. The rows hold the top band, the columns
 * and the bottom band. The columns hold the left band, the list panel, the gap band, the comment
 * column and a right band. The comment column holds its top band, the comment panel and a panel
 * below it. m_sizes keeps the wanted sizes. applyPanes pushes them into the splitters after a
 * guide, a comment-column change, a new comment or a resize, and one pane of each splitter takes
 * up what is left. A dragged handle writes back into m_sizes through storedSize. Every band draws
 * from the shared m_canvas.
 */
#include "studentview/studentview.h"

#include "document/tstartplanning.h"
#include "richtext/richtext.h"
#include "studentview/commentview.h"
#include "studentview/studentlayout.h"
#include "widgets/guidestyle.h"

#include <QHeaderView>
#include <QLabel>
#include <QResizeEvent>
#include <QSplitter>
#include <QTextDocument>
#include <QTreeView>
#include <QVBoxLayout>
#include <QtMath>

#include <numeric>

namespace Lesloper {

namespace {

// Handle width while the layout is unlocked; setLayoutLocked switches it between this and 0.
constexpr int authorHandleWidth = 3;

// A vertical layout with no margins or spacing, so its children fill the owner edge to edge.
QVBoxLayout *tightColumn(QWidget *owner)
{
    auto *layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

} // namespace

StudentView::StudentView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("studentPage"));
    setupBands();
}

void StudentView::setupBands()
{
    m_rows = new QSplitter(Qt::Vertical, this);
    m_topBand = addBand(QStringLiteral("PaintBox6"));
    m_canvas.setAnchor(m_topBand);
    m_columns = new QSplitter(Qt::Horizontal);
    m_bottomBand = addBand(QStringLiteral("PaintBox1"));
    // The order of addWidget fixes the pane indices that applyPanes and storedSize rely on: 0 top
    // band, 1 columns, 2 bottom band.
    m_rows->addWidget(m_topBand);
    m_rows->addWidget(m_columns);
    m_rows->addWidget(m_bottomBand);
    // The middle row grows with the window; the same index is the stretching pane passed to
    // setPaneSizes.
    m_rows->setStretchFactor(1, 1);
    // Handle 0 of a QSplitter is never shown, so names go to handles 1 and 2, between the three
    // panes.
    nameHandles(m_rows, {QStringLiteral("Splitter2"), QStringLiteral("Splitter4")});

    m_leftBand = addBand(QStringLiteral("PaintBox4"));
    m_gapBand = addBand(QStringLiteral("PaintBox10"));
    m_columns->addWidget(m_leftBand);
    m_columns->addWidget(setupListPanel());
    m_columns->addWidget(m_gapBand);
    m_columns->addWidget(setupCommentColumn());
    m_columns->addWidget(addBand(QStringLiteral("PaintBox2")));
    // Pane 4, the unnamed PaintBox2 band on the right, is the one that takes up spare width.
    m_columns->setStretchFactor(4, 1);
    nameHandles(m_columns, {QStringLiteral("Splitter1"), QStringLiteral("Splitter7"), QStringLiteral("Splitter9"),
                            QStringLiteral("Splitter3")});
    // m_commentColumn already exists here because setupCommentColumn ran above. A move passes the
    // splitter and handle index on, and non-collapsible panes cannot be dragged to zero.
    for (QSplitter *splitter : {m_rows, m_columns, m_commentColumn}) {
        splitter->setChildrenCollapsible(false);
        splitter->setHandleWidth(authorHandleWidth);
        connect(splitter, &QSplitter::splitterMoved, this,
                [this, splitter](int, int handle) { takeSizesFromScreen(*splitter, handle); });
    }
    tightColumn(this)->addWidget(m_rows);
}

QWidget *StudentView::setupListPanel()
{
    m_listPanel = new QWidget;
    m_listPanel->setObjectName(QStringLiteral("Panel10"));
    m_listTitle = makeListTitle(QStringLiteral("Label35"), m_listPanel);
    m_listSubtitle = makeListTitle(QStringLiteral("Label36"), m_listPanel);
    setupTreeView();
    // A child of the list panel but kept out of its layout; hidden until fitListBackground finds
    // room for it.
    m_listStrip = addBand(QStringLiteral("PaintBox5"), m_listPanel);
    m_listStrip->hide();
    QVBoxLayout *layout = tightColumn(m_listPanel);
    layout->addWidget(m_listTitle);
    layout->addWidget(m_listSubtitle);
    // The tree gets all extra height, so the two titles keep their natural height.
    layout->addWidget(m_treeView, 1);
    return m_listPanel;
}

void StudentView::setupTreeView()
{
    m_treeView = new QTreeView(m_listPanel);
    m_treeView->setObjectName(QStringLiteral("TreeView2"));
    m_treeView->setHeaderHidden(true);
    m_treeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_treeView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_treeView->setSelectionMode(QAbstractItemView::SingleSelection);
    // Every row has the list's one font; without this a guide of thousands of open items lays out slowly.
    m_treeView->setUniformRowHeights(true);
    m_treeView->setIndentation(19);
    m_treeView->setMouseTracking(true);
    m_treeView->setExpandsOnDoubleClick(false); // a double-click starts the item
    m_treeView->setFrameShape(QFrame::NoFrame);
    // The selection stays visible when the list loses the focus.
    QPalette palette = m_treeView->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Active, QPalette::HighlightedText));
    m_treeView->setPalette(palette);
}

QWidget *StudentView::setupCommentColumn()
{
    // Panes: 0 top band, 1 comment panel, 2 the panel below. Index 2 stretches and is the
    // stretching pane in applyPanes.
    m_commentColumn = new QSplitter(Qt::Vertical);
    m_commentColumn->setObjectName(QStringLiteral("Panel2"));
    m_commentTopBand = addBand(QStringLiteral("PaintBox7"));
    m_commentPanel = new QWidget;
    m_commentPanel->setObjectName(QStringLiteral("Panel3"));
    m_commentTitle = new QLabel(m_commentPanel);
    m_commentTitle->setObjectName(QStringLiteral("Label11"));
    m_commentView = new CommentView(m_commentPanel);
    QVBoxLayout *commentLayout = tightColumn(m_commentPanel);
    commentLayout->addWidget(m_commentTitle);
    commentLayout->addWidget(m_commentView, 1);
    m_belowCommentPanel = new QWidget;
    m_belowCommentPanel->setObjectName(QStringLiteral("Panel13"));
    m_belowCommentBand = addBand(QStringLiteral("PaintBox8"), m_belowCommentPanel);
    tightColumn(m_belowCommentPanel)->addWidget(m_belowCommentBand);
    m_commentColumn->addWidget(m_commentTopBand);
    m_commentColumn->addWidget(m_commentPanel);
    m_commentColumn->addWidget(m_belowCommentPanel);
    m_commentColumn->setStretchFactor(2, 1);
    nameHandles(m_commentColumn, {QStringLiteral("Splitter5"), QStringLiteral("Splitter6")});
    return m_commentColumn;
}

void StudentView::nameHandles(QSplitter *splitter, const QStringList &names)
{
    // Names start at handle 1 for the same reason as above; the list must not hold more names than
    // the splitter has handles after the first.
    for (int i = 0; i < names.size(); ++i)
        splitter->handle(i + 1)->setObjectName(names[i]);
}

// The panes keep the sizes the guide asks for and the stretching pane takes up what is left. QSplitter
// spreads any difference over all panes in proportion, so the sizes handed over must add up exactly.
void StudentView::setPaneSizes(QSplitter *splitter, QList<int> sizes, int stretching)
{
    // Available length is the splitter's extent minus every visible handle; handle 0 is skipped.
    int available = splitter->orientation() == Qt::Horizontal ? splitter->width() : splitter->height();
    for (int i = 1; i < splitter->count(); ++i) {
        if (!splitter->handle(i)->isHidden())
            available -= splitter->handleWidth();
    }
    int fixed = 0;
    for (int i = 0; i < sizes.size(); ++i) {
        if (i == stretching)
            continue;
        if (splitter->widget(i)->isHidden())
            sizes[i] = 0;
        fixed += sizes[i];
    }
    // Example: columns 1000 wide with four 3-pixel handles leaves 988. Left 50, list 300, gap 10
    // and comment 250 give 610 fixed, so the right band gets 378. A hidden pane counts as 0, and
    // the result never drops below 0.
    sizes[stretching] = qMax(0, available - fixed);
    splitter->setSizes(sizes);
}

void StudentView::applyPanes()
{
    const StudentViewSizes &wanted = m_sizes;
    // The zeros stand in the stretching slots and are overwritten by setPaneSizes.
    setPaneSizes(m_rows, {wanted.topBandHeight, 0, wanted.bottomBandHeight}, 1);
    setPaneSizes(m_columns,
                 {wanted.leftBandWidth, wanted.listPanelWidth, wanted.gapColumnWidth, wanted.commentColumnWidth, 0}, 4);
    // A hidden comment panel gets 0, and the panel below takes its room.
    int commentHeight = 0;
    if (!m_commentPanel->isHidden()) {
        // The column splitter's height is passed as the list panel's height.
        commentHeight = StudentLayout::commentPanelHeight(
            m_commentTitle->sizeHint().height(), m_commentView->documentHeight(wanted.commentColumnWidth),
            m_columns->height(), listTitlesHeight(), wanted.commentTopHeight);
    }
    setPaneSizes(m_commentColumn, {wanted.commentTopHeight, commentHeight, 0}, 2);
    fitListBackground(); // the list panel's width may have changed
}

void StudentView::applyGuide(const tstartplanning &guide)
{
    m_listTitle->setText(guide.listTitle);
    m_listSubtitle->setText(guide.listSubtitle);
    applyBackground(*m_treeView, guide.listColour);
    applyBackground(*m_commentView, guide.listColour);
    // The casts give the initializer list one element type, which a range-for over a braced list
    // needs.
    for (QWidget *titled : {static_cast<QWidget *>(m_listSubtitle), static_cast<QWidget *>(m_listTitle),
                            static_cast<QWidget *>(m_commentTitle), m_commentPanel, m_belowCommentPanel})
        applyBackground(*titled, guide.titleBackColour);
    // The guide supplies five of the sizes; gap width, comment column width and comment top height
    // come only from setCommentColumn.
    m_sizes.listPanelWidth = guide.listPanelWidth;
    m_sizes.leftBandWidth = guide.leftBandWidth;
    m_sizes.belowCommentHeight = guide.belowCommentHeight;
    m_sizes.topBandHeight = guide.topBandHeight;
    m_sizes.bottomBandHeight = guide.bottomBandHeight;
    applyPanes();
    applyFont(*m_listSubtitle, guide.listSubtitleFont);
    applyFont(*m_commentTitle, guide.commentTitleFont);
    applyFont(*m_listTitle, guide.listTitleFont);
    applyFont(*m_treeView, guide.itemListFont);
}

void StudentView::setCommentColumn(int gapColumnWidth, int commentColumnWidth, int commentTopHeight)
{
    m_sizes.gapColumnWidth = gapColumnWidth;
    m_sizes.commentColumnWidth = commentColumnWidth;
    m_sizes.commentTopHeight = commentTopHeight;
    applyPanes();
}

void StudentView::showComment(const tstarter &item)
{
    // The caption is indented by three spaces.
    m_commentTitle->setText(QStringLiteral("   ") + item.caption);
    m_commentPanel->setVisible(item.hasComment);
    // When an item has a comment flag but no comment data, the panel shows and no new document is
    // loaded.
    if (item.hasComment && item.comment) {
        // Read into a document of its own, so that the view lays it out once instead of after every
        // paragraph; a block that cannot be read fully still shows what was read.
        auto *document = new QTextDocument;
        if (item.commentIsRtf)
            readRtf(*item.comment, *document);
        else
            readRvf(*item.comment, *document);
        m_commentView->showDocument(document, m_sizes.commentColumnWidth);
    }
    // Refits the comment panel's height to the new document, or to 0 when the panel is now hidden.
    applyPanes();
}

int StudentView::listTitlesHeight() const
{
    // Reads the labels' current heights, so it only means something once they have been laid out.
    return m_listTitle->height() + m_listSubtitle->height();
}

int StudentView::lastVisibleRowBottom() const
{
    const QAbstractItemModel *model = m_treeView->model();
    // -1 marks a list with no model or no rows.
    if (!model || model->rowCount() == 0)
        return -1;
    QModelIndex node = model->index(model->rowCount() - 1, 0);
    QRect rect = m_treeView->visualRect(node);
    // Descends through the last child while the node is expanded, ending on the lowest row
    // actually drawn.
    while (model->rowCount(node) > 0 && m_treeView->isExpanded(node)) {
        node = model->index(model->rowCount(node) - 1, 0, node);
        rect = m_treeView->visualRect(node);
    }
    // QRect::bottom is the last pixel inside the rectangle, hence the + 1. The point is mapped
    // into tree coordinates, which start below the titles; this is why listBackgroundHeight
    // subtracts the titles' height.
    return m_treeView->viewport()->mapTo(m_treeView, rect.bottomLeft()).y() + 1;
}

void StudentView::fitListBackground()
{
    const int bottom = lastVisibleRowBottom();
    // An empty list leaves the strip as it was.
    if (bottom < 0)
        return;
    const std::optional<int> height =
        StudentLayout::listBackgroundHeight(m_listPanel->height(), bottom, listTitlesHeight());
    // Laid over the list's empty bottom rather than into the panel's layout, so that its height never
    // becomes a minimum size of the window.
    m_listStrip->setVisible(height.has_value());
    if (height) {
        // Anchored to the panel's bottom edge at full width; raise puts it above the tree view.
        m_listStrip->setGeometry(0, m_listPanel->height() - *height, m_listPanel->width(), *height);
        m_listStrip->raise();
    }
}

BackgroundBand *StudentView::addBand(const QString &name, QWidget *parent)
{
    // Every band shares m_canvas and is listed so that paintagain can repaint it.
    m_bands.append(new BackgroundBand(m_canvas, name, parent));
    return m_bands.last();
}

void StudentView::paintagain()
{
    // Repaints every band and the list's visible parts, for example after the canvas has been
    // redrawn.
    for (QWidget *band : std::as_const(m_bands))
        band->update();
    m_treeView->viewport()->update();
    m_listTitle->update();
    m_listSubtitle->update();
}

void StudentView::renderBackground(QSize size)
{
    m_canvas.render(size);
}

void StudentView::setLayoutLocked(bool locked)
{
    m_layoutLocked = locked;
    for (QSplitter *splitter : {m_rows, m_columns, m_commentColumn}) {
        // Width 0 also removes the handles from the available length in setPaneSizes; disabled
        // handles cannot be dragged.
        splitter->setHandleWidth(locked ? 0 : authorHandleWidth);
        for (int i = 1; i < splitter->count(); ++i)
            splitter->handle(i)->setEnabled(!locked);
    }
}

StudentViewSizes StudentView::sizes() const
{
    return m_sizes;
}

// Which stored size a pane of a splitter shows; null for the panes that take up what is left.
int StudentViewSizes::*StudentView::storedSize(const QSplitter *splitter, int pane) const
{
    // Pane 1 of the rows (the columns) and pane 1 of the comment column (the computed comment
    // panel) have no stored size.
    if (splitter == m_rows)
        return pane == 0 ? &StudentViewSizes::topBandHeight : pane == 2 ? &StudentViewSizes::bottomBandHeight : nullptr;
    if (splitter == m_commentColumn) {
        return pane == 0   ? &StudentViewSizes::commentTopHeight
               : pane == 2 ? &StudentViewSizes::belowCommentHeight
                           : nullptr;
    }
    // Any other splitter is taken to be m_columns; its pane 4, the right band, has no stored size.
    int StudentViewSizes::*const columns[] = {&StudentViewSizes::leftBandWidth, &StudentViewSizes::listPanelWidth,
                                              &StudentViewSizes::gapColumnWidth, &StudentViewSizes::commentColumnWidth};
    return pane >= 0 && pane < 4 ? columns[pane] : nullptr;
}

// Only the two panes beside the moved handle take their sizes from the screen: a window too small for
// the guide squeezes the others, and that must not end up in the guide.
void StudentView::takeSizesFromScreen(const QSplitter &splitter, int handle)
{
    // Handle i sits between panes i - 1 and i. Dragging handle 2 of the columns stores the list
    // panel's and gap column's widths. value gives 0 for an index outside the list.
    const QList<int> onScreen = splitter.sizes();
    for (int pane : {handle - 1, handle}) {
        if (int StudentViewSizes::*field = storedSize(&splitter, pane))
            m_sizes.*field = onScreen.value(pane);
    }
    // The comment panel's height follows the new sizes, unless the author just set it by hand.
    if (&splitter != m_commentColumn)
        applyPanes();
    // The list panel may have changed width or height, so the strip is refitted.
    fitListBackground();
}

void StudentView::resizeEvent(QResizeEvent *event)
{
    // The base handler runs first; then the wanted sizes are spread over the new size.
    QWidget::resizeEvent(event);
    applyPanes();
    fitListBackground();
}

} // namespace Lesloper
