#pragma once

#include <QWidget>

#include <functional>

class QLineEdit;
class QToolButton;

namespace Lesloper {

// A file-name box: an edit with a browse button that opens a file dialog with the box's filter and
// default extension and puts the full path of the chosen file into the edit. The text is kept exactly
// as typed or chosen. A double-click in the edit is reported for callers that open the file.
class FileNameEdit : public QWidget
{
    Q_OBJECT

public:
    explicit FileNameEdit(QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);

    // Filter in the "description|patterns|..." form.
    void setFilter(const QString &filter) { m_filter = filter; }
    QString filter() const { return m_filter; }
    void setDefaultExtension(const QString &extension) { m_defaultExtension = extension; }
    QString defaultExtension() const { return m_defaultExtension; }
    // Where the file dialog starts; asked each time, because the guide's folder changes.
    void setStartFolderSource(std::function<QString()> source) { m_startFolder = std::move(source); }

    QLineEdit *lineEdit() const { return m_edit; }

Q_SIGNALS:
    void textChanged(const QString &text);
    void doubleClicked();
    // A file was chosen in the file dialog.
    void fileChosen(const QString &path);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void browse();

    QLineEdit *m_edit;
    QToolButton *m_browse;
    QString m_filter;
    QString m_defaultExtension;
    std::function<QString()> m_startFolder;
};

} // namespace Lesloper
