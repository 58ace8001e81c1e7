#pragma once

#include <QByteArray>
#include <QSize>

namespace Lesloper {

// One \pict group as it is read: the picture's kind, its size words and its data, as hex digits or as
// \bin bytes.
class RtfPicture
{
public:
    void word(QByteArrayView word, int parameter);
    // Text of the group: its hex digits are the data, anything else (line ends, spaces) is ignored.
    void addHexText(QByteArrayView text);
    void addBinary(const QByteArray &bytes) { m_binary += bytes; }

    // The picture as a file (a device-independent bitmap gets its file header); empty without data.
    QByteArray fileBytes() const;
    // The size the document shows it at, in pixels; empty when the group gives none.
    QSize displaySize() const;

private:
    QByteArray m_hex;
    QByteArray m_binary;
    QByteArray m_kind;
    int m_goal[2] = {0, 0};      // twips, width and height
    int m_scale[2] = {100, 100}; // percent
};

} // namespace Lesloper
