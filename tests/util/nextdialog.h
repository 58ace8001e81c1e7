#pragma once

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <functional>

namespace Lesloper {

// Hands the next modal dialog to answer once it is up; answer checks it and closes it. Call this before
// the action that shows the dialog, whose event loop runs the answer. A dialog of another type fails the
// test. For GUI tests only: the header needs Qt Widgets.
template <typename Dialog> void answerNextDialog(const std::function<void(Dialog &)> &answer)
{
    QTimer::singleShot(0, [answer] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        answer(*dialog);
    });
}

} // namespace Lesloper
