/*
 * Gathers a \pict group's kind, size words and data, then gives the image as file bytes and its
 * display size. Binary data takes precedence over hex digits, and a device-independent bitmap is
 * wrapped with a file header.
 */
#include "richtext/rtf/rtfpicture.h"

#include "richtext/pictures.h"
#include "richtext/rtf/rtfunits.h"

namespace Lesloper {

void RtfPicture::word(QByteArrayView word, int parameter)
{
    // The last kind word in the group wins.
    if (word == "jpegblip" || word == "pngblip" || word == "emfblip" || word == "wmetafile" || word == "dibitmap" ||
        word == "wbitmap")
        m_kind = word.toByteArray();
    else if (word == "picwgoal" || word == "pichgoal")
        m_goal[word == "pichgoal"] = qBound(0, parameter, 1000000);
    else if (word == "picscalex" || word == "picscaley")
        m_scale[word == "picscaley"] = qBound(1, parameter, 1000);
}

void RtfPicture::addHexText(QByteArrayView text)
{
    for (char byte : text) {
        if ((byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'f') || (byte >= 'A' && byte <= 'F'))
            m_hex += byte;
    }
}

QByteArray RtfPicture::fileBytes() const
{
    QByteArray bytes = m_binary;
    if (bytes.isEmpty())
        bytes = QByteArray::fromHex(m_hex.left(m_hex.size() & ~qsizetype(1)));
    if (!bytes.isEmpty() && m_kind == "dibitmap")
        bytes = bitmapFileFromDib(bytes);
    return bytes;
}

QSize RtfPicture::displaySize() const
{
    // The goal size in twips becomes pixels and is then scaled by the percentage; for example,
    // \picscalex50 halves the width. A zero goal makes the size empty.
    const QSize size(qRound(pixelsFromTwips(m_goal[0]) * m_scale[0] / 100.0),
                     qRound(pixelsFromTwips(m_goal[1]) * m_scale[1] / 100.0));
    return size.isEmpty() ? QSize() : size;
}

} // namespace Lesloper
