#include "widgets/asktext.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace Lesloper {

namespace {

// Dialog units: a quarter of the average character width across, an eighth of the character height down.
struct DialogUnits
{
    int charWidth;
    int charHeight;

    int x(int units) const { return units * charWidth / 4; }
    int y(int units) const { return units * charHeight / 8; }
    QRect rect(int left, int top, int width, int height) const { return {x(left), y(top), x(width), y(height)}; }
};

} // namespace

AskTextDialog::AskTextDialog(const QString &caption, const QString &prompt, const QString &text, QWidget *parent)
    : QDialog(parent), m_edit(new QLineEdit(this))
{
    setWindowTitle(caption);
    const QFontMetrics metrics(font());
    const DialogUnits units{metrics.averageCharWidth(), metrics.height()};
    setFixedSize(units.x(180), units.y(63));

    auto *label = new QLabel(prompt, this);
    label->move(units.x(8), units.y(8));
    label->adjustSize();
    m_edit->setGeometry(units.x(8), units.y(19), units.x(164), m_edit->sizeHint().height());
    m_edit->setMaxLength(255);
    m_edit->setText(text);
    m_edit->selectAll();

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setGeometry(units.rect(38, 41, 50, 14));
    ok->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("Annuleer"), this);
    cancel->setGeometry(units.rect(92, 41, 50, 14));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

QString AskTextDialog::text() const
{
    return m_edit->text();
}

bool askText(const QString &caption, const QString &prompt, QString &text)
{
    AskTextDialog dialog(caption, prompt, text);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    text = dialog.text();
    return true;
}

} // namespace Lesloper
