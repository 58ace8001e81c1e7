#pragma once

#include "editor/richtextactions.h"

#include <QList>
#include <QWidget>

class QToolBar;

namespace Lesloper {

class RichTextActionSet;

// The band of the editor's three toolbars ("CoolBar1"): the main bar, the formatting bar, and the font bar,
// which starts with the widgets it is given (the font boxes) before its actions.
class RichTextToolBars : public QWidget
{
    Q_OBJECT

public:
    RichTextToolBars(const RichTextActionSet &actions, const QList<QWidget *> &fontBarStart, QWidget *parent);

    QList<QToolBar *> toolBars() const { return m_toolBars; }

private:
    QToolBar *addToolBar(const QString &title, const RichTextActionSet &actions, const RichTextActionList &list);
    static void addEntries(QToolBar *toolBar, const RichTextActionSet &actions, const RichTextActionList &list);

    QList<QToolBar *> m_toolBars;
};

} // namespace Lesloper
