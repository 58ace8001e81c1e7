// Feeds arbitrary bytes to the guide reader. Whatever it accepts must survive a save and a second load
// unchanged: the second save has to reproduce the first byte for byte.
#include "document/guidereader.h"
#include "document/guidewriter.h"
#include "document/notifier.h"

#include <QBuffer>

#include <cstdlib>

namespace {

QByteArray saved(const Lesloper::tstartplanning &guide)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!Lesloper::writeGuide(buffer, guide))
        std::abort();
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Lesloper::SilentNotifier notifier;
    Lesloper::GuideLoadOptions options;
    options.now = 45000.0; // fixed, so that a guide valid on the first load is valid on the second
    // An owned copy, as loading reads a file: only then does the reader take its zero-copy slices.
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const Lesloper::GuideLoadResult first = Lesloper::readGuide(input, QStringLiteral("fuzz.lsr"), notifier, options);
    if (!first.ok())
        return 0;
    const QByteArray once = saved(*first.guide);
    const Lesloper::GuideLoadResult second = Lesloper::readGuide(once, QStringLiteral("fuzz.lsr"), notifier, options);
    if (!second.ok() || saved(*second.guide) != once)
        std::abort();
    return 0;
}
