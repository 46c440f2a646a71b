#pragma once

// One page of the MIDI tabs: the devices of one direction (1 output, 0
// input) as a scrolling list of options headed by "Not Found/Not Selected",
// the configured one ticked. A choice stores the option's key in
// midi_out_device or midi_in_device, writes config.cfg and reopens the MIDI
// ports. A stored key that matches no device ticks the first option and stays
// stored until another option is chosen.

#include "editor/RadioList.h"
#include "editor/ScrollablePanel.h"

namespace Vantel
{
    class MIDIList : public ScrollablePanel
    {
    public:
        static constexpr const char* NoDevice = "Not Found/Not Selected";

        MIDIList(Widget* parent, int direction);
        ~MIDIList() override;

        int GetDirection() const { return direction_; }
        const Shared<RadioList>& GetList() const { return list_; }
        float GetBackgroundAlpha() const override { return 1.0f; }

    private:
        void OnDeviceSelected(EventSender sender, const Xli::Value& value);

        int direction_;
        Shared<RadioList> list_;
    };
}
