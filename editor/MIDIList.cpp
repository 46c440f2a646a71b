/*
 * Fills a radio list with one direction's MIDI devices and applies the user's choice to the
 * configuration and the ports.
 */
#include "editor/MIDIList.h"

#include "core/UserConfig.h"
#include "messaging/Midi.h"

namespace Vantel
{
    MIDIList::MIDIList(Widget* parent, int direction) : ScrollablePanel(parent), direction_(direction)
    {
        list_ = New<RadioList>(this, 5.0f, 0.0f);
        list_->AddOption(Xli::Value(NoDevice), NoDevice);
        Midi* midi = Midi::Get();
        for (const MidiDevice& device : midi->GetDevices(direction_))
            list_->AddOption(Xli::Value(device.key), device.label);
        // The extra 1 skips the NoDevice option: device 0 is option 1, and -1 ticks option 0.
        list_->Select(midi->GetConfiguredDeviceIndex(direction_) + 1);
        AddChild(list_);
        // Subscribed after Select, so building the page neither saves the configuration nor
        // reopens the ports.
        list_->ValueChanged.Subscribe(MakeFunc(this, &MIDIList::OnDeviceSelected));
    }

    MIDIList::~MIDIList() { list_->ValueChanged.Unsubscribe(MakeFunc(this, &MIDIList::OnDeviceSelected)); }

    void MIDIList::OnDeviceSelected(EventSender, const Xli::Value& value)
    {
        if (!value.IsString())
            return;
        UserConfig* config = UserConfig::Instance();
        (direction_ == Midi::Input ? config->midi_in_device : config->midi_out_device) = value.ToString();
        config->Save();
        Midi::Get()->Reopen();
    }
}
