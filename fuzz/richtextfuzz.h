#pragma once

// What the rich-text fuzz targets share: a GUI application for pictures and fonts, and one round of reading
// arbitrary bytes and writing what was read, so the writer meets every state a reader can leave behind.
#include <QGuiApplication>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    return 0;
}

inline void readAndWrite(const uint8_t *data, size_t size, bool (*read)(const QByteArray &, QTextDocument &),
                         QByteArray (*write)(const QTextDocument &))
{
    const QByteArray block(reinterpret_cast<const char *>(data), qsizetype(size));
    QTextDocument document;
    read(block, document);
    write(document);
}
