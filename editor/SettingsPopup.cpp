/*
 * Assembles the settings pop-up from three sections and keeps them in a row. The constructor
 * creates and sizes the sections first, since the pop-up's width is their sum, and then places
 * them through LayoutSections, which also runs on every Moved event. InstallSettingsPopup
 * registers the factory through which Project obtains these pop-ups.
 */
#include "editor/SettingsPopup.h"

#include "messaging/Midi.h"
#include "widgets/Project.h"

namespace Vantel
{
    namespace
    {
        constexpr float SectionSize = 350.0f;
    }

    SettingsPopup::SettingsPopup()
    {
        general_ = New<GeneralSettings>();
        general_->SetParent(this);
        AddChild(general_);

        oscTabs_ = New<Tabs>(this);
        oscTabs_->SetSize({SectionSize, SectionSize});
        oscTabs_->SetTitle("[ OSC SETTINGS ]");
        for (int i = 0; i < Project::EndpointCount; ++i)
        {
            auto page = New<ConnectionSettings>(i);
            connections_.push_back(page);
            // The tab's name is a single letter counted from 'A', so index 0 gives "A" and index 4
            // gives "E".
            oscTabs_->AddTab(Xli::String(1, char('A' + i)), page);
        }
        AddChild(oscTabs_);

        midiTabs_ = New<Tabs>(this);
        midiTabs_->SetSize({SectionSize, SectionSize});
        AddChild(midiTabs_);
        // Both lists take the tabs widget as a constructor argument, so midiTabs_ must exist by
        // now.
        outputList_ = New<MIDIList>(midiTabs_.Get(), Midi::Output);
        inputList_ = New<MIDIList>(midiTabs_.Get(), Midi::Input);
        midiTabs_->SetTitle("[ MIDI SETTINGS ]");
        midiTabs_->AddTab("OUTPUT", outputList_);
        midiTabs_->AddTab("INPUT", inputList_);

        SetSize({general_->GetSize().x + oscTabs_->GetSize().x + midiTabs_->GetSize().x, Height});
        SetAnchor(Centred);
        Moved.Subscribe(MakeFunc(this, &SettingsPopup::LayoutSections));
        // Subscribing does not replay earlier moves, so the first layout is called directly.
        LayoutSections(0, GetPosition());
    }

    SettingsPopup::~SettingsPopup() { Moved.Unsubscribe(MakeFunc(this, &SettingsPopup::LayoutSections)); }

    void SettingsPopup::LayoutSections(EventSender, const glm::vec2&)
    {
        // Both arguments are ignored: the offsets are rebuilt from the sections' current sizes
        // each time.
        float x = 0.0f;
        for (Widget* section : {static_cast<Widget*>(general_.Get()), static_cast<Widget*>(oscTabs_.Get()),
                                static_cast<Widget*>(midiTabs_.Get())})
        {
            section->SetPosition({x, 0.0f});
            x += section->GetSize().x;
        }
    }

    void InstallSettingsPopup()
    {
        Project::SetSettingsPopupFactory([]() -> Shared<Widget> { return New<SettingsPopup>(); });
    }
}
