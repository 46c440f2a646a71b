// config.cfg as the application reads it at start-up, then written back.

#include "FuzzSupport.h"

#include "core/UserConfig.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Must come first: it points the home folder at a temporary one, so the path below does not
    // lead to the user's own configuration.
    VantelFuzz::FuzzHome::Instance();
    const Xli::String path = Vantel::GetConfigFilePath();
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    Xli::File::WriteAllText(path, std::string_view(reinterpret_cast<const char*>(data), size));
    Vantel::UserConfig* config = Vantel::UserConfig::Instance();
    config->Load();
    // Writes whatever state the input left, for the last Load to read.
    config->Save();
    config->Load();
    return 0;
}
