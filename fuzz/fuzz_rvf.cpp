// Arbitrary bytes through the RVF reader, and what it read through the RVF writer.
#include "richtextfuzz.h"

#include "richtext/richtext.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    readAndWrite(data, size, Lesloper::readRvf, Lesloper::writeRvf);
    return 0;
}
