// The settings pop-up's MIDI lists over a real JACK server (dummy driver):
// choosing a test client's port in OUTPUT writes midi_out_device and a
// slider's controller change then reaches that port as exactly 3 bytes; a
// stored key that matches no port shows "Not Found/Not Selected" and stays.

#include "tests/editor/SettingsSupport.h"
#include "tests/midi/JackPeerSupport.h"

#include "controls/Slider.h"
#include "messaging/Midi.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace EditorTest;

namespace
{
    class SettingsMidi : public SettingsPopupTest
    {
    protected:
        void SetUp() override
        {
            ASSERT_TRUE(peer.Ok()) << "no JACK server answers: run the midi tests through scripts/test";
            // Listed when the engine is made, before the project's pop-up is.
            Midi::Install(midi::CreateBackend(midi::Api::Jack));
            SettingsPopupTest::SetUp();
        }

        // The output list's option whose caption names the port, or -1.
        int OptionOf(const std::string& port)
        {
            const RadioList& list = *Popup().GetOutputList()->GetList();
            for (int i = 0; i < list.GetOptionCount(); ++i)
                if (list.GetLabel(i)->GetText().find(": " + port) != std::string::npos)
                    return i;
            return -1;
        }

        test::JackPeer peer{"vantel-settings-peer"};
    };
}

TEST_F(SettingsMidi, ChoosingATestPortWritesItsKeyAndASlidersControllerArrives)
{
    OpenSettings();
    const int option = OptionOf(peer.InName());
    ASSERT_GT(option, 0) << peer.InName();
    const RadioList& list = *Popup().GetOutputList()->GetList();
    TapCentre(*list.GetCheckBox(option));

    const Xli::String key = Midi::Get()->GetDevices(Midi::Output)[option - 1].key;
    EXPECT_EQ(list.GetValue().ToString(), key);
    EXPECT_EQ(ConfigFile()["midi_out_device"].ToString(), key);
    ASSERT_TRUE(Midi::Get()->IsOpen(Midi::Output));

    auto slider = New<Editable::Slider>();
    slider->SetProperty(Property::MidiCh, Xli::Value("1"));
    slider->SetProperty(Property::MidiCC, Xli::Value("7"));
    std::vector<test::Bytes> received;
    double value = 1.0;
    ASSERT_TRUE(test::RetryOnLoss([&] {
        peer.ClearReceived();
        slider->SetProperty(Property::Value, Xli::Value(value), ChangeSource::User);
        value = value == 1.0 ? 0.999 : 1.0; // a change each try, the same byte
        received = peer.WaitFor(1, std::chrono::seconds(3));
        return !received.empty();
    }));
    EXPECT_EQ(received, (std::vector<test::Bytes>{{0xB0, 0x07, 0x7F}}));
}

TEST_F(SettingsMidi, AStoredKeyMatchingNoPortShowsNotFoundAndStaysStored)
{
    const Xli::String gone = "1: vantel-gone:in |||| 4242";
    UserConfig::Instance()->midi_out_device = gone;
    RenewProject();
    OpenSettings();
    const RadioList& list = *Popup().GetOutputList()->GetList();
    EXPECT_EQ(list.GetValue().ToString(), "Not Found/Not Selected");
    EXPECT_TRUE(list.GetCheckBox(0)->IsChecked());
    EXPECT_GT(OptionOf(peer.InName()), 0) << "the live ports are listed";
    EXPECT_EQ(UserConfig::Instance()->midi_out_device, gone);
    EXPECT_EQ(ConfigFile()["midi_out_device"].ToString(), gone);
}
