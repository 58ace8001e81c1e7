#include "rvfsamples.h"

#include "richtext/pictureresources.h"
#include "richtext/pictures.h"
#include "util/testmain.h"

#include <QImage>
#include <QRegularExpression>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

using namespace Lesloper;
using namespace Qt::StringLiterals;

// Pictures leaving the document that read them: into another document, and into HTML that shows them
// anywhere.
class TestPictureResources : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void htmlHoldsThePictures_data();
    void htmlHoldsThePictures();
};

void TestPictureResources::htmlHoldsThePictures_data()
{
    QTest::addColumn<QByteArray>("picture");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("sameBytes");
    QTest::newRow("PNG as it is") << RvfSamples::picture("PNG", QSize(5, 2)) << u"image/png"_s << true;
    QTest::newRow("JPEG as it is") << RvfSamples::picture("JPEG", QSize(5, 2)) << u"image/jpeg"_s << true;
    QTest::newRow("bitmap as PNG") << RvfSamples::picture("BMP", QSize(5, 2)) << u"image/png"_s << false;
}

// The picture goes through another document first, as a comment does on its way into an overview.
void TestPictureResources::htmlHoldsThePictures()
{
    QFETCH(QByteArray, picture);
    QFETCH(QString, type);
    QFETCH(bool, sameBytes);
    QTextDocument comment;
    QTextCursor(&comment).insertImage(pictureFormat(comment, picture));
    QTextDocument overview;
    QTextCursor cursor(&overview);
    cursor.insertText(u"Kaart"_s);
    insertDocument(cursor, comment);

    const QString html = htmlWithPictures(overview);
    const QRegularExpressionMatch source =
        QRegularExpression(u"<img src=\"data:([^;]+);base64,([^\"]+)\""_s).match(html);
    QVERIFY2(source.hasMatch(), qPrintable(html));
    QCOMPARE(source.captured(1), type);
    const QByteArray bytes = QByteArray::fromBase64(source.captured(2).toLatin1());
    if (sameBytes)
        QCOMPARE(bytes, picture);
    QCOMPARE(QImage::fromData(bytes).size(), QSize(5, 2));
    QVERIFY(!html.contains(u"lesloper-picture:"_s));
    // The document itself keeps its own names.
    QVERIFY(overview.toHtml().contains(u"lesloper-picture:"_s));
}

LESLOPER_TEST_GUILESS_MAIN(TestPictureResources)
#include "tst_pictureresources.moc"
