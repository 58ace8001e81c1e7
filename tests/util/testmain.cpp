#include "util/testmain.h"

#include "platform/runtimefolder.h"

#include <QGuiApplication>
#include <QRecursiveMutex>

namespace Lesloper {

namespace {

QtMessageHandler qtestHandler = nullptr;
QRecursiveMutex handlerMutex; // a warning can arrive from any thread

// The offscreen platform every test runs on has no window system, so it cannot raise a window, grab the
// keyboard for a menu or pass on a window's size limits, and says so each time ("This plugin does not
// support raise()"); on a real display nothing is printed. Not a fault of the program.
bool isOffscreenPlatformNote(const QString &message)
{
    return message.startsWith(QLatin1String("This plugin does not support ")) &&
           QGuiApplication::platformName() == QLatin1String("offscreen");
}

void failOnUnexpectedWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && isOffscreenPlatformNote(message))
        return;
    // QtTest lets a message through that matches an ignoreMessage pattern before it looks at the
    // failOnWarning patterns, so naming each warning as it arrives fails exactly the unexpected ones. The
    // patterns are cleared after every test function (and data row), which is why they are added here and
    // not once at the start. Qt 6.4 applies them to warnings only, not to critical messages.
    const QMutexLocker lock(&handlerMutex);
    if (type == QtWarningMsg)
        QTest::failOnWarning(message.toUtf8().constData());
    qtestHandler(type, context, message);
}

} // namespace

void prepareTestProcess()
{
    ensureRuntimeFolder();
}

int runTestObject(QObject *testObject, int argc, char *argv[])
{
    QTest::qInit(testObject, argc, argv);
    // qInit installs QtTest's own handler, and qCleanup puts back the one from before it.
    qtestHandler = qInstallMessageHandler(failOnUnexpectedWarning);
    const int failures = QTest::qRun();
    QTest::qCleanup();
    return failures;
}

} // namespace Lesloper
