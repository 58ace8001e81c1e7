/*
 * Forwards beeps and link opening to the platform when one is set; a failed open shows the failure
 * text as a warning, and without a platform links are not opened.
 */
#include "editor/richtextdesktop.h"

#include "platform/platform.h"
#include "widgets/messagebox.h"

#include <QApplication>

namespace Lesloper {

void RichTextDesktop::beep() const
{
    if (m_platform)
        m_platform->beep();
    else
        QApplication::beep();
}

void RichTextDesktop::openLink(const QString &address) const
{
    QString failure;
    if (m_platform && !m_platform->openWithDesktop(address, linkFolder(), &failure, showWarning))
        showWarning(failure);
}

} // namespace Lesloper
