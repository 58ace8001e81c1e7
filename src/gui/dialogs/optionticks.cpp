/*
 * Adds a bold heading or a named tick box to a dialog's existing layout, in call order, so the
 * dialog's layout must be set before the first call.
 */
#include "dialogs/optionticks.h"

#include <QCheckBox>
#include <QLabel>
#include <QLayout>

namespace Lesloper {

QLabel *addBoldHeading(QWidget *dialog, const QString &text)
{
    auto *heading = new QLabel(text, dialog);
    // The label's own font is copied and made bold, so its family and size follow the dialog.
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    dialog->layout()->addWidget(heading);
    return heading;
}

QCheckBox *addTick(QWidget *dialog, const QString &name, const QString &caption, bool ticked)
{
    // The box is parented to the dialog, which owns it, and the returned pointer lets the caller
    // read its state later.
    auto *box = new QCheckBox(caption, dialog);
    box->setObjectName(name);
    box->setChecked(ticked);
    dialog->layout()->addWidget(box);
    return box;
}

} // namespace Lesloper
