#pragma once

#include <QWidget>

class QTextEdit;

namespace Lesloper {

// The ruler above the editor: a centimetre scale from the text's left edge, the document margins greyed at
// both ends, and the caret paragraph's first-line, left and right indents as markers that the author drags.
class RichTextRuler : public QWidget
{
    Q_OBJECT

public:
    explicit RichTextRuler(QTextEdit *edit, QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    enum class Marker { None, FirstLine, Left, Right };

    struct Indents
    {
        qreal firstLine, left, right; // x positions in ruler pixels
    };

    Indents indents() const;
    qreal textOrigin() const;
    qreal textEnd() const;
    Marker markerAt(const QPoint &point) const;
    void applyDrag(qreal x);

    QTextEdit *m_edit;
    Marker m_dragged = Marker::None;
};

} // namespace Lesloper
