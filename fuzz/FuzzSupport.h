#pragma once

// What the fuzz targets share: a private home (config.cfg, recent documents
// and written files land in a temporary folder), a desktop that answers every
// message box with its safe answer, every serializable class registered as
// the application registers them, a 1920 x 1035 layout and endpoints that
// open no sockets. Made once per process; the folder is removed at exit.

#include "core/UserConfig.h"
#include "editor/ClassTable.h"
#include "kit/File.h"
#include "render/Projection.h"
#include "tests/os/PlatformUiSupport.h"
#include "widgets/ProjectFile.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace VantelFuzz
{
    class FuzzHome
    {
    public:
        static FuzzHome& Instance()
        {
            static FuzzHome home;
            return home;
        }

        // A file of the home folder holding the bytes, as a user's file would.
        std::string Write(const std::string& name, const uint8_t* data, size_t size)
        {
            const std::string path = (folder_ / name).string();
            Xli::File::WriteAllText(path, std::string_view(reinterpret_cast<const char*>(data), size));
            return path;
        }

        // A new current project, closed again at exit before the endpoints
        // its widgets are registered with are destroyed (they were made
        // during this call, so their destructors run after this handler).
        static void StartProject()
        {
            Vantel::NewProject();
            std::atexit([] { Vantel::CloseProject(); });
        }

        const std::filesystem::path& Folder() const { return folder_; }
        Vantel::ScriptedPlatformUi& Ui() { return ui_; }

    private:
        FuzzHome()
        {
            std::string pattern = (std::filesystem::temp_directory_path() / "vantel-fuzz-XXXXXX").string();
            if (!mkdtemp(pattern.data()))
                std::abort();
            folder_ = pattern;
            std::filesystem::create_directories(folder_ / "home" / "Documents");
            setenv("HOME", (folder_ / "home").c_str(), 1);
            setenv("XDG_DATA_HOME", (folder_ / "data").c_str(), 1);
            setenv("XDG_DOCUMENTS_DIR", (folder_ / "home" / "Documents").c_str(), 1);
            setenv("JACK_DEFAULT_SERVER", "vantel-fuzz-without-jack", 1);
            Vantel::SetPlatformUi(&ui_);
            Vantel::RegisterClasses();
            Vantel::UserConfig* config = Vantel::UserConfig::Instance();
            for (int i = 0; i < Vantel::UserConfig::EndpointCount; ++i)
            {
                config->network_address[i] = "";
                config->network_port[i] = 0;
                config->network_listen_port[i] = 0;
            }
            config->show = false;
            config->confirm_quit = false;
            Vantel::SetScreenMetrics({[] { return glm::vec2(1920.0f, 1035.0f); }, [] { return 1.0f; }});
            std::atexit([] {
                std::error_code e;
                std::filesystem::remove_all(Instance().folder_, e);
            });
        }

        std::filesystem::path folder_;
        Vantel::ScriptedPlatformUi ui_;
    };
}
