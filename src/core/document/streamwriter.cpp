/*
 * Implements the buffered writer. Small values land in the in-memory buffer, which flush() hands
 * to the device when the buffer fills and at finish(). Data that cannot fit after a flush is
 * written straight through, after the bytes before it. Each text is written as its length, then
 * its Windows-1252 bytes. A text that loses characters is noted once, under a description of its
 * field and owner.
 */
#include "document/streamwriter.h"

#include "document/fielddescription.h"
#include "document/windows1252.h"

#include <QIODevice>

#include <cstring>

namespace Lesloper {

StreamWriter::StreamWriter(QIODevice &device) : m_device(device), m_buffer(new char[bufferSize]) {}

StreamWriter::~StreamWriter() = default;

void StreamWriter::flush()
{
    // After a failed write, later flushes still add their bytes to m_flushed, so position() keeps
    // advancing while nothing more reaches the device.
    if (!m_error && m_used > 0 && m_device.write(m_buffer.get(), m_used) != m_used)
        m_error = true;
    m_flushed += m_used;
    m_used = 0;
}

bool StreamWriter::finish()
{
    flush();
    return !m_error;
}

char *StreamWriter::reserveAfterFlush(qint64 size)
{
    flush();
    // The buffer is empty after the flush, so returning nullptr lets append write the data
    // directly without putting it ahead of earlier bytes.
    if (size >= bufferSize)
        return nullptr;
    m_used = size;
    return m_buffer.get();
}

void StreamWriter::append(const char *data, qint64 size)
{
    if (char *at = reserve(size)) {
        std::memcpy(at, data, size);
        return;
    }
    // Pictures and large blocks go straight to the device.
    m_flushed += size;
    if (!m_error && m_device.write(data, size) != size)
        m_error = true;
}

void StreamWriter::writeDateTime(double value)
{
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    char bytes[8];
    qToLittleEndian(bits, bytes);
    append(bytes, 8);
}

void StreamWriter::writeBytes(const QByteArray &bytes)
{
    append(bytes.constData(), bytes.size());
}

void StreamWriter::writeText(const QString &text, const char *field)
{
    const qint32 size = static_cast<qint32>(text.size());
    writeInt32(size);
    // The count written above is the number of UTF-16 units, so the encoded bytes must match it
    // one for one.
    bool complete = true;
    if (char *at = reserve(size)) {
        complete = encodeWindows1252(text, at);
    } else {
        bool lossy = false;
        append(encodeWindows1252(text, &lossy).constData(), size);
        complete = !lossy;
    }
    if (!complete)
        noteLossy(field);
}

void StreamWriter::noteLossy(const char *field)
{
    // An item's caption is never null here, so the warning names the item even when its caption is empty.
    const QString owner = !m_owner ? QString() : m_owner->isNull() ? QStringLiteral("") : *m_owner;
    // The same field on two items with different captions gives two entries; a repeat on the same
    // owner is dropped.
    const QString description = fieldDescription(field, owner);
    if (!m_lossyFields.contains(description))
        m_lossyFields.append(description);
}

void StreamWriter::writeFont(const FontRecord &font, const char *field)
{
    writeText(font.name, field);
    writeInt32(font.style);
    writeInt32(font.height);
    // Only the low byte of pitch is stored, as readFont masks it on the way back.
    writeInt32(font.pitch & 0xFF);
    writeColour(font.colour);
}

void StreamWriter::saveBlock(const QByteArray &block)
{
    writeInt32(static_cast<qint32>(block.size()));
    writeBytes(block);
}

void StreamWriter::writeOptionalBlock(const std::optional<QByteArray> &block)
{
    writeBool(block.has_value());
    if (block)
        saveBlock(*block);
}

void StreamWriter::writeOptionalBitmap(const std::optional<QByteArray> &bitmap)
{
    writeBool(bitmap.has_value());
    if (bitmap)
        writeBytes(*bitmap);
}

void StreamWriter::writeOptionalJpeg(const std::optional<QByteArray> &jpeg)
{
    // store: the count, then the JPEG data
    writeOptionalBlock(jpeg);
}

} // namespace Lesloper
