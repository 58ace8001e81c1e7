/*
 * Builds byte pieces for hand-written RVF input and expected output: length-prefixed binary
 * bodies, UTF-16 text, small encoded pictures and two fixed style collections. Each function
 * returns a fresh QByteArray and shares no state.
 */
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>

// Building blocks for hand-made RVF samples.
namespace RvfSamples {

// Prefixes the bytes with their length as four little-endian bytes; for example, 5 bytes get 05 00
// 00 00 in front.
inline QByteArray binary(const QByteArray &bytes)
{
    QByteArray out;
    const qint32 size = qint32(bytes.size());
    // Shifts of 0, 8, 16 and 24 with a mask give little-endian order whatever the host's byte
    // order.
    for (int shift = 0; shift < 32; shift += 8)
        out.append(char((size >> shift) & 0xFF));
    return out + bytes;
}

// Writes each UTF-16 unit low byte first, with no length or terminator. For example, U+00E9 gives
// E9 00, and a character outside the BMP gives its two surrogate units.
inline QByteArray utf16(const QString &text)
{
    QByteArray out;
    for (QChar unit : text) {
        out.append(char(unit.unicode() & 0xFF));
        out.append(char(unit.unicode() >> 8));
    }
    return out;
}

// Encodes a red image of the given size, 4x3 by default, with Qt's writer for format such as
// "PNG", "JPEG" or "BMP". When no writer exists for the format, nothing is written and the result
// is empty.
inline QByteArray picture(const char *format, QSize size = QSize(4, 3))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// The text-style collection of a fresh style sheet: Normal text, Heading (bold, blue), Subheading, Keywords,
// Jump 1 and Jump 2 (underlined green links), as a Delphi collection.
inline QByteArray defaultTextStyles()
{
    return QByteArray::fromHex("0E01095374796C654E616D65060B4E6F726D616C207465787408466F6E744E616D650605417269616C00"
                               "01095374796C654E616D65060748656164696E6708466F6E744E616D650605417269616C055374796C65"
                               "0B066673426F6C640005436F6C6F720706636C426C75650001095374796C654E616D65060A5375626865"
                               "6164696E6708466F6E744E616D650605417269616C055374796C650B066673426F6C640005436F6C6F72"
                               "0706636C4E6176790001095374796C654E616D6506084B6579776F72647308466F6E744E616D65060541"
                               "7269616C055374796C650B0866734974616C69630005436F6C6F720708636C4D61726F6F6E0001095374"
                               "796C654E616D6506064A756D70203108466F6E744E616D650605417269616C055374796C650B0B667355"
                               "6E6465726C696E650005436F6C6F720707636C477265656E044A756D70090001095374796C654E616D65"
                               "06064A756D70203208466F6E744E616D650605417269616C055374796C650B0B6673556E6465726C696E"
                               "650005436F6C6F720707636C477265656E044A756D70090000");
}

// Paragraph styles "Paragraph Style" and "Centered".
inline QByteArray defaultParaStyles()
{
    return QByteArray::fromHex("0E01095374796C654E616D65060F506172616772617068205374796C6504546162730E000001095374"
                               "796C654E616D65060843656E746572656409416C69676E6D656E74070972766143656E74657204546162"
                               "730E000000");
}

} // namespace RvfSamples
