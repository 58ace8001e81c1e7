#include "mainwindow/unsavedmark.h"

#include "lifecycle/guidelifecycle.h"
#include "widgets/richtexteditor.h"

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
    connect(&model, &QAbstractItemModel::dataChanged, this, &UnsavedMark::noteChange);
    connect(&model, &QAbstractItemModel::rowsInserted, this, &UnsavedMark::noteChange);
    connect(&model, &QAbstractItemModel::rowsRemoved, this, &UnsavedMark::noteChange);
    connect(&model, &QAbstractItemModel::rowsMoved, this, &UnsavedMark::noteChange);
    connect(&model, &QAbstractItemModel::layoutChanged, this, &UnsavedMark::noteChange);
    // A comment put back unchanged (shown anew, or committed into its item) is no change of its own.
    connect(&comments, &RichTextEditor::modificationChanged, this, [this](bool modified) {
        if (modified)
            noteChange();
        else
            m_delay.start();
    });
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
