#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

namespace Lesloper {

enum class MessageType { Warning, Error, Information, Confirmation, Custom };

struct MessageBoxRequest
{
    QString text;
    QString caption; // after the Dutch default title was filled in
    MessageType type = MessageType::Information;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
};

// Every Dutch message of the program goes through here: the standard message dialog for the type, with a
// Dutch title when no caption is given and Dutch button captions, modal and centred on the screen. Returns
// the button pressed. The help context is accepted for the callers' sake and not used.
QMessageBox::StandardButton messageBox(const QString &text, const QString &caption, MessageType type,
                                       QMessageBox::StandardButtons buttons, int helpContext = 0);

QString defaultMessageTitle(MessageType type);

// A warning with an OK button, as for something that could not be started or opened.
void showWarning(const QString &text);

// Tests answer message boxes without showing them. The handler stays installed while the object lives.
class ScopedMessageBoxHandler
{
public:
    using Handler = std::function<QMessageBox::StandardButton(const MessageBoxRequest &)>;

    explicit ScopedMessageBoxHandler(Handler handler);
    ~ScopedMessageBoxHandler();
    ScopedMessageBoxHandler(const ScopedMessageBoxHandler &) = delete;
    ScopedMessageBoxHandler &operator=(const ScopedMessageBoxHandler &) = delete;

private:
    Handler m_previous;
};

} // namespace Lesloper
