/*
 * Shows the program's message boxes with Dutch button captions, centred on the primary screen. A
 * handler installed through ScopedMessageBoxHandler receives every request instead, and then no
 * dialog is shown. Handlers nest, and each restores the previous one when its scope ends.
 */
#include "widgets/messagebox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScreen>

#include <utility>

namespace Lesloper {

namespace {

ScopedMessageBoxHandler::Handler &installedHandler()
{
    // One handler for the whole program, held in a function-local static so that it exists from
    // its first use.
    static ScopedMessageBoxHandler::Handler handler;
    return handler;
}

QMessageBox::Icon iconFor(MessageType type)
{
    switch (type) {
    case MessageType::Warning:
        return QMessageBox::Warning;
    case MessageType::Error:
        return QMessageBox::Critical;
    case MessageType::Information:
        return QMessageBox::Information;
    case MessageType::Confirmation:
        return QMessageBox::Question;
    case MessageType::Custom:
        break;
    }
    // Custom and any value outside the enum fall through to no icon.
    return QMessageBox::NoIcon;
}

void setDutchCaptions(QMessageBox &box)
{
    const struct
    {
        QMessageBox::StandardButton button;
        const char *caption;
    } captions[] = {
        {QMessageBox::Yes, "Ja"},          {QMessageBox::No, "Nee"},        {QMessageBox::Cancel, "Annuleer"},
        {QMessageBox::Abort, "Annuleer"},  {QMessageBox::Retry, "Opnieuw"}, {QMessageBox::Ignore, "Laat maar"},
        {QMessageBox::Save, "Bewaar als"},
    };
    // Buttons the box does not have are null and skipped; buttons missing from the table keep Qt's
    // caption.
    for (const auto &entry : captions) {
        if (QAbstractButton *button = box.button(entry.button))
            button->setText(QString::fromUtf8(entry.caption));
    }
}

void centreOnScreen(QMessageBox &box)
{
    // Sized first so that the frame geometry is final before it is centred.
    box.adjustSize();
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame = box.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        box.move(frame.topLeft());
    }
}

} // namespace

QString defaultMessageTitle(MessageType type)
{
    switch (type) {
    case MessageType::Warning:
        return QStringLiteral("Waarschuwing");
    case MessageType::Error:
        return QStringLiteral("Fout");
    case MessageType::Information:
        return QStringLiteral("Informatie");
    case MessageType::Confirmation:
        return QStringLiteral("Bevestiging");
    case MessageType::Custom:
        break;
    }
    const QString application = QGuiApplication::applicationDisplayName();
    // Custom messages use the application's display name as title, or "Lesloper" when none is set.
    return application.isEmpty() ? QStringLiteral("Lesloper") : application;
}

QMessageBox::StandardButton messageBox(const QString &text, const QString &caption, MessageType type,
                                       QMessageBox::StandardButtons buttons, int)
{
    // A handler gets the title after the default is filled in, the same title the real box would
    // show.
    const MessageBoxRequest request{text, caption.isEmpty() ? defaultMessageTitle(type) : caption, type, buttons};
    if (installedHandler())
        return installedHandler()(request);
    QMessageBox box(iconFor(type), request.caption, text, buttons);
    setDutchCaptions(box);
    centreOnScreen(box);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

// std::exchange saves the previous handler and installs the new one in one step; the destructor
// restores it, so scopes must end in reverse order of creation.
ScopedMessageBoxHandler::ScopedMessageBoxHandler(Handler handler)
    : m_previous(std::exchange(installedHandler(), std::move(handler)))
{
}

ScopedMessageBoxHandler::~ScopedMessageBoxHandler()
{
    installedHandler() = std::move(m_previous);
}

void showWarning(const QString &text)
{
    messageBox(text, QString(), MessageType::Warning, QMessageBox::Ok);
}

} // namespace Lesloper
