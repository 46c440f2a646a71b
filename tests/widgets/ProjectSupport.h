/*
 * SetUp swaps the process-wide state that project code reads (environment variables, platform UI,
 * user config, screen metrics) for test values, and TearDown closes the project before it puts
 * back what was saved. Environment variables go through SaveEnv, which notes the earlier value
 * before it overwrites it, so that the restoring loop can tell an unset variable from an empty
 * one. A derived fixture that overrides SetUp or TearDown has to call these versions as well.
 * Tests then open a project and reach its pages through Manager.
 */
#pragma once

// A private setting for project tests: a temporary home (so config.cfg and
// the recent documents land there), a scripted desktop, the classes of the
// widget tree registered, a 1920 x 1035 layout and endpoints that open no
// sockets (no address, port 0). Releases the project at the end.

#include "core/ClassRegistry.h"
#include "editor/ClassTable.h"
#include "core/UserConfig.h"
#include "kit/File.h"
#include "kit/Json.h"
#include "render/Projection.h"
#include "tests/os/PlatformUiSupport.h"
#include "widgets/ProjectFile.h"
#include "widgets/WorkSpace.h"
#include "widgets/WorkSpaceManager.h"
#include "widgets/WorkSpaceTransition.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace VantelTest
{
    using namespace Vantel;
    namespace fs = std::filesystem;

    inline std::string ReadText(const fs::path& p)
    {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    inline void WriteText(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

    // The current project's file text, as a save would write it.
    inline std::string ProjectText() { return Xli::Json::Write(Project::GetCurrent()->Serialize()); }

    class ProjectTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            // mkdtemp replaces the six X characters in place, so it needs a writable,
            // null-terminated buffer; afterwards the string holds the name of the directory it
            // created.
            std::string pattern = (fs::temp_directory_path() / "vantel-project-XXXXXX").string();
            ASSERT_NE(mkdtemp(pattern.data()), nullptr);
            dir_ = pattern;
            fs::create_directories(dir_ / "home" / "Documents");
            SaveEnv("HOME", (dir_ / "home").string());
            SaveEnv("XDG_DATA_HOME", (dir_ / "data").string());
            SaveEnv("XDG_DOCUMENTS_DIR", (dir_ / "home" / "Documents").string());
            previousUi_ = SetPlatformUi(&ui_);

            RegisterClasses();
            UserConfig* config = UserConfig::Instance();
            // A copy of the whole config, taken before the first change, so that TearDown also
            // undoes settings that only a single test touches.
            savedConfig_ = *config;
            for (int i = 0; i < UserConfig::EndpointCount; ++i)
            {
                config->network_address[i] = "";
                config->network_port[i] = 0;
                config->network_listen_port[i] = 0;
            }
            config->unsaved = false;
            config->loading = false;
            config->show = false;
            config->confirm_quit = false;
            config->project_filename.clear();
            SetScreenMetrics({[] { return glm::vec2(1920.0f, 1035.0f); }, [] { return 1.0f; }});
        }

        void TearDown() override
        {
            // Closing comes first, while the scripted UI, the test config and the temporary home
            // are still in place; later it would meet the restored ones.
            CloseProject();
            SetScreenMetrics({});
            *UserConfig::Instance() = savedConfig_;
            SetPlatformUi(previousUi_);
            for (auto& [name, value] : env_)
            {
                if (value)
                    setenv(name.c_str(), value->c_str(), 1);
                else
                    unsetenv(name.c_str());
            }
            std::error_code ec;
            fs::remove_all(dir_, ec);
        }

        // Save a name only once per test: TearDown restores in the order of saving, so a second
        // entry would hold the test's own value and be written last.
        void SaveEnv(const std::string& name, const std::string& value)
        {
            const char* old = getenv(name.c_str());
            // The old value is copied into a string here because the setenv below may invalidate
            // the pointer that getenv returned.
            env_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
            setenv(name.c_str(), value.c_str(), 1);
        }

        std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

        // A new project with nothing unsaved.
        void StartNewProject()
        {
            ASSERT_TRUE(NewProject());
            ASSERT_NE(Project::GetCurrent(), nullptr);
        }

        // Needs an open project, since neither the project nor its root is checked.
        WorkSpaceManager* Manager() const { return Project::GetCurrent()->GetRoot()->GetWorkSpaceManager(); }

        fs::path dir_;
        ScriptedPlatformUi ui_;

    private:
        PlatformUi* previousUi_ = nullptr;
        UserConfig savedConfig_;
        std::vector<std::pair<std::string, std::optional<std::string>>> env_;
    };
}
