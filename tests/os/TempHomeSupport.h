#pragma once

// A private home for one test: a fresh temporary folder with $HOME,
// $XDG_DATA_HOME and $XDG_CONFIG_HOME pointing into it, so that nothing a test
// writes reaches the developer's own settings. Restores the environment and
// removes the folder afterwards.

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace VantelTest
{
    class TempHome
    {
    public:
        TempHome()
        {
            std::string pattern = (std::filesystem::temp_directory_path() / "vantel-test-XXXXXX").string();
            if (!mkdtemp(pattern.data()))
                throw std::runtime_error("cannot create a temporary folder");
            root_ = pattern;
            std::filesystem::create_directories(root_ + "/home");
            Set("HOME", root_ + "/home");
            Set("XDG_DATA_HOME", root_ + "/data");
            Set("XDG_CONFIG_HOME", root_ + "/config");
        }

        ~TempHome()
        {
            for (auto it = saved_.rbegin(); it != saved_.rend(); ++it)
            {
                if (it->second)
                    setenv(it->first.c_str(), it->second->c_str(), 1);
                else
                    unsetenv(it->first.c_str());
            }
            std::error_code error;
            std::filesystem::permissions(root_, std::filesystem::perms::owner_all, error);
            std::filesystem::remove_all(root_, error);
        }

        TempHome(const TempHome&) = delete;
        TempHome& operator=(const TempHome&) = delete;

        const std::string& Root() const { return root_; }
        std::string Home() const { return root_ + "/home"; }
        std::string DataHome() const { return root_ + "/data"; }
        std::string ConfigHome() const { return root_ + "/config"; }
        // Where the application keeps its files in this home.
        std::string UserDataFolder() const { return DataHome() + "/org.vantel.Vantel/"; }

        // Sets (or with nullopt removes) a variable until the end of the test.
        void Set(const std::string& name, std::optional<std::string> value)
        {
            const char* old = std::getenv(name.c_str());
            saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }

    private:
        std::string root_;
        std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
    };
}
