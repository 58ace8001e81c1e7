#pragma once

#include <QTextEdit>

namespace Lesloper {

// The read-only comment panel (Richedit5). A click on a hyperlink reports the link's target exactly as
// stored; nothing opens while a comment loads. Pictures wider than the panel are shown at its width.
class CommentView : public QTextEdit
{
    Q_OBJECT

public:
    explicit CommentView(QWidget *parent = nullptr);

    // Shows a document read elsewhere, measured first at the width the view will have; the view takes it
    // over.
    void showDocument(QTextDocument *document, int viewWidth);
    // Formatted height of the document when the view is that wide, remembered per width: a full layout
    // of a long comment is the costly part of showing it.
    int documentHeight(int viewWidth);

Q_SIGNALS:
    void jump(const QString &target);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int measure(QTextDocument &document, int viewWidth);

    int m_measuredWidth = -1;
    int m_measuredHeight = 0;
};

} // namespace Lesloper
