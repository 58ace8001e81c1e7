/*
 * Combines a line edit, which holds the text, with a tool button that opens a file dialog and
 * writes the chosen file back into the edit. The edit's textChanged is passed on as the widget's
 * own signal. An event filter on the edit turns double-clicks into doubleClicked.
 */
#include "widgets/filenameedit.h"

#include "widgets/filefilter.h"

#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace Lesloper {

FileNameEdit::FileNameEdit(QWidget *parent)
    : QWidget(parent), m_edit(new QLineEdit(this)), m_browse(new QToolButton(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_edit);
    layout->addWidget(m_browse);
    m_browse->setText(QStringLiteral("..."));
    m_browse->setFixedWidth(18);
    m_edit->installEventFilter(this);
    connect(m_edit, &QLineEdit::textChanged, this, &FileNameEdit::textChanged);
    connect(m_browse, &QToolButton::clicked, this, &FileNameEdit::browse);
}

QString FileNameEdit::text() const
{
    return m_edit->text();
}

void FileNameEdit::setText(const QString &text)
{
    m_edit->setText(text);
}

bool FileNameEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit && event->type() == QEvent::MouseButtonDblClick)
        Q_EMIT doubleClicked();
    // The event is passed on rather than consumed, so the edit still handles the double-click
    // itself, such as by selecting a word.
    return QWidget::eventFilter(watched, event);
}

void FileNameEdit::browse()
{
    QFileDialog dialog(this);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(qtFileFilter(m_filter));
    dialog.setDefaultSuffix(m_defaultExtension);
    if (m_startFolder)
        dialog.setDirectory(m_startFolder());
    // A cancelled dialog leaves the text unchanged and emits nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString chosen = dialog.selectedFiles().constFirst();
    // The edit shows native separators, while fileChosen gets the path exactly as the dialog
    // returned it.
    m_edit->setText(QDir::toNativeSeparators(chosen));
    Q_EMIT fileChosen(chosen);
}

} // namespace Lesloper
