#pragma once

// Recording stand-ins for the subsystems the shell drives, and a fixture that
// wires an App record to them with a headless window, a scripted desktop and
// a hand-driven clock.

#include "shell/App.h"
#include "shell/Frame.h"
#include "shell/FrameRenderer.h"
#include "shell/Handler.h"
#include "shell/HeadlessWindow.h"
#include "shell/InputState.h"
#include "tests/os/PlatformUiSupport.h"
#include "shell/Window.h"

#include "core/FrameClock.h"
#include "core/WindowEvent.h"

#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace Vantel::Testing
{
    // Thrown by FakeSystem::Exit so that an in-process test sees the exit.
    struct ExitCalled
    {
        int code;
    };

    inline std::string Describe(const WindowEvent& e)
    {
        std::ostringstream s;
        s << "event " << static_cast<int>(e.type) << " key " << e.key;
        if (e.text)
            s << " text " << e.text;
        if (e.command)
            s << " cmd";
        if (e.shift)
            s << " shift";
        s << " at " << e.x << "," << e.y << " p" << e.pointer;
        return s.str();
    }

    // One object plays the project code, the widget tree, the settings record
    // and the system services; every call is appended to the log.
    class FakeSystem : public ProjectCommands, public AppScene, public AppSettings, public AppSystem
    {
    public:
        std::vector<std::string> log;
        std::vector<std::pair<float, float>> overlayLayouts; // the sizes LayoutOverlay got

        // Knobs.
        std::set<std::string> loadablePaths;
        bool defaultProjectLoads = true;
        bool confirmExit = true;
        bool hasRoot = true;
        bool editMode = false;
        bool keyboardVisible = false;
        bool hasWidgets = false;
        float uiScale = 1.0f;
        std::string projectFileName;

        // State the shell sets.
        bool presentation = false;
        bool loading = true;

        // Runs inside OpenProject (e.g. to change the UI scale as a project would).
        std::function<void()> onOpen;
        // Runs inside RouteEvent (e.g. to call DrawFrame re-entrantly).
        std::function<void(const WindowEvent&)> onRoute;

        void Log(const std::string& line) { log.push_back(line); }

        // Only the entries that start with the prefix.
        std::vector<std::string> Entries(const std::string& prefix) const
        {
            std::vector<std::string> out;
            for (const std::string& l : log)
                if (l.rfind(prefix, 0) == 0)
                    out.push_back(l);
            return out;
        }

        // ProjectCommands
        bool LoadProjectFile(const std::string& path, bool showErrors) override
        {
            Log("load " + path + (showErrors ? " errors" : " quiet"));
            return loadablePaths.count(path) != 0;
        }
        bool LoadDefaultProject() override
        {
            Log("default");
            return defaultProjectLoads;
        }
        void NewProject() override { Log("new"); }
        void OpenProject() override
        {
            Log("open");
            if (onOpen)
                onOpen();
        }
        void SaveProject() override { Log("save"); }
        void SaveProjectAs() override { Log("saveas"); }
        bool ConfirmExit() override
        {
            Log("confirm-exit");
            return confirmExit;
        }

        // AppScene
        bool HasRoot() const override { return hasRoot; }
        bool IsEditMode() const override { return editMode; }
        void ToggleEditMode() override
        {
            Log("toggle-edit");
            editMode = !editMode;
        }
        bool HasWidgets() const override { return hasWidgets; }
        bool IsKeyboardVisible() const override { return keyboardVisible; }
        void KeyboardCut() override { Log("keyboard-cut"); }
        void KeyboardCopy() override { Log("keyboard-copy"); }
        void KeyboardPaste() override { Log("keyboard-paste"); }
        void Undo() override { Log("undo"); }
        void Redo() override { Log("redo"); }
        void Cut() override { Log("cut"); }
        void Copy() override { Log("copy"); }
        void Paste() override { Log("paste"); }
        void SelectAll() override { Log("select-all"); }
        void SetRootSize(float w, float h) override
        {
            std::ostringstream s;
            s << "root-size " << w << "x" << h;
            Log(s.str());
        }
        // Kept, not logged: every normal frame places the overlays.
        void LayoutOverlay(float w, float h) override { overlayLayouts.push_back({w, h}); }
        void RouteEvent(const WindowEvent& e) override
        {
            Log("route " + Describe(e));
            if (onRoute)
                onRoute(e);
        }
        void RunPendingCommands() override {}
        void FlushRemovedChildren() override { Log("flush"); }
        void Update(double seconds) override
        {
            std::ostringstream s;
            s << "update " << seconds;
            Log(s.str());
        }

        // AppSettings
        void Save() override { Log("config-save"); }
        void BeforeExit() override { Log("before-exit"); }
        std::string GetProjectFileName() const override { return projectFileName; }
        void SetPresentationMode(bool on) override { presentation = on; }
        void SetLoading(bool on) override
        {
            loading = on;
            Log(on ? "loading-on" : "loading-off");
        }
        float GetUiScaleFactor() const override { return uiScale; }

        // AppSystem
        void InitResources(const std::string& folder) override { Log("resources-init " + folder); }
        void ShutdownResources() override { Log("resources-shutdown"); }
        void RegisterSerializableClasses() override { Log("register-classes"); }
        void DispatchOscPackets(int endpoint) override { Log("osc " + std::to_string(endpoint)); }
        void DisconnectOsc(int endpoint) override { Log("osc-disconnect " + std::to_string(endpoint)); }
        void DispatchMidiEvents() override { Log("midi"); }
        void ReleaseVideoSources() override { Log("video-release"); }
        void ReleaseProject() override { Log("project-release"); }
        void BuildGlyphAtlases() override { Log("atlases"); }
        // Complete after atlasSteps steps.
        bool BuildGlyphAtlasesStep() override
        {
            Log("atlases step");
            return ++atlasStepsTaken >= atlasSteps;
        }
        int atlasSteps = 1;
        int atlasStepsTaken = 0;
        [[noreturn]] void Exit(int code) override
        {
            Log("exit " + std::to_string(code));
            throw ExitCalled{code};
        }

        AppServices Services() { return AppServices{this, this, this, this}; }
    };

    // Records the drawing steps with what they were given.
    class FakeRenderer : public FrameRenderer
    {
    public:
        explicit FakeRenderer(std::vector<std::string>& log) : log_(log) {}

        glm::ivec2 textureSize{1024, 512};

        glm::ivec2 GetSplashTextureSize() override { return textureSize; }
        void ResizeGlow(glm::ivec2 p) override { Log("glow " + Size(p)); }
        void DrawSplash(glm::ivec2 screen, const SplashLayout* layout, float fade, const std::string& text) override
        {
            std::ostringstream s;
            s << "draw-splash " << Size(screen) << " fade " << fade << " " << (layout ? text : "no-image");
            Log(s.str());
        }
        void DrawScene() override { Log("draw-scene"); }
        void DrawOverlay(glm::ivec2 screen, glm::vec2 overlay, bool hint) override
        {
            std::ostringstream s;
            s << "draw-overlay " << Size(screen) << " points " << overlay.x << "x" << overlay.y << (hint ? " hint" : "");
            Log(s.str());
        }

    private:
        static std::string Size(glm::ivec2 p) { return std::to_string(p.x) + "x" + std::to_string(p.y); }
        void Log(const std::string& l) { log_.push_back(l); }
        std::vector<std::string>& log_;
    };

    // An App wired to the fakes, its window created and published, the start
    // time taken at clock time `startAt`.
    class AppFixture : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            InputState::Reset();
            FrameClock::SetSource([this] { return now; });
            app.services = fake.Services();
            window = Shared<HeadlessWindow>(new HeadlessWindow, Adopt);
            window->SetViewSize({800, 600}, {1600, 1200});
        }

        void TearDown() override
        {
            SetMainWindow(nullptr);
            SetApp(nullptr);
            FrameClock::SetSource({});
            InputState::Reset();
        }

        // CreateWindow plus the start time, then clears the log.
        void StartUp(double startAt = 1.0)
        {
            App::CreateWindow(app, window.Get());
            now = startAt;
            App::RegisterSerializableClasses(app);
            fake.log.clear();
        }

        // Runs one frame at clock time t.
        void FrameAt(double t)
        {
            now = t;
            App::DrawFrame(app);
        }

        // Runs the splash to its end so that the next frame is a normal one;
        // returns the time of that next frame.
        double PassSplash()
        {
            FrameAt(now + 0.5);
            const double normal = now + SplashDuration;
            fake.log.clear();
            return normal;
        }

        Handler* GetHandler() { return static_cast<Handler*>(window->GetEventHandler()); }

        double now = 0.0;
        FakeSystem fake;
        ScriptedPlatformUi ui;
        ScopedPlatformUi scopedUi{ui};
        App app;
        Shared<HeadlessWindow> window;
    };
}
