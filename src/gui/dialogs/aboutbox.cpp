#include "dialogs/aboutbox.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Lesloper {

TAboutBox::TAboutBox(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("Informatie"));
    setFixedSize(298, 338);

    auto *panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto *icon = new QLabel(panel);
    icon->setPixmap(QApplication::windowIcon().pixmap(48, 48));
    auto *product = new QLabel(QStringLiteral("Lesloper"), panel);
    QFont bold = product->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 4);
    product->setFont(bold);
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->addWidget(icon);
    panelLayout->addWidget(product);
    panelLayout->addWidget(new QLabel(QStringLiteral("Versie 2004-2"), panel));
    panelLayout->addWidget(new QLabel(QStringLiteral("Vrij te gebruiken op school en thuis"), panel));
    panelLayout->addWidget(new QLabel(QStringLiteral("Gebouwd met Qt"), panel));
    panelLayout->addWidget(new QLabel(panel));
    panelLayout->addStretch();

    auto *close = new QPushButton(QStringLiteral("&Sluiten"), this);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(panel, 1);
    layout->addWidget(close, 0, Qt::AlignHCenter);
}

} // namespace Lesloper
