#pragma once

#include <QTest>

namespace Lesloper {

// Runs a test object as QTest::qExec does, except that a warning the test did not announce with
// QTest::ignoreMessage fails the test function that printed it: a warning nobody expected is a fault,
// even when every check still passes.
int runTestObject(QObject *testObject, int argc, char *argv[]);

// Gives the test process a runtime folder where none is set (containers, CI), as lesloper-tool does for
// itself; otherwise Qt prints a note about it when the application starts, before any test can expect it.
void prepareTestProcess();

} // namespace Lesloper

// QTEST_MAIN and QTEST_GUILESS_MAIN with runTestObject in place of QTest::qExec; every test ends with one
// of these (the build refuses a test without).
#define LESLOPER_TEST_MAIN_WITH(TestObject, ...)                                                                       \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        Lesloper::prepareTestProcess();                                                                                \
        __VA_ARGS__                                                                                                    \
        TestObject testObject;                                                                                         \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return Lesloper::runTestObject(&testObject, argc, argv);                                                       \
    }

#define LESLOPER_TEST_MAIN(TestObject) LESLOPER_TEST_MAIN_WITH(TestObject, QTEST_MAIN_SETUP())
#define LESLOPER_TEST_GUILESS_MAIN(TestObject) LESLOPER_TEST_MAIN_WITH(TestObject, QTEST_QAPP_SETUP(QCoreApplication))
