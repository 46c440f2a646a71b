#pragma once

// The pop-up of the system menu's SETTINGS command, 1050 x 375 and centred:
// the general settings, the "[ OSC SETTINGS ]" tabs A to E with one
// connection page per endpoint, and the "[ MIDI SETTINGS ]" tabs OUTPUT and
// INPUT, side by side at x 0, 350 and 700. Each project makes one when it is
// constructed and again after reading its file, so the pages show the values
// of that project; losing the focus hides it.

#include "editor/ConnectionSettings.h"
#include "editor/GeneralSettings.h"
#include "editor/MIDIList.h"
#include "editor/PopUp.h"
#include "editor/Tabs.h"

#include <vector>

namespace Vantel
{
    class SettingsPopup : public PopUp
    {
    public:
        static constexpr float Height = 375.0f;

        SettingsPopup();
        ~SettingsPopup() override;

        float GetBackgroundAlpha() const override { return 1.0f; }

        const Shared<GeneralSettings>& GetGeneralSettings() const { return general_; }
        const Shared<Tabs>& GetOscTabs() const { return oscTabs_; }
        const Shared<Tabs>& GetMidiTabs() const { return midiTabs_; }
        const std::vector<Shared<ConnectionSettings>>& GetConnections() const { return connections_; }
        const Shared<MIDIList>& GetOutputList() const { return outputList_; }
        const Shared<MIDIList>& GetInputList() const { return inputList_; }

    private:
        void LayoutSections(EventSender sender, const glm::vec2& position);

        Shared<MIDIList> inputList_, outputList_;
        Shared<Tabs> midiTabs_;
        Shared<GeneralSettings> general_;
        std::vector<Shared<ConnectionSettings>> connections_;
        Shared<Tabs> oscTabs_;
    };

    // Every project made from now on gets a settings pop-up.
    void InstallSettingsPopup();
}
