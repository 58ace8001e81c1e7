/*
 * Shows each core notification as a message box with one OK button and the default title; any kind
 * besides warning and error shows as information.
 */
#include "widgets/messageboxnotifier.h"

#include "widgets/messagebox.h"

namespace Lesloper {

void MessageBoxNotifier::notify(Kind kind, const QString &text)
{
    const MessageType type = kind == Kind::Warning ? MessageType::Warning
                             : kind == Kind::Error ? MessageType::Error
                                                   : MessageType::Information;
    messageBox(text, QString(), type, QMessageBox::Ok);
}

} // namespace Lesloper
