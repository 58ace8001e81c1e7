#include "document/streamreader.h"

#include "document/windows1252.h"

#include <QHash>
#include <QtEndian>

#include <cstring>

namespace Lesloper {

namespace {

constexpr qint64 bitmapFileHeaderSize = 14;
constexpr qint32 smallestBitmapInfoHeader = 12;
constexpr qint32 fontStyleBits = FontRecord::Bold | FontRecord::Italic | FontRecord::Underline | FontRecord::StrikeOut;

// Pictures and blocks make up most of a guide file. Handing them out as views into the file's own buffer,
// instead of copies, keeps a loaded guide at about the size of its file and spares the copying. The view
// shares the buffer's reference count, so it stays valid after the buffer is dropped and detaches on the
// first write like any other shared QByteArray.
QByteArray sharedSlice(const QByteArray &whole, qint64 offset, qint64 count)
{
    if (count == 0)
        return QByteArray();
    QByteArray slice = whole;
    if (!slice.data_ptr().d_ptr()) // raw data owned elsewhere: a view could outlive it
        return QByteArray(whole.constData() + offset, count);
    slice.data_ptr().ptr += offset;
    slice.data_ptr().size = count;
    return slice;
}

} // namespace

StreamReader::StreamReader(const QByteArray &data) : m_data(data) {}

bool StreamReader::expect(qint64 count, qint64 unitSize)
{
    if (m_error || count < 0 || count > remaining() / unitSize)
        m_error = true;
    return !m_error;
}

const char *StreamReader::take(qint64 count)
{
    if (m_error || count < 0 || count > remaining()) {
        m_error = true;
        return nullptr;
    }
    const char *at = m_data.constData() + m_position;
    m_position += count;
    return at;
}

qint32 StreamReader::readInt32()
{
    const char *at = take(4);
    return at ? qFromLittleEndian<qint32>(at) : 0;
}

bool StreamReader::readBool()
{
    const char *at = take(1);
    return at && *at != 0;
}

double StreamReader::readDateTime()
{
    const char *at = take(8);
    if (!at)
        return 0;
    const quint64 bits = qFromLittleEndian<quint64>(at);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void StreamReader::skip(qint64 count)
{
    take(count);
}

QByteArray StreamReader::readBytes(qint64 count)
{
    const qint64 offset = m_position;
    return take(count) ? sharedSlice(m_data, offset, count) : QByteArray();
}

QString StreamReader::readText()
{
    const qint32 count = readInt32();
    if (count <= 0)
        return QString();
    const char *at = take(count);
    if (!at)
        return QString();
    return count <= longestSharedText ? sharedText(at, count) : decodeWindows1252(at, count);
}

QString StreamReader::sharedText(const char *at, qint32 count)
{
    if (m_sharedTexts.empty())
        m_sharedTexts.resize(sharedTextSlots);
    SharedText &slot = m_sharedTexts[qHash(QByteArrayView(at, count)) % sharedTextSlots];
    if (slot.size == count && std::memcmp(m_data.constData() + slot.offset, at, count) == 0)
        return slot.text;
    slot.offset = at - m_data.constData();
    slot.size = count;
    slot.text = decodeWindows1252(at, count);
    return slot.text;
}

FontRecord StreamReader::readFont()
{
    FontRecord font;
    font.name = readText();
    font.style = readInt32() & fontStyleBits;
    font.height = readInt32();
    font.pitch = readInt32() & 0xFF;
    font.colour = readColour();
    return font;
}

QByteArray StreamReader::loadBlock()
{
    const qint32 count = readInt32();
    return count > 0 ? readBytes(count) : QByteArray();
}

std::optional<QByteArray> StreamReader::readOptionalBlock()
{
    if (!readBool())
        return std::nullopt;
    return loadBlock();
}

QByteArray StreamReader::readBitmap()
{
    // Only the structure is checked: the pixels are decoded when the picture is shown.
    if (!expect(bitmapFileHeaderSize + 4, 1))
        return QByteArray();
    const char *header = m_data.constData() + m_position;
    const qint64 fileSize = qFromLittleEndian<quint32>(header + 2);
    const qint32 infoSize = qFromLittleEndian<qint32>(header + bitmapFileHeaderSize);
    if (header[0] != 'B' || header[1] != 'M' || infoSize < smallestBitmapInfoHeader ||
        fileSize < bitmapFileHeaderSize + infoSize) {
        fail();
        return QByteArray();
    }
    return readBytes(fileSize);
}

std::optional<QByteArray> StreamReader::readOptionalBitmap()
{
    if (!readBool())
        return std::nullopt;
    return readBitmap();
}

std::optional<QByteArray> StreamReader::readOptionalJpeg(bool counted)
{
    if (!readBool())
        return std::nullopt;
    if (!counted)
        return readBytes(remaining());
    const qint32 count = readInt32();
    if (count < 0)
        fail();
    return readBytes(count);
}

} // namespace Lesloper
