#include "richtext/codepage.h"

#include "document/windows1252.h"

#include <QStringDecoder>

namespace Lesloper {

namespace {

QByteArray decoderName(int codePage)
{
    switch (codePage) {
    case 437:
    case 850:
        return "cp" + QByteArray::number(codePage);
    case 10000:
        return "macintosh";
    default:
        return "windows-" + QByteArray::number(codePage);
    }
}

} // namespace

QString decodeCodePage(const QByteArray &bytes, int codePage)
{
    if (codePage == 1252 || codePage <= 0 || bytes.isEmpty())
        return decodeWindows1252(bytes);
    QStringDecoder decoder(decoderName(codePage).constData());
    if (!decoder.isValid())
        return decodeWindows1252(bytes);
    return decoder.decode(bytes);
}

} // namespace Lesloper
