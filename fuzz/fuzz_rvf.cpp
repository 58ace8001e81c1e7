// Feeds arbitrary bytes to the RVF reader, then writes what it read, so the writer meets every state the
// reader can leave a document in.
#include "richtext/richtext.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray block(reinterpret_cast<const char *>(data), qsizetype(size));
    QTextDocument document;
    Lesloper::readRvf(block, document);
    Lesloper::writeRvf(document);
    return 0;
}
