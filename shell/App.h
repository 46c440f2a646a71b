#pragma once

// The application's one state record, its start-up and shutdown, and the
// publication of the record and the main window.

#include "core/Object.h"
#include "shell/AppServices.h"
#include "shell/Window.h"
#include "shell/Win.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Vantel
{
    class FrameRenderer;

    // State the frame routine keeps between frames.
    struct FrameState
    {
        double frameTime = 0.0;
        std::optional<double> splashStart; // set on the first splash frame
        bool glyphAtlasesBuilt = false;
        bool fullScreenOption = true; // flipped by F1
        bool inFrame = false;         // a frame is running (re-entrancy guard)
        glm::vec2 layoutSize{0.0f};   // the size of the last projection computed
        glm::mat4 projection{1.0f};   // the last projection computed
    };

    class App
    {
    public:
        App() = default;
        App(const App&) = delete;
        App& operator=(const App&) = delete;

        // Roots the resource registry at the application's data folder
        // (GetDataFolder: beside the executable, installed, or $VANTEL_DATA_DIR).
        static void Init(App& app);

        // Publishes the record and the window, takes the screen size, attaches
        // a new event handler and runs its first size check.
        static void CreateWindow(App& app, Win* window);

        // Stores the application start time (what the splash and Update
        // measure from), then creates the pasteboard and text renderer,
        // registers the classes, loads the settings and opens the MIDI ports.
        static void RegisterSerializableClasses(App& app);

        // Chooses and opens the project from the arguments after the program
        // path. An unknown option shows an error and ends the process with -1.
        static void ParseCommandLine(const std::vector<std::string>& args, App& app);

        // One frame (see Frame.cpp). A call made while a frame runs (from a
        // nested event loop of a modal dialog) returns at once.
        static void DrawFrame(App& app);

        // Writes the settings, releases the resources and the video sources,
        // disconnects the five endpoints and lets go of the window.
        static void Shutdown(App& app);

        AppServices services;
        FrameRenderer* renderer = nullptr; // drawing steps; none when headless

        Shared<Win> window;
        glm::vec2 screenSize{0.0f}; // the drawable size in pixels
        double startTime = 0.0;     // frame clock reading at start-up
        FrameState frame;
    };

    // Publishes the application record (null allowed) and returns it.
    void SetApp(App* app);
    App* GetApp();
}
