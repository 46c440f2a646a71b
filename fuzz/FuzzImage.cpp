// PNG and JPEG decoding of the same bytes, as images named in a project are read.

#include "kit/Bitmap.h"

#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::span<const uint8_t> bytes(data, size);
    for (const char* name : {"x.png", "x.jpg"})
    {
        try
        {
            Xli::Bitmap image = Xli::DecodeImage(bytes, name);
            (void)image.GetData();
        }
        catch (const Xli::Exception&)
        {}
    }
    return 0;
}
