#pragma once

#include <QTextEdit>

namespace Lesloper {

// The read-only comment panel (Richedit5). A click on a hyperlink reports the link's target exactly as
// stored; nothing opens while a comment loads.
class CommentView : public QTextEdit
{
    Q_OBJECT

public:
    explicit CommentView(QWidget *parent = nullptr);

    // Formatted height of the document at the view's current width.
    int documentHeight();

Q_SIGNALS:
    void jump(const QString &target);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

} // namespace Lesloper
