#pragma once

#include "document/fontrecord.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace Lesloper {

// Reads the primitive encodings of guide data from bytes held in memory. The first short read or
// impossible count sets a sticky error; every later read returns a default and consumes nothing, so a
// reader checks hasError() once per record instead of after every field.
class StreamReader
{
public:
    explicit StreamReader(const QByteArray &data);

    qint64 position() const { return m_position; }
    qint64 remaining() const { return m_data.size() - m_position; }
    bool atEnd() const { return remaining() <= 0; }
    bool hasError() const { return m_error; }
    void fail() { m_error = true; }
    // Fails unless count values of unitSize bytes each can still be read.
    bool expect(qint64 count, qint64 unitSize);

    qint32 readInt32();
    bool readBool();
    double readDateTime();
    Colour readColour() { return readInt32(); }
    void skip(qint64 count);
    QByteArray readBytes(qint64 count);

    QString readText();
    FontRecord readFont();
    QByteArray loadBlock();
    std::optional<QByteArray> readOptionalBlock();
    std::optional<QByteArray> readOptionalBitmap();
    // A stored JPEG as its data without the count; uncounted JPEGs run to the end of the data.
    std::optional<QByteArray> readOptionalJpeg(bool counted);

private:
    // The items of a guide name the same files again and again (a settings file, a lessons file, the same
    // name in several fields): equal texts share one string, which spares the loaded guide the memory of
    // every copy and the reader their decoding. Direct-mapped by a hash of the bytes; a slot remembers where
    // its bytes stand in the data, so a hit is confirmed by comparing them.
    struct SharedText
    {
        qint64 offset = 0;
        qint32 size = 0;
        QString text;
    };
    static constexpr int sharedTextSlots = 4096;
    static constexpr qint32 longestSharedText = 260;

    const char *take(qint64 count);
    QByteArray readBitmap();
    QString sharedText(const char *at, qint32 count);

    QByteArray m_data;
    qint64 m_position = 0;
    bool m_error = false;
    std::vector<SharedText> m_sharedTexts;
};

} // namespace Lesloper
