// Arbitrary bytes through the RTF reader, and what it read through the RTF writer.
#include "richtextfuzz.h"

#include "richtext/richtext.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    readAndWrite(data, size, Lesloper::readRtf, Lesloper::writeRtf);
    return 0;
}
