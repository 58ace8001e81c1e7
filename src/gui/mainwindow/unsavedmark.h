#pragma once

#include <QObject>
#include <QTimer>

class QAbstractItemModel;
class QUndoGroup;
class QWidget;

namespace Lesloper {

class GuideLifecycle;
class RichTextEditor;

// Keeps the "*" of the window's title in step with the guide in author mode. Every edit shows it at once;
// whether the guide still differs from its file costs a full write of the guide in memory, so that is asked
// shortly after a burst of edits, once, not after every edit (an undo back to the saved state then takes
// the mark away). A comment being edited counts as soon as the editor holds a change. Changes outside the
// item tree (the guide's look, the comments of many items at once) are steps of the current guide's undo
// history; fields of an item that pages write directly are told through noteChange.
class UnsavedMark : public QObject
{
    Q_OBJECT

public:
    UnsavedMark(QWidget &window, GuideLifecycle &lifecycle, const QAbstractItemModel &model,
                const RichTextEditor &comments, const QUndoGroup &history, QObject *parent = nullptr);

    void refresh();
    void noteChange();

    QWidget &m_window;
    GuideLifecycle &m_lifecycle;
    const RichTextEditor &m_comments;
    QTimer m_delay;
};

} // namespace Lesloper
