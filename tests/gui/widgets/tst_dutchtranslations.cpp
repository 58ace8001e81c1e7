/*
 * Checks that after installDutchTranslations succeeds, Qt's standard dialog buttons and the
 * default locale's month names come out in Dutch.
 */
#include "widgets/dutchtranslations.h"

#include <QDialogButtonBox>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include "util/testmain.h"

using namespace Lesloper;
using namespace Qt::StringLiterals;

// Qt's own dialogs build their buttons from these standard texts.
class TestDutchTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void standardButtonsSpeakDutch();
};

void TestDutchTranslations::standardButtonsSpeakDutch()
{
    QVERIFY(installDutchTranslations());
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Close);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), u"Annuleren"_s);
    QCOMPARE(buttons.button(QDialogButtonBox::Close)->text(), u"Sluiten"_s);
    // monthName counts from 1, so 3 is the third month; this passes only if the default QLocale
    // changed as well.
    QCOMPARE(QLocale().monthName(3), u"maart"_s);
}

LESLOPER_TEST_MAIN(TestDutchTranslations)
#include "tst_dutchtranslations.moc"
