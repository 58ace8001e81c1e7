// Feeds arbitrary bytes to the settings-file reader. Read and written back untouched, a file must come out
// byte for byte as it went in; a value just set must read back, whatever the rest of the file holds.
#include "document/inifile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    Lesloper::IniFile ini = Lesloper::IniFile::fromBytes(input);
    if (ini.toBytes() != input)
        std::abort();
    const QString section = QStringLiteral("LESLOPER");
    for (const char *key : {"GC", "MENULESLOPER", "QUIZBOUW"}) {
        ini.value(section, QLatin1String(key));
        ini.setValue(section, QLatin1String(key), QStringLiteral("C:\\x y\\z.exe"));
        if (ini.value(section, QLatin1String(key)) != QStringLiteral("C:\\x y\\z.exe"))
            std::abort();
    }
    return 0;
}
