/*
 * Brings the application up and down around one state record, which is published through a global
 * pointer. Services are reached through pointers that may be null, and the steps that need a
 * missing one are skipped.
 */
#include "shell/App.h"

#include "shell/Frame.h"
#include "shell/Handler.h"
#include "platform/os/Platform.h"
#include "core/Endpoints.h"
#include "core/FrameClock.h"

namespace Vantel
{
    namespace
    {
        App*& PublishedApp()
        {
            static App* app = nullptr;
            return app;
        }
    }

    void SetApp(App* app) { PublishedApp() = app; }

    App* GetApp() { return PublishedApp(); }

    void App::Init(App& app)
    {
        if (app.services.system)
            app.services.system->InitResources(GetDataFolder());
    }

    void App::CreateWindow(App& app, Win* window)
    {
        SetApp(&app);
        // Published before the first size check: the layout reads the main window.
        SetMainWindow(window);
        InstallScreenMetrics();
        if (window)
            app.screenSize = glm::vec2(window->GetDrawableSize());
        // This local reference keeps the handler alive through the size check below.
        Shared<WinEventHandler> handler(new Handler(app), Adopt);
        if (window)
        {
            window->SetEventHandler(handler.Get());
            handler->OnSizeChanged(window);
        }
        // Stored last, so during the first size check app.window still has its earlier value; code
        // run from there has to use the window passed in or the main window.
        app.window = window;
    }

    void App::RegisterSerializableClasses(App& app)
    {
        app.startTime = FrameClock::Sample();
        // What the project made before the first frame records is on the
        // frames' base too: time since the start time.
        FrameClock::Set(0.0);
        if (app.services.system)
            app.services.system->RegisterSerializableClasses();
    }

    void App::Shutdown(App& app)
    {
        if (app.services.settings)
            app.services.settings->Save();
        if (AppSystem* system = app.services.system)
        {
            // The project goes first, because ShutdownResources clears the shared textures and
            // shaders on the understanding that no project uses them any more.
            system->ReleaseProject();
            system->ShutdownResources();
            system->ReleaseVideoSources();
            for (int endpoint = 0; endpoint < OscEndpointCount; ++endpoint)
                system->DisconnectOsc(endpoint);
        }
        // The window is let go only after the steps above, so they still run with the main window
        // set.
        app.window.Reset();
        SetMainWindow(nullptr);
    }
}
