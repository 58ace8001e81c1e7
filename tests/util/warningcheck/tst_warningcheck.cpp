// The check every test main makes. Run by CTest, which expects exactly the unannounced warning to fail.
#include "util/testmain.h"

#include <QTest>

class TestWarningCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void announcedWarningPasses()
    {
        QTest::ignoreMessage(QtWarningMsg, "announced");
        qWarning("announced");
    }

    void offscreenPlatformNotePasses() { qWarning("This plugin does not support raise()"); }

    void unannouncedWarningFails() { qWarning("not announced"); }
};

LESLOPER_TEST_MAIN(TestWarningCheck)
#include "tst_warningcheck.moc"
