#pragma once

// The seams through which the application shell reaches the rest of the
// system: the project commands, the widget tree of the current project, the
// settings record and the system services (resources, messaging, text,
// process exit). The desktop front end wires them to the
// real subsystems; tests wire them to recording fakes.

#include <string>

namespace Vantel
{
    struct WindowEvent;

    // The project file commands.
    class ProjectCommands
    {
    public:
        virtual ~ProjectCommands() = default;
        // Loads the file as the current project; false when it failed.
        virtual bool LoadProjectFile(const std::string& path, bool showErrors) = 0;
        // Loads the built-in demonstration project; false when it failed.
        virtual bool LoadDefaultProject() = 0;
        virtual void NewProject() = 0;
        virtual void OpenProject() = 0;
        virtual void SaveProject() = 0;
        virtual void SaveProjectAs() = 0;
        // Asks about unsaved changes (or to confirm the exit); true when the
        // application may exit.
        virtual bool ConfirmExit() = 0;
    };

    // The current project's widget tree. Every operation does nothing (or
    // answers false) while no project exists.
    class AppScene
    {
    public:
        virtual ~AppScene() = default;
        virtual bool HasRoot() const = 0;
        virtual bool IsEditMode() const = 0;
        virtual void ToggleEditMode() = 0;
        // The project's has-widgets flag (the hint text is drawn while it is off).
        virtual bool HasWidgets() const = 0;

        virtual bool IsKeyboardVisible() const = 0;
        virtual void KeyboardCut() = 0;
        virtual void KeyboardCopy() = 0;
        virtual void KeyboardPaste() = 0;

        // Commands on the active workspace.
        virtual void Undo() = 0;
        virtual void Redo() = 0;
        virtual void Cut() = 0;
        virtual void Copy() = 0;
        virtual void Paste() = 0;
        virtual void SelectAll() = 0;

        // The root widget.
        virtual void SetRootSize(float width, float height) = 0;
        // Places the overlays for the view size in points: the on-screen
        // keyboard, and the panel manager's dock layout while it is visible.
        virtual void LayoutOverlay(float width, float height) = 0;
        virtual void RouteEvent(const WindowEvent& e) = 0;
        // Runs the commands the editor's panels recorded while the events
        // were routed (the system menu's), once no widget is handling one.
        virtual void RunPendingCommands() = 0;
        virtual void FlushRemovedChildren() = 0;
        virtual void Update(double seconds) = 0;
    };

    // The per-user settings record.
    class AppSettings
    {
    public:
        virtual ~AppSettings() = default;
        virtual void Save() = 0;
        // Run after the exit confirmation (window placement and the like).
        virtual void BeforeExit() = 0;
        virtual std::string GetProjectFileName() const = 0;
        virtual void SetPresentationMode(bool on) = 0;
        virtual void SetLoading(bool on) = 0;
        virtual float GetUiScaleFactor() const = 0;
    };

    // Everything else the shell drives.
    class AppSystem
    {
    public:
        virtual ~AppSystem() = default;
        virtual void InitResources(const std::string& dataFolder) = 0;
        virtual void ShutdownResources() = 0;
        // Creates the pasteboard and the text renderer, registers the
        // serializable classes, loads the settings and opens the MIDI ports
        // named there.
        virtual void RegisterSerializableClasses() = 0;

        virtual void DispatchOscPackets(int endpoint) = 0;
        virtual void DisconnectOsc(int endpoint) = 0;
        virtual void DispatchMidiEvents() = 0;
        virtual void ReleaseVideoSources() = 0;
        // Releases the current project while the resources, endpoints and
        // MIDI engine its widgets unhook from still exist.
        virtual void ReleaseProject() = 0;
        virtual void BuildGlyphAtlases() = 0;
        // The same a few glyphs at a time, so that frames go on in between;
        // true once the atlases are complete.
        virtual bool BuildGlyphAtlasesStep() = 0;

        // Ends the process at once with the code (nothing else is written).
        [[noreturn]] virtual void Exit(int code) = 0;
    };

    struct AppServices
    {
        ProjectCommands* project = nullptr;
        AppScene* scene = nullptr;
        AppSettings* settings = nullptr;
        AppSystem* system = nullptr;
    };
}
