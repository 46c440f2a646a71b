#pragma once

// The application services over the subsystems themselves: the settings
// record, the resource registry, the OSC endpoints, the MIDI engine and the
// class registry. The
// project commands and the widget tree are bound by their own code.

#include "shell/AppServices.h"

namespace Vantel
{
    // The settings of UserConfig::Instance.
    class UserConfigSettings : public AppSettings
    {
    public:
        void Save() override;
        void BeforeExit() override;
        std::string GetProjectFileName() const override;
        void SetPresentationMode(bool on) override;
        void SetLoading(bool on) override;
        float GetUiScaleFactor() const override;
    };

    class SubsystemServices : public AppSystem
    {
    public:
        void InitResources(const std::string& dataFolder) override;
        void ShutdownResources() override;

        // The text renderer and the network video sources are not bound yet:
        // these do nothing.
        void BuildGlyphAtlases() override;
        bool BuildGlyphAtlasesStep() override;
        void ReleaseVideoSources() override;

        // Registers the classes of the project file (core, project, widget
        // tree, playable controls), gives every new project a panel manager,
        // loads config.cfg and opens the MIDI ports it names.
        void RegisterSerializableClasses() override;

        void DispatchOscPackets(int endpoint) override;
        void DisconnectOsc(int endpoint) override;
        void DispatchMidiEvents() override;
        void ReleaseProject() override;

        [[noreturn]] void Exit(int code) override;
    };
}
