// The property panel with endpoint A on a loopback test socket: one edit in
// the panel of two selected sliders sends each slider's new value, and its
// undo sends each one's old value. No row of the shipped widgets edits a
// property that is sent (the value has no row; colour and opacity are only
// received), so these sliders add a VALUE row.

#include "tests/editor/PropertyPanelSupport.h"
#include "tests/editor/PanelSupport.h"

#include "controls/Slider.h"
#include "editor/SelectionSettingsController.h"
#include "editor/WidgetProperties.h"
#include "messaging/Osc.h"
#include "messaging/OscDecoder.h"
#include "tests/messaging/NetSupport.h"
#include "widgets/WorkSpace.h"
#include "widgets/WorkSpaceManager.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
    using namespace Vantel;

    class PropertiesNet : public EditorTest::PropertyPanelTest
    {
    protected:
        void SetUp() override
        {
            StartPanel();
            Osc::Get(0)->Connect({"127.0.0.1", peer.Port(), NetHelpers::FreePort(), false});
            ASSERT_EQ(Osc::Get(0)->GetErrorState().flags, 0);
            Frame(now + 1.0);
        }

        void TearDown() override
        {
            Osc::Get(0)->Connect({});
            Osc::Get(0)->DispatchPackets();
            PropertyPanelTest::TearDown();
        }

        // (address, value) of the datagrams that arrive, up to `expected`.
        std::set<std::pair<std::string, float>> Received(size_t expected)
        {
            std::set<std::pair<std::string, float>> out;
            while (out.size() < expected)
            {
                const std::string datagram = peer.Receive(2000);
                if (datagram.empty())
                    break;
                OscDecoder decoder([&](std::string_view address, const Xli::Value& v) {
                    out.emplace(std::string(address), v.IsUndefined() ? -1.0f : v.ToFloat());
                });
                decoder.Decode(datagram.data(), datagram.size());
            }
            return out;
        }

        NetHelpers::UdpPeer peer;
    };

    struct ValueRowSlider : Editable::Slider
    {
        Shared<Settings> ExposeSettings() override
        {
            Shared<Settings> settings = Editable::Slider::ExposeSettings();
            Settings::AddSlider(*Settings::AddLabel(*settings, "VALUE"), Property::Value);
            return settings;
        }
    };
}

TEST_F(PropertiesNet, OneEditSendsFromEverySelectedWidgetAndItsUndoSendsTheOldValues)
{
    using Sent = std::set<std::pair<std::string, float>>;
    WorkSpace& page = *ProjectTest::Manager()->GetActiveWorkSpace();
    WidgetList sliders;
    for (auto [address, value] : {std::pair{"/left", 0.2f}, std::pair{"/right", 0.8f}})
    {
        auto slider = New<ValueRowSlider>();
        slider->SetParent(&page);
        page.AddChild(slider);
        slider->SetProperty(Property::OscAddress, Xli::Value(address), ChangeSource::Local);
        slider->SetProperty(Property::Value, Xli::Value(double(value)), ChangeSource::Local);
        sliders.push_back(slider);
    }
    Step();
    EXPECT_EQ(Received(2), (Sent{{"/left", 0.2f}, {"/right", 0.8f}})) << "a local change sends";
    page.SetSelection(sliders);
    Frame(now + 1.0);
    EXPECT_TRUE(peer.Receive(200).empty()) << "building the panel sends nothing";

    Controller* value = Panel().GetController()->FindControl(Property::Value);
    ASSERT_NE(value, nullptr);
    EXPECT_TRUE(value->GetValuesDiffer());
    const Rect r = value->GetScreenRect();
    Tap((r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2); // the middle of the bar: 0.5
    Step();
    EXPECT_EQ(Received(2), (Sent{{"/left", 0.5f}, {"/right", 0.5f}}));
    EXPECT_EQ(page.GetUndoHistory().GetUndoCount(), 1);

    page.Undo();
    Step();
    EXPECT_EQ(Received(2), (Sent{{"/left", 0.2f}, {"/right", 0.8f}})) << "undo sends the restored values";
    EXPECT_EQ(page.GetSelection(), sliders);
}
