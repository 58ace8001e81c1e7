/*
 * Builds the fixed-size information dialog: a raised panel with the program icon, name, version
 * and credits centred in one column, and a button below it that closes the dialog.
 */
#include "dialogs/aboutbox.h"

#include "widgets/programicon.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Lesloper {

namespace {

constexpr int iconSize = 96;

} // namespace

TAboutBox::TAboutBox(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("Informatie"));
    setFixedSize(298, 338);

    auto *panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto *icon = new QLabel(panel);
    icon->setPixmap(programIcon().pixmap(iconSize, iconSize));
    auto *product = new QLabel(QStringLiteral("Lesloper"), panel);
    QFont bold = product->font();
    bold.setBold(true);
    // The name is bold and 4 points larger than the label's default font.
    bold.setPointSize(bold.pointSize() + 4);
    product->setFont(bold);
    // The panel's room is shared out evenly around its lines, so none of it lies empty in one place.
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->addStretch();
    for (QLabel *line : {icon, product, new QLabel(QStringLiteral("Versie 2004-2"), panel),
                         new QLabel(QStringLiteral("Vrij te gebruiken op school en thuis"), panel),
                         new QLabel(QStringLiteral("Gebouwd met Qt"), panel)}) {
        panelLayout->addWidget(line, 0, Qt::AlignHCenter);
        // Together with the stretch before the loop, this puts a stretch on both sides of every
        // line, including above the first and below the last.
        panelLayout->addStretch();
    }

    auto *close = new QPushButton(QStringLiteral("&Sluiten"), this);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    // Stretch factor 1 gives the panel all the spare height, while the button keeps its natural
    // size.
    layout->addWidget(panel, 1);
    layout->addWidget(close, 0, Qt::AlignHCenter);
}

} // namespace Lesloper
