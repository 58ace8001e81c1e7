#include "richtext/codepage.h"

#include "document/windows1252.h"

#include <QStringDecoder>

#include <utility>

namespace Lesloper {

namespace {

constexpr int FirstMacCodePage = 10000;
constexpr int LastMacCodePage = 10099;

// The Mac code pages go by other names in the system's codecs; the Asian ones are close enough to the
// encodings they extend that those decode them.
QByteArray decoderName(int codePage)
{
    static const std::pair<int, const char *> names[] = {
        {437, "cp437"},           {850, "cp850"},          {10000, "macintosh"},   {10001, "Shift_JIS"},
        {10002, "Big5"},          {10003, "EUC-KR"},       {10006, "x-mac-greek"}, {10007, "x-mac-cyrillic"},
        {10008, "GB2312"},        {10017, "x-MacUkraine"}, {10021, "TIS-620"},     {10029, "x-mac-centraleurroman"},
        {10081, "x-mac-turkish"},
    };
    for (const auto &[number, name] : names) {
        if (number == codePage)
            return name;
    }
    return "windows-" + QByteArray::number(codePage);
}

} // namespace

QString decodeCodePage(const QByteArray &bytes, int codePage)
{
    if (codePage == 1252 || codePage <= 0 || bytes.isEmpty())
        return decodeWindows1252(bytes);
    QStringDecoder decoder(decoderName(codePage).constData());
    if (!decoder.isValid() && codePage >= FirstMacCodePage && codePage <= LastMacCodePage)
        decoder = QStringDecoder("macintosh");
    if (!decoder.isValid())
        return decodeWindows1252(bytes);
    return decoder.decode(bytes);
}

} // namespace Lesloper
