#pragma once

#include "mainwindow/formparts.h"
#include "mainwindow/studentinteraction.h"

#include <QObject>
#include <QPersistentModelIndex>

class QPoint;

namespace Lesloper {

class ItemLauncher;

// What the student does with the mouse and keys in the student view: hovering over TreeView2 sets the
// cursor and hint, a double-click or Enter starts the item, a click on a comment's hyperlink opens it.
class StudentListInput : public QObject
{
    Q_OBJECT

public:
    StudentListInput(const FormParts &parts, ItemLauncher &launcher, QObject *parent = nullptr);

    HyperlinkGuard &hyperlinkGuard() { return m_hyperlinkGuard; }
    void TreeView2MouseMove(const QPoint &position);
    void Richedit5Jump(const QString &target);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FormParts m_parts;
    ItemLauncher &m_launcher;
    HyperlinkGuard m_hyperlinkGuard;
    QPersistentModelIndex m_lastHintNode;
    int m_scrollBarWidth = 0;
};

} // namespace Lesloper
