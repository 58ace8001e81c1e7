#include "document/streamwriter.h"

#include "document/windows1252.h"

#include <QIODevice>
#include <QtEndian>

#include <cstring>

namespace Lesloper {

namespace {

constexpr qint64 bufferSize = 64 * 1024;

} // namespace

StreamWriter::StreamWriter(QIODevice &device)
    : m_device(device)
{
    m_buffer.reserve(bufferSize);
}

StreamWriter::~StreamWriter() = default;

void StreamWriter::flush()
{
    if (!m_error && !m_buffer.isEmpty() && m_device.write(m_buffer) != m_buffer.size())
        m_error = true;
    m_buffer.clear();
}

bool StreamWriter::finish()
{
    flush();
    return !m_error;
}

void StreamWriter::append(const char *data, qint64 size)
{
    m_position += size;
    if (m_buffer.size() + size > bufferSize)
        flush();
    if (size >= bufferSize) {
        // Pictures and large blocks go straight to the device instead of through the buffer.
        if (!m_error && m_device.write(data, size) != size)
            m_error = true;
        return;
    }
    m_buffer.append(data, size);
}

void StreamWriter::writeInt32(qint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    append(bytes, 4);
}

void StreamWriter::writeBool(bool value)
{
    const char byte = value ? 1 : 0;
    append(&byte, 1);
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
    bool lossy = false;
    const QByteArray bytes = encodeWindows1252(text, &lossy);
    if (lossy && !m_lossyFields.contains(QLatin1String(field)))
        m_lossyFields.append(QLatin1String(field));
    writeInt32(static_cast<qint32>(bytes.size()));
    writeBytes(bytes);
}

void StreamWriter::writeFont(const FontRecord &font, const char *field)
{
    writeText(font.name, field);
    writeInt32(font.style);
    writeInt32(font.height);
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
