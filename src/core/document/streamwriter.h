#pragma once

#include "document/fontrecord.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QIODevice;

namespace Lesloper {

// Writes the primitive encodings of guide data to a device through a small buffer, so that a large guide
// never needs a second copy in memory. The position counts every byte written, including those still
// buffered. A failing device sets a sticky error; finish() flushes and reports it.
class StreamWriter
{
public:
    explicit StreamWriter(QIODevice &device);
    ~StreamWriter();

    qint64 position() const { return m_position; }
    bool finish();

    void writeInt32(qint32 value);
    void writeBool(bool value);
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

    // Whose texts are written next, for the save's warning: an item's caption, or a null string for the
    // guide's own fields.
    void setOwner(const QString &itemCaption) { m_owner = itemCaption; }

    // The fields whose text lost characters, described for the author, each once, in the order met.
    const QStringList &lossyFields() const { return m_lossyFields; }

private:
    char *reserve(qint64 size);
    void append(const char *data, qint64 size);
    void flush();

    QIODevice &m_device;
    std::unique_ptr<char[]> m_buffer;
    qint64 m_used = 0;
    qint64 m_position = 0;
    bool m_error = false;
    QStringList m_lossyFields;
    QString m_owner;
};

} // namespace Lesloper
