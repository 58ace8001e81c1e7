#include "richtext/richtext.h"

#include <QTextDocument>

namespace Lesloper {

bool readRtf(const QByteArray &, QTextDocument &document)
{
    document.clear();
    return false;
}

QByteArray writeRtf(const QTextDocument &)
{
    return {};
}

} // namespace Lesloper
