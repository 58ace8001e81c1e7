#include "editor/richtextdesktop.h"

#include "platform/platform.h"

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
    if (m_platform)
        m_platform->openWithDesktop(address, linkFolder());
}

} // namespace Lesloper
