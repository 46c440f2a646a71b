#pragma once

// Helpers of the font and text tests: a private user data folder per test
// and the fixture fonts, read by path so results do not depend on fontconfig.

#include <filesystem>
#include <random>
#include <string>

namespace fonttest
{

    inline const std::string kRegular = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";
    inline const std::string kBold = "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf";
    inline std::string iconFont() { return std::string(VANTEL_DATA_DIR) + "/MaterialDesignIconsDesktop.ttf"; }

    // A fresh folder under the system's temporary folder, removed afterwards.
    class TempFolder
    {
    public:
        TempFolder()
        {
            std::random_device rd;
            path_ = std::filesystem::temp_directory_path() /
                    ("vantel-text-" + std::to_string(rd()) + std::to_string(rd()));
            std::filesystem::create_directories(path_);
        }
        ~TempFolder()
        {
            std::error_code e;
            std::filesystem::remove_all(path_, e);
        }
        TempFolder(const TempFolder&) = delete;
        TempFolder& operator=(const TempFolder&) = delete;
        std::string str() const { return path_.string() + "/"; }
        const std::filesystem::path& path() const { return path_; }

    private:
        std::filesystem::path path_;
    };

} // namespace fonttest
