#include "widgets/asktext.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace Lesloper {

namespace {

// Dialog units: a quarter of the average character width across, an eighth of the character height down.
struct DialogUnits
{
    int charWidth;
    int charHeight;

    int x(int units) const { return units * charWidth / 4; }
    int y(int units) const { return units * charHeight / 8; }
};

// The window manager's icon and buttons beside a dialog's title, on the common desktops.
constexpr int titleBarDecorationWidth = 140;

} // namespace

AskTextDialog::AskTextDialog(const QString &caption, const QString &prompt, const QString &text, QWidget *parent)
    : QDialog(parent), m_edit(new QLineEdit(this))
{
    setWindowTitle(caption);
    const QFontMetrics metrics(font());
    const DialogUnits units{metrics.averageCharWidth(), metrics.height()};
    auto *label = new QLabel(prompt, this);
    label->move(units.x(8), units.y(8));
    label->adjustSize();
    // Wide enough for the whole prompt, and for the title beside the window manager's icon and buttons.
    const int titleRoom = metrics.horizontalAdvance(caption) + titleBarDecorationWidth;
    const int width = std::max({units.x(180), label->width() + 2 * units.x(8), titleRoom});
    setFixedSize(width, units.y(63));
    m_edit->setGeometry(units.x(8), units.y(19), width - 2 * units.x(8), m_edit->sizeHint().height());
    m_edit->setMaxLength(255);
    m_edit->setText(text);
    m_edit->selectAll();

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    const int buttonsLeft = (width - units.x(104)) / 2;
    ok->setGeometry(buttonsLeft, units.y(41), units.x(50), units.y(14));
    ok->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("Annuleer"), this);
    cancel->setGeometry(buttonsLeft + units.x(54), units.y(41), units.x(50), units.y(14));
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
