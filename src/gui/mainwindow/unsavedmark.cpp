#include "mainwindow/unsavedmark.h"

#include "lifecycle/guidelifecycle.h"
#include "widgets/richtexteditor.h"

#include <QAbstractItemModel>
#include <QUndoStack>
#include <QWidget>

namespace Lesloper {

namespace {

constexpr int settleMilliseconds = 300;

} // namespace

UnsavedMark::UnsavedMark(QWidget &window, GuideLifecycle &lifecycle, const QAbstractItemModel &model,
                         const RichTextEditor &comments, const QUndoStack &history, QObject *parent)
    : QObject(parent), m_window(window), m_lifecycle(lifecycle), m_comments(comments)
{
    m_delay.setSingleShot(true);
    m_delay.setInterval(settleMilliseconds);
    connect(&m_delay, &QTimer::timeout, this, &UnsavedMark::refresh);
    connect(&model, &QAbstractItemModel::dataChanged, this, &UnsavedMark::refreshSoon);
    connect(&model, &QAbstractItemModel::rowsInserted, this, &UnsavedMark::refreshSoon);
    connect(&model, &QAbstractItemModel::rowsRemoved, this, &UnsavedMark::refreshSoon);
    connect(&model, &QAbstractItemModel::rowsMoved, this, &UnsavedMark::refreshSoon);
    connect(&model, &QAbstractItemModel::layoutChanged, this, &UnsavedMark::refreshSoon);
    connect(&comments, &RichTextEditor::modificationChanged, this, &UnsavedMark::refreshSoon);
    connect(&history, &QUndoStack::indexChanged, this, &UnsavedMark::refreshSoon);
    for (const auto changed :
         {&GuideLifecycle::replaced, &GuideLifecycle::entered, &GuideLifecycle::left, &GuideLifecycle::saved})
        connect(&lifecycle, changed, this, &UnsavedMark::refresh);
    refresh();
}

void UnsavedMark::refreshSoon()
{
    m_delay.start();
}

void UnsavedMark::refresh()
{
    m_delay.stop();
    m_window.setWindowModified(m_comments.isModified() || m_lifecycle.hasUnsavedChanges());
}

} // namespace Lesloper
