#pragma once

#include <QObject>
#include <QTimer>

class QAbstractItemModel;
class QUndoStack;
class QWidget;

namespace Lesloper {

class GuideLifecycle;
class RichTextEditor;

// Keeps the "*" of the window's title in step with the guide in author mode. Knowing costs a full write
// of the guide in memory, so it is asked shortly after a burst of edits, once, not after every edit. A
// comment being edited counts as soon as the editor holds a change. Changes outside the item tree (the
// guide's look, the comments of many items at once) are steps of the build page's undo history.
class UnsavedMark : public QObject
{
    Q_OBJECT

public:
    UnsavedMark(QWidget &window, GuideLifecycle &lifecycle, const QAbstractItemModel &model,
                const RichTextEditor &comments, const QUndoStack &history, QObject *parent = nullptr);

    void refresh();

private:
    // After the burst of edits this one belongs to has settled.
    void refreshSoon();

    QWidget &m_window;
    GuideLifecycle &m_lifecycle;
    const RichTextEditor &m_comments;
    QTimer m_delay;
};

} // namespace Lesloper
