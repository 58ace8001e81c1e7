#include "mainwindow/viewstate.h"

#include "document/tstarter.h"
#include "widgets/guidemodel.h"

#include <QScrollBar>
#include <QTreeView>

#include <functional>
#include <vector>

namespace Lesloper {

namespace {

GuideModel *guideModel(const QTreeView &view)
{
    return qobject_cast<GuideModel *>(view.model());
}

// Depth-first over every index of the model, collapsed branches included, each before its children.
void forEachIndex(const GuideModel &model, const std::function<void(const QModelIndex &)> &visit)
{
    std::vector<QModelIndex> pending;
    const auto pushChildren = [&](const QModelIndex &parent) {
        for (int row = model.rowCount(parent) - 1; row >= 0; --row)
            pending.push_back(model.index(row, 0, parent));
    };
    pushChildren(QModelIndex());
    while (!pending.empty()) {
        const QModelIndex index = pending.back();
        pending.pop_back();
        visit(index);
        pushChildren(index);
    }
}

} // namespace

void captureViewState(QTreeView &view)
{
    GuideModel *model = guideModel(view);
    if (!model)
        return;
    forEachIndex(*model, [&](const QModelIndex &index) {
        tstarter *item = model->itemAt(index);
        item->expanded = view.isExpanded(index);
        item->wasTopItem = false;
        item->wasSelected = false;
    });
    if (tstarter *top = model->itemAt(view.indexAt(QPoint(1, 1))))
        top->wasTopItem = true;
    if (tstarter *selected = model->itemAt(view.currentIndex()))
        selected->wasSelected = true;
}

void applyViewState(QTreeView &view)
{
    GuideModel *model = guideModel(view);
    if (!model)
        return;
    // Without a pending layout every expand lays the view out again, which on a guide of thousands of
    // open items takes seconds; resetting the root to itself defers that to one layout at the end.
    view.setRootIndex(view.rootIndex());
    QModelIndex top;
    QModelIndex selected;
    forEachIndex(*model, [&](const QModelIndex &index) {
        const tstarter *item = model->itemAt(index);
        view.setExpanded(index, item->expanded);
        if (item->wasTopItem)
            top = index;
        if (item->wasSelected)
            selected = index;
    });
    // Selecting scrolls the selection into view; the top row is set afterwards so that it wins.
    if (selected.isValid())
        view.setCurrentIndex(selected);
    if (top.isValid())
        view.scrollTo(top, QAbstractItemView::PositionAtTop);
}

} // namespace Lesloper
