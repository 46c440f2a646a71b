// The JSON reader, and the writer on what it read: what the writer writes
// reads back and writes the same text again.

#include "kit/Json.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Xli::Value value;
    try
    {
        value = Xli::Json::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    }
    catch (const Xli::Exception&)
    {
        return 0;
    }
    const Xli::String once = Xli::Json::Write(value);
    Xli::Value again;
    try
    {
        again = Xli::Json::Parse(once);
    }
    catch (const Xli::Exception&)
    {
        std::abort(); // the writer wrote what the reader refuses
    }
    if (Xli::Json::Write(again) != once)
        std::abort();
    return 0;
}
