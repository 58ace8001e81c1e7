/*
 * Classifies a file by its first bytes without running it. QFileInfo settles existence, folders
 * and the execute bit before the file is opened. "MZ" files are probed for a PE header to tell
 * Windows programs from DOS ones and to read their bitness. ELF files give their class byte, and
 * "#!" marks a script.
 */
#include "platform/executablefile.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace Lesloper {

namespace {

// The MZ header stores the file offset of the PE signature here, as a 32-bit little-endian value.
constexpr qint64 peOffsetField = 0x3C;
constexpr quint16 machineI386 = 0x014C;
constexpr quint16 optionalMagicPe32 = 0x010B;
constexpr quint16 optionalMagicPe32Plus = 0x020B;

// The PE header's optional-header magic says 32 or 64 bits for every machine; the machine field is the
// fall-back for headers cut short before it.
int peBits(QFile &file)
{
    file.seek(peOffsetField);
    const QByteArray field = file.read(4);
    // A file too short to hold this field gives -1, which the caller turns into Dos.
    if (field.size() != 4)
        return -1;
    const quint32 offset = qFromLittleEndian<quint32>(field.constData());
    // An offset past the end is refused. An offset equal to the size seeks but then reads nothing,
    // and the size check below refuses it.
    if (offset > quint64(file.size()) || !file.seek(offset))
        return -1;
    const QByteArray header = file.read(4 + 20 + 2); // signature, file header, optional-header magic
    // 24 bytes cover the "PE\0\0" signature and the 20-byte file header with its machine field.
    // Fewer means there is no usable PE header.
    if (header.size() < 24 || !header.startsWith(QByteArrayView("PE\0\0", 4)))
        return -1;
    // Only a full 26-byte read holds the optional-header magic. A shorter read, or an unknown
    // magic, falls through to the machine field.
    if (header.size() == 26) {
        const quint16 magic = qFromLittleEndian<quint16>(header.constData() + 24);
        if (magic == optionalMagicPe32)
            return 32;
        if (magic == optionalMagicPe32Plus)
            return 64;
    }
    // In this fallback, an i386 machine gives 32 and any other machine gives 0, while the format
    // still becomes WindowsPe.
    return qFromLittleEndian<quint16>(header.constData() + 4) == machineI386 ? 32 : 0;
}

} // namespace

ExecutableInfo inspectExecutable(const QString &path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return {};
    if (info.isDir())
        return {ExecutableFormat::Folder, 0, false};
    // The format stays NotAProgram when the file cannot be opened or matches no signature. The
    // execute bit is kept in every case.
    ExecutableInfo result{ExecutableFormat::NotAProgram, 0, info.isExecutable()};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    const QByteArray start = file.read(5);
    if (start.startsWith("MZ")) {
        const int bits = peBits(file);
        // -1 means no PE header, giving Dos with 0 bits. 0, 32 or 64 pass through as given.
        result.format = bits < 0 ? ExecutableFormat::Dos : ExecutableFormat::WindowsPe;
        result.bits = qMax(bits, 0);
    } else if (start.startsWith("\x7f"
                                "ELF") &&
               start.size() == 5) {
        result.format = ExecutableFormat::Elf;
        // Byte 4 is the ELF class: 1 gives 32, 2 gives 64, anything else gives 0. The size check
        // above makes sure the byte exists.
        result.bits = start[4] == 1 ? 32 : start[4] == 2 ? 64 : 0;
    } else if (start.startsWith("#!")) {
        result.format = ExecutableFormat::Script;
    }
    return result;
}

} // namespace Lesloper
