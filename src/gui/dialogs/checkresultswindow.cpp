/*
 * Sets up the report window once and fills it again on each showReport call. That call replaces
 * the text and the heading, then blocks until the author closes the window.
 */
#include "dialogs/checkresultswindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Lesloper {

TForm5::TForm5(QWidget *parent)
    : QDialog(parent), m_heading(new QLabel(this)), m_memo(new QPlainTextEdit(this)),
      m_ok(new QPushButton(QStringLiteral("OK"), this))
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Resultaten controle"));
    m_memo->setObjectName(QStringLiteral("Memo1"));
    // Report lines name files by long paths; wrapping would make one line look like two.
    m_memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_heading->setObjectName(QStringLiteral("Heading"));
    m_heading->setWordWrap(true);
    // The heading stays hidden until a report arrives with a non-empty heading.
    m_heading->hide();
    m_ok->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    // The stretches on both sides centre the OK button.
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    layout->addWidget(m_memo, 1);
    layout->addLayout(buttons);
    resize(640, 420);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
}

void TForm5::showReport(const QStringList &lines, const QString &heading)
{
    m_heading->setText(heading);
    m_heading->setVisible(!heading.isEmpty());
    m_memo->setPlainText(lines.join(QLatin1Char('\n')));
    // Modal: this returns only once the window has been closed.
    exec();
}

} // namespace Lesloper
