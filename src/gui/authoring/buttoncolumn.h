#pragma once

#include <QWidget>

class QAbstractButton;
class QPushButton;

namespace Lesloper {

class ItemTreeEditor;

// The command buttons left of TreeView1 (Panel1): new item, new sub-item, delete, the cross of move
// arrows, collapse and expand, and at the foot the buttons of the on-top text editor, the file check and
// the titles dialog, which run the same commands as their menu entries.
class ButtonColumn : public QWidget
{
    Q_OBJECT

public:
    explicit ButtonColumn(ItemTreeEditor *editor, QWidget *parent = nullptr);

    QAbstractButton *button(const QString &objectName) const;

Q_SIGNALS:
    void onTopEditorRequested();
    void fileCheckRequested();
    void titlesRequested();

private:
    static constexpr int designWidth = 92;

    QWidget *makeMoveCross(ItemTreeEditor *editor);
    void fitWidestCaption(const QList<QPushButton *> &buttons);
};

} // namespace Lesloper
