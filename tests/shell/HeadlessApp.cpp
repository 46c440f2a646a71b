// A headless run of the application's start-up, command line and shutdown,
// for tests that need the process itself (its exit code, the files it
// leaves). The settings record, the OSC endpoints and the MIDI engine are the
// real ones; the window is headless; message boxes are answered with their
// safe answer and printed; project commands are printed (a project file
// "loads" when it exists).
//
// Output lines: "box <title>|<text>", "load <path> <errors|quiet>",
// "default", "new", "presentation <0|1>", "shutdown".

#include "shell/App.h"
#include "shell/AppBindings.h"
#include "shell/HeadlessWindow.h"
#include "tests/os/PlatformUiSupport.h"

#include "core/UserConfig.h"

#include <cstdio>
#include <filesystem>
#include <iostream>

using namespace Vantel;

namespace
{
    class PrintingUi : public ScriptedPlatformUi
    {
    public:
        int MessageBox(Win* parent, const std::string& title, const std::string& text, int kind) override
        {
            std::cout << "box " << title << "|" << text << std::endl;
            return ScriptedPlatformUi::MessageBox(parent, title, text, kind);
        }
    };

    class PrintingProject : public ProjectCommands
    {
    public:
        bool LoadProjectFile(const std::string& path, bool showErrors) override
        {
            std::cout << "load " << path << (showErrors ? " errors" : " quiet") << std::endl;
            std::error_code ec;
            return std::filesystem::is_regular_file(path, ec);
        }
        bool LoadDefaultProject() override
        {
            std::cout << "default" << std::endl;
            return true;
        }
        void NewProject() override { std::cout << "new" << std::endl; }
        void OpenProject() override {}
        void SaveProject() override {}
        void SaveProjectAs() override {}
        bool ConfirmExit() override { return true; }
    };
}

int main(int argc, char** argv)
{
    PrintingUi ui;
    ScopedPlatformUi scopedUi(ui);
    PrintingProject project;
    UserConfigSettings settings;
    SubsystemServices system;

    App app;
    app.services = AppServices{&project, nullptr, &settings, &system};
    Shared<HeadlessWindow> window(new HeadlessWindow, Adopt);
    window->SetViewSize({1280, 720}, {1280, 720});

    App::Init(app);
    App::CreateWindow(app, window.Get());
    App::RegisterSerializableClasses(app);
    App::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), app);
    std::cout << "presentation " << (UserConfig::Instance()->show ? 1 : 0) << std::endl;

    App::DrawFrame(app);
    window.Reset();
    App::Shutdown(app);
    std::cout << "shutdown" << std::endl;
    return 0;
}
