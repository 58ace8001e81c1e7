#include "document/windows1252.h"

#include <array>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace Lesloper {

namespace {

// 0x80..0x9F; the undefined positions hold their own value so that they round-trip.
constexpr std::array<char16_t, 32> highControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t toUnicode(unsigned char byte)
{
    if (byte >= 0x80 && byte < 0xA0)
        return highControlRange[byte - 0x80];
    return byte;
}

bool fromUnicode(char16_t ch, char *out)
{
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) {
        *out = static_cast<char>(ch);
        return true;
    }
    for (std::size_t i = 0; i < highControlRange.size(); ++i) {
        if (highControlRange[i] == ch) {
            *out = static_cast<char>(0x80 + i);
            return true;
        }
    }
    return false;
}

} // namespace

QString decodeWindows1252(const char *data, qsizetype size)
{
    QString text(size, Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    const auto *in = reinterpret_cast<const unsigned char *>(data);
    // Guide text is nearly all ASCII: a branch-free widening pass, then a second pass only when a byte of
    // the 0x80..0x9F range may need its table value.
    unsigned char seen = 0;
    for (qsizetype i = 0; i < size; ++i) {
        out[i] = in[i];
        seen |= in[i];
    }
    if (seen & 0x80) {
        for (qsizetype i = 0; i < size; ++i)
            out[i] = toUnicode(in[i]);
    }
    return text;
}

QString decodeWindows1252(const QByteArray &bytes)
{
    return decodeWindows1252(bytes.constData(), bytes.size());
}

namespace {

// Copies the leading ASCII characters eight at a time; returns how many it copied.
qsizetype copyLeadingAscii(const char16_t *in, qsizetype size, char *out)
{
    qsizetype i = 0;
#ifdef __SSE2__
    const __m128i nonAscii = _mm_set1_epi16(static_cast<short>(0xFF80));
    for (; i + 8 <= size; i += 8) {
        const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + i));
        const __m128i ascii = _mm_cmpeq_epi16(_mm_and_si128(chars, nonAscii), _mm_setzero_si128());
        if (_mm_movemask_epi8(ascii) != 0xFFFF)
            break;
        _mm_storel_epi64(reinterpret_cast<__m128i *>(out + i), _mm_packus_epi16(chars, chars));
    }
#endif
    return i;
}

} // namespace

bool encodeWindows1252(const QString &text, char *out)
{
    // constData, not utf16: utf16() copies a string that does not own its characters, such as a literal.
    const char16_t *in = reinterpret_cast<const char16_t *>(text.constData());
    const qsizetype size = text.size();
    bool complete = true;
    for (qsizetype i = copyLeadingAscii(in, size, out); i < size; ++i) {
        if (in[i] < 0x80)
            out[i] = static_cast<char>(in[i]);
        else if (!fromUnicode(in[i], &out[i])) {
            out[i] = '?';
            complete = false;
        }
    }
    return complete;
}

QByteArray encodeWindows1252(const QString &text, bool *lossy)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    const bool complete = encodeWindows1252(text, bytes.data());
    if (lossy)
        *lossy = !complete;
    return bytes;
}

} // namespace Lesloper
