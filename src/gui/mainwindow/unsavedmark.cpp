#include "mainwindow/unsavedmark.h"

#include "editor/richtexteditor.h"
#include "lifecycle/guidelifecycle.h"

#include <QAbstractItemModel>
#include <QUndoGroup>
#include <QWidget>

namespace Lesloper {

namespace {

constexpr int settleMilliseconds = 300;

} // namespace

UnsavedMark::UnsavedMark(QWidget &window, GuideLifecycle &lifecycle, const QAbstractItemModel &model,
                         const RichTextEditor &comments, const QUndoGroup &history, QObject *parent)
    : QObject(parent), m_window(window), m_lifecycle(lifecycle), m_comments(comments)
{
    m_delay.setSingleShot(true);
    m_delay.setInterval(settleMilliseconds);
    connect(&m_delay, &QTimer::timeout, this, &UnsavedMark::refresh);
    // The tree's edits are steps of the history; the model also tells of the items' view state, which is
    // no change of the guide, so it only has the guide compared.
    const auto refreshSoon = [this] { m_delay.start(); };
    connect(&model, &QAbstractItemModel::dataChanged, this, refreshSoon);
    connect(&model, &QAbstractItemModel::rowsInserted, this, refreshSoon);
    connect(&model, &QAbstractItemModel::rowsRemoved, this, refreshSoon);
    connect(&model, &QAbstractItemModel::rowsMoved, this, refreshSoon);
    connect(&model, &QAbstractItemModel::layoutChanged, this, refreshSoon);
    // Showing an item's comment passes through "modified" on its way to unmodified, and a comment committed
    // into its item ends unmodified too: what counts is the state once the event is done.
    connect(
        &comments, &RichTextEditor::modificationChanged, this,
        [this, refreshSoon] {
            if (m_comments.isModified())
                noteChange();
            else
                refreshSoon();
        },
        Qt::QueuedConnection);
    connect(&history, &QUndoGroup::indexChanged, this, &UnsavedMark::noteChange);
    for (const auto changed :
         {&GuideLifecycle::replaced, &GuideLifecycle::entered, &GuideLifecycle::left, &GuideLifecycle::saved})
        connect(&lifecycle, changed, this, &UnsavedMark::refresh);
    refresh();
}

void UnsavedMark::noteChange()
{
    m_window.setWindowModified(true);
    m_delay.start();
}

void UnsavedMark::refresh()
{
    m_delay.stop();
    m_window.setWindowModified(m_comments.isModified() || m_lifecycle.hasUnsavedChanges());
}

} // namespace Lesloper
