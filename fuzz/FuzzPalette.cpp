// A palette (.pal) file through the import's loader; one that loads is
// exported and imported again.

#include "FuzzSupport.h"

#include "core/Palette.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    VantelFuzz::FuzzHome& home = VantelFuzz::FuzzHome::Instance();
    const std::string path = home.Write("fuzz.pal", data, size);
    auto palette = Vantel::New<Vantel::Palette>();
    try
    {
        palette->LoadFile(path);
    }
    catch (const Xli::Exception&)
    {
        return 0;
    }
    const std::string saved = (home.Folder() / "saved.pal").string();
    palette->SaveFile(saved);
    auto again = Vantel::New<Vantel::Palette>();
    again->LoadFile(saved); // throws, and so fails, when an export does not import
    return 0;
}
