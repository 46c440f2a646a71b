#include "shell/Frame.h"

#include "shell/App.h"
#include "shell/InputState.h"
#include "platform/os/Platform.h"
#include "shell/Window.h"

#include "core/Endpoints.h"
#include "core/FrameClock.h"
#include "core/Version.h"
#include "core/WindowEvent.h"
#include "render/Projection.h"

#include <cmath>
#include <string>

namespace Vantel
{
    void InstallScreenMetrics()
    {
        ScreenMetrics metrics;
        metrics.clientSize = [] {
            Win* window = GetMainWindow();
            return window ? glm::vec2(window->GetClientSize()) : glm::vec2(0.0f);
        };
        metrics.uiScaleFactor = [] {
            App* app = GetApp();
            const float scale = app && app->services.settings ? app->services.settings->GetUiScaleFactor() : 1.0f;
            return scale > 0.0f && std::isfinite(scale) ? scale : 1.0f;
        };
        SetScreenMetrics(std::move(metrics));
    }

    void UpdateLayout(App& app)
    {
        app.frame.layoutSize = GetProjection(app.frame.projection, true);
        AppScene* scene = app.services.scene;
        if (scene && scene->HasRoot())
            scene->SetRootSize(app.frame.layoutSize.x, app.frame.layoutSize.y);
    }

    float SplashFade(double t)
    {
        if (t < 1.5)
            return static_cast<float>(t / 1.5);
        if (t >= 3.5)
            return static_cast<float>(1.0 - (t - 3.5) / 1.5);
        return 1.0f;
    }

    std::optional<SplashLayout> ComputeSplashLayout(glm::vec2 layoutSize, glm::ivec2 textureSize)
    {
        if (textureSize.x <= 0 || textureSize.y <= 0)
            return std::nullopt;
        const float W = static_cast<float>(static_cast<int>(layoutSize.x));
        const float H = static_cast<float>(static_cast<int>(layoutSize.y));
        const float tw = static_cast<float>(textureSize.x);
        const float th = static_cast<float>(textureSize.y);

        SplashLayout s;
        s.w = 0.75f * W;
        s.x = 0.5f * W - 0.5f * s.w;
        s.h = s.w / (tw / th);
        s.y = 0.5f * H - 0.5f * s.h;

        // The version text sits at a fixed place of the splash image.
        const float g = s.w / tw;
        const int textW = static_cast<int>(375.0f * g);
        s.textX0 = static_cast<int>(s.x + s.w - static_cast<float>(textW) + (-103.0f * g));
        s.textY0 = static_cast<int>(s.y + s.h + (-437.0f * g));
        s.textX1 = s.textX0 + textW;
        s.textY1 = s.textY0 + static_cast<int>(50.0f * g);
        s.textSize = 30.0f * g;
        return s;
    }

    namespace
    {
        // Marks a frame as running for its whole scope.
        class FrameGuard
        {
        public:
            explicit FrameGuard(bool& flag) : flag_(flag) { flag_ = true; }
            ~FrameGuard() { flag_ = false; }
            FrameGuard(const FrameGuard&) = delete;
            FrameGuard& operator=(const FrameGuard&) = delete;

        private:
            bool& flag_;
        };

        WinEventHandler* MainHandler()
        {
            Win* window = GetMainWindow();
            return window ? window->GetEventHandler() : nullptr;
        }

        void BuildGlyphAtlasesOnce(App& app)
        {
            if (app.frame.glyphAtlasesBuilt)
                return;
            app.services.system->BuildGlyphAtlases();
            app.frame.glyphAtlasesBuilt = true;
        }

        // One step of the atlases per splash frame, so the splash goes on
        // being drawn (and the window answers) while they are made.
        void BuildGlyphAtlasesStep(App& app)
        {
            if (!app.frame.glyphAtlasesBuilt && app.services.system->BuildGlyphAtlasesStep())
                app.frame.glyphAtlasesBuilt = true;
        }

        glm::ivec2 ScreenPixels(const App& app) { return glm::ivec2(app.screenSize); }

        void SplashFrame(App& app, double t, double sinceStart)
        {
            UpdateLayout(app);
            const float fade = SplashFade(t);
            // The long glyph work happens while the splash holds still,
            // a step a frame; what is left is made in the first normal frame.
            if (fade == 1.0f)
                BuildGlyphAtlasesStep(app);
            if (app.renderer)
            {
                const auto layout = ComputeSplashLayout(app.frame.layoutSize, app.renderer->GetSplashTextureSize());
                app.renderer->DrawSplash(ScreenPixels(app), layout ? &*layout : nullptr, fade,
                                         std::string("VERSION ") + VersionString);
            }
            if (!app.frame.splashStart)
                app.frame.splashStart = sinceStart;
            // A click on the splash is not one on the page behind it, which
            // the user has not seen yet: it would press what lies there.
            InputState::DropPointerEvents();
        }

        // The global keys, handled on key-up (the modifiers are those held at
        // the release).
        void HandleKeyUp(App& app, const WindowEvent& e)
        {
            AppScene* scene = app.services.scene;
            WinEventHandler* handler = MainHandler();
            const bool edit = scene && scene->IsEditMode();
            const bool cmd = e.command;
            switch (e.key)
            {
            case Key::Tab:
                if (scene)
                    scene->ToggleEditMode();
                break;
            case 'A':
                if (cmd && edit && !scene->IsKeyboardVisible())
                    scene->SelectAll();
                break;
            case 'C':
                if (cmd && edit && handler)
                    handler->OnCopy();
                break;
            case 'V':
                if (cmd && edit && handler)
                    handler->OnPaste();
                break;
            case 'X':
                if (cmd && edit && handler)
                    handler->OnCut();
                break;
            case 'Y':
                if (cmd && edit)
                    scene->Redo();
                break;
            case 'Z':
                if (cmd && edit)
                    scene->Undo();
                break;
            case 'N':
                if (cmd && handler)
                {
                    InputState::ClearKeys();
                    handler->OnNewDocument();
                }
                break;
            case 'O':
                if (cmd && handler)
                {
                    InputState::ClearKeys();
                    handler->OnOpenDocument();
                }
                break;
            case 'S':
                if (cmd && handler)
                {
                    InputState::ClearKeys();
                    e.shift ? handler->OnSaveDocumentAs() : handler->OnSaveDocument();
                }
                break;
            case Key::F1:
                app.frame.fullScreenOption = !app.frame.fullScreenOption;
                if (Win* window = GetMainWindow())
                    window->ToggleOption(app.frame.fullScreenOption);
                break;
            default: break;
            }
        }

        void HandleInputEvents(App& app)
        {
            WindowEvent e;
            while (InputState::PopEvent(e))
            {
                // Read for every event: a command of an earlier event may have
                // opened a project with another scale.
                ScaleEventPosition(e, app.services.settings ? app.services.settings->GetUiScaleFactor() : 1.0f);
                if (e.type == WindowEventType::KeyDown && e.key == Key::Escape)
                {
                    InputState::ClearKeys();
                    CloseMainWindow();
                    continue;
                }
                if (e.type == WindowEventType::KeyUp)
                    HandleKeyUp(app, e);
                if (app.services.scene)
                    app.services.scene->RouteEvent(e);
            }
        }

        void NormalFrame(App& app)
        {
            AppSystem& system = *app.services.system;
            BuildGlyphAtlasesOnce(app);
            for (int endpoint = 0; endpoint < OscEndpointCount; ++endpoint)
                system.DispatchOscPackets(endpoint);
            system.DispatchMidiEvents();
            HandleInputEvents(app);
            if (app.services.scene)
                app.services.scene->RunPendingCommands();

            UpdateLayout(app);
            if (AppScene* scene = app.services.scene; scene && scene->HasRoot())
            {
                scene->FlushRemovedChildren();
                scene->Update(FrameClock::Now());
            }

            if (app.renderer)
                app.renderer->DrawScene();
            // The overlays are laid out in points at scale 1.
            const glm::vec2 overlay = GetProjection(app.frame.projection, false);
            app.frame.layoutSize = overlay;
            AppScene* scene = app.services.scene;
            if (scene && scene->HasRoot())
                scene->LayoutOverlay(overlay.x, overlay.y);
            if (app.renderer)
            {
                const bool hint = scene && scene->HasRoot() && !scene->HasWidgets();
                app.renderer->DrawOverlay(ScreenPixels(app), overlay, hint);
            }
        }
    }

    void App::DrawFrame(App& app)
    {
        // A modal box or dialog runs a nested event loop that may ask for
        // frames: those return at once.
        if (app.frame.inFrame || GetModalDepth() > 0 || !app.services.system)
            return;
        FrameGuard guard(app.frame.inFrame);

        Win* window = GetMainWindow();
        if (WinEventHandler* handler = MainHandler())
            handler->OnSizeChanged(window);

        const double now = FrameClock::Sample();
        app.frame.frameTime = now;

        // The frame's one time base: seconds since the start time. Update
        // gets it, and every time a widget records during the frame (a touch,
        // a send, a robot's or the curtain's start) reads it from the clock.
        const double sinceStart = now - app.startTime;
        FrameClock::Set(sinceStart);
        const double t = app.frame.splashStart ? sinceStart - *app.frame.splashStart : 0.0;
        if (app.frame.splashStart && t >= SplashDuration)
            NormalFrame(app);
        else
            SplashFrame(app, t, sinceStart);
    }
}
