#pragma once

// The per-user settings record and its file, config.cfg in the user data
// folder: what survives between runs (window mode, last project, MIDI devices,
// confirmations, swipe, transition, glow, the UI scale of each project and the
// five OSC endpoints' defaults), plus three run-time flags every subsystem
// consults (unsaved changes, loading, presentation mode).
//
// The file is read once at start-up and rewritten whole after every change.
// A missing or broken file gives the defaults; a value of the wrong kind or
// out of range keeps that field's current value; a failed write is silent and
// never damages the file already on disk.

#include "core/Endpoints.h"
#include "kit/String.h"
#include "kit/Value.h"
#include "platform/os/Platform.h"

#include <array>
#include <cstdint>

namespace Vantel
{
    class UserConfig
    {
    public:
        static constexpr int EndpointCount = OscEndpointCount; // endpoints A to E
        static constexpr int DefaultTransition = 401;          // "CONSTRUCT"
        static constexpr int FirstTransition = 400;            // the type ids of the transitions
        static constexpr int LastTransition = 402;
        static constexpr int MaxPort = 65535;   // 0 is kept: it disables the endpoint
        static constexpr int MaxUiScale = 1000; // percent

        // The one record, constructed with the defaults on first call and
        // destroyed at exit without being written.
        static UserConfig* Instance();

        // A record with the defaults. The program uses Instance(); tests make
        // their own.
        UserConfig();

        // The key of an endpoint's value: the base key for endpoint A (index
        // 0), else the base key + "__" + the letter ("network_port__B").
        static Xli::String ConnectionKey(const Xli::String& base, int index);

        // Reads config.cfg over the current values.
        void Load();
        // Writes config.cfg whole (atomically); failures are swallowed.
        void Save();

        // unsaved := false, then Save.
        void MarkSaved();

        void SetProjectFilename(const Xli::String& path) { project_filename = path; }
        void ClearProjectFilename() { project_filename.clear(); }
        // The file-name part of project_filename.
        Xli::String GetProjectFilename() const;

        // The current project's UI scale in percent (100 without an entry),
        // within min_ui_scale..MaxUiScale.
        int GetProjectUiScale() const;
        // Stores the current project's UI scale (brought into range; 100
        // removes the entry), then Save.
        void SetProjectUiScale(int percent);
        // A percentage brought into min_ui_scale..MaxUiScale: the one range
        // of the UI scale, for the file's entries and for typed values alike.
        int ClampUiScale(int64_t percent) const;
        // GetProjectUiScale / 100; 1.0 when anything fails.
        float GetUiScaleFactor() const;

        // After a project was saved under a path: its UI scale follows it to
        // the new name, unsaved := false, Save.
        void SetSavedProjectPath(const Xli::String& path);

        // Called after the exit confirmation; nothing to do.
        void BeforeExit() {}

        // Fields, with their defaults (see the constructor). Names are the
        // file's keys.
        int min_ui_scale = 10; // percent, not stored
        std::array<Xli::String, EndpointCount> network_address;
        std::array<int, EndpointCount> network_port{};
        std::array<int, EndpointCount> network_listen_port{};
        Xli::String midi_out_device;
        Xli::String midi_in_device;
        bool confirm_widget_delete = true;
        bool confirm_quit = true;
        bool swipe_to_change = true;
        bool glow = true;
        bool show = false; // presentation mode ("-show"), not stored
        std::array<bool, EndpointCount> send_bundles{};
        Xli::Value ui_scales;         // ordered object: project file name -> percent
        Xli::Value window_placements; // kept and written back as it is
        int transition = DefaultTransition;
        float transition_speed = 0.5f;
        float transition_widget_stagger = 0.0f; // not stored
        float transition_delay = 0.0f;          // not stored
        float transition_stagger = 0.05f;       // not stored
        Xli::String project_filename;           // full path; empty for none
        bool unsaved = false;                   // not stored
        bool loading = true;                    // not stored
        bool fullscreen = true;

    private:
        void StoreProjectUiScale(int percent);
    };

    // GetUserDataFolder() + "config.cfg"; empty when there is no user data
    // folder (then nothing is read or written).
    Xli::String GetConfigFilePath();
}
