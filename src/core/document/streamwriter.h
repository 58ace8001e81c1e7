#pragma once

#include "document/fontrecord.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtEndian>

#include <memory>
#include <optional>

class QIODevice;

namespace Lesloper {

// Writes the primitive encodings of guide data to a device through a buffer of its own, so that a large guide
// never needs a second copy in memory. The position counts every byte written, including those still
// buffered. A failing device sets a sticky error; finish() flushes and reports it.
class StreamWriter
{
public:
    explicit StreamWriter(QIODevice &device);
    ~StreamWriter();

    qint64 position() const { return m_flushed + m_used; }
    bool finish();

    // The small fields of a large guide number in the millions: they are copied into the buffer here, inline.
    void writeInt32(qint32 value)
    {
        if (char *at = reserve(4))
            qToLittleEndian(value, at);
    }
    void writeBool(bool value)
    {
        if (char *at = reserve(1))
            *at = value ? 1 : 0;
    }
    void writeDateTime(double value);
    void writeColour(Colour value) { writeInt32(value); }
    void writeBytes(const QByteArray &bytes);

    // field names the text for the save's warning when Windows-1252 cannot hold all of it.
    void writeText(const QString &text, const char *field);
    void writeFont(const FontRecord &font, const char *field);
    void saveBlock(const QByteArray &block);
    void writeOptionalBlock(const std::optional<QByteArray> &block);
    void writeOptionalBitmap(const std::optional<QByteArray> &bitmap);
    void writeOptionalJpeg(const std::optional<QByteArray> &jpeg);

    // Whose texts are written next, for the save's warning: an item's caption, or nullptr for the guide's own
    // fields. The caption must outlive the texts written for it.
    void setOwner(const QString *itemCaption) { m_owner = itemCaption; }

    // The fields whose text lost characters, described for the author, each once, in the order met.
    const QStringList &lossyFields() const { return m_lossyFields; }

private:
    // Every write to a file costs the system a fixed amount besides the bytes (the file's times are updated
    // each time): a large buffer keeps the count of writes for a large guide low.
    static constexpr qint64 bufferSize = 1024 * 1024;

    // Room for size bytes in the buffer, or nullptr when they are too many to go through it (or the device
    // failed: nothing more is written then).
    char *reserve(qint64 size)
    {
        if (m_used + size > bufferSize)
            return reserveAfterFlush(size);
        char *at = m_buffer.get() + m_used;
        m_used += size;
        return at;
    }
    char *reserveAfterFlush(qint64 size);
    void append(const char *data, qint64 size);
    void flush();
    void noteLossy(const char *field);

    QIODevice &m_device;
    std::unique_ptr<char[]> m_buffer;
    qint64 m_used = 0;
    qint64 m_flushed = 0; // bytes handed to the device, or skipped after it failed
    bool m_error = false;
    QStringList m_lossyFields;
    const QString *m_owner = nullptr;
};

} // namespace Lesloper
