#pragma once

#include <QTextEdit>

namespace Lesloper {

// The editing surface of the rich-text editor. Beyond QTextEdit it follows a hyperlink on a click with
// Ctrl held, types plain text after a link, moves between table cells with Tab and Shift+Tab, and accepts
// dropped or pasted pictures, picture files and web addresses.
class RichTextArea : public QTextEdit
{
    Q_OBJECT

public:
    explicit RichTextArea(QWidget *parent = nullptr);

Q_SIGNALS:
    void linkFollowed(const QString &address);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    bool insertUrls(const QList<QUrl> &urls);
};

} // namespace Lesloper
