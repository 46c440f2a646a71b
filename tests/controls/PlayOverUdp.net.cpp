// Controls played through the event routing with endpoint A on loopback
// sockets: a dragged slider sends its stepped values to a test socket, the
// XY pad and the shader view both axes and their touched channel, and a
// label shows a value that arrives as a datagram.

#include "tests/controls/ControlsSupport.h"

#include "controls/GLSLSandbox.h"
#include "controls/Label.h"
#include "controls/Slider.h"
#include "controls/XYPad.h"
#include "messaging/OscDecoder.h"
#include "tests/messaging/NetSupport.h"
#include "tests/messaging/OscBytesSupport.h"

#include <gtest/gtest.h>

using namespace ControlsTest;

namespace
{
    struct Message
    {
        std::string address;
        double value;
        bool operator==(const Message&) const = default;
    };

    std::ostream& operator<<(std::ostream& os, const Message& m) { return os << m.address << "=" << m.value; }

    struct UdpPlay : ::testing::Test
    {
        Surface s;
        NetHelpers::UdpPeer peer;
        int listenPort = NetHelpers::FreePort();

        void SetUp() override
        {
            Osc::Get(0)->Connect({"127.0.0.1", peer.Port(), listenPort, false});
            ASSERT_EQ(Osc::Get(0)->GetErrorState().flags, 0);
        }
        void TearDown() override
        {
            Osc::Get(0)->Connect({});
            Osc::Get(0)->DispatchPackets();
        }

        // Every datagram that arrives within a short while, decoded.
        std::vector<Message> Received(size_t expected)
        {
            std::vector<Message> out;
            while (out.size() < expected)
            {
                std::string datagram = peer.Receive(2000);
                if (datagram.empty())
                    break;
                OscDecoder decoder([&](std::string_view address, const Xli::Value& v) {
                    out.push_back({std::string(address), v.IsUndefined() ? -1.0 : v.ToDouble()});
                });
                decoder.Decode(datagram.data(), datagram.size());
            }
            return out;
        }
    };
}

TEST_F(UdpPlay, DraggedSliderSendsSteppedValues)
{
    auto slider = s.Place(New<Vantel::Editable::Slider>(), 0, 0, 60, 200);
    slider->SetProperty(Property::OscAddress, Xli::Value("/slider"));
    slider->SetProperty(Property::StepsEnabled, Xli::Value(true));
    slider->SetProperty(Property::Steps, Xli::Value(int32_t(4)));
    // Value v lies at y = 186 - 177 v.
    s.Down(30, 186 - 177 * 0.1f); // 0.0
    s.Step();
    for (float v : {0.3f, 0.45f, 0.8f, 1.2f})
    {
        s.Move(30, 186 - 177 * v);
        s.Step();
    }
    s.Up(30, 0);
    s.Step();
    EXPECT_EQ(Received(5),
              (std::vector<Message>{
                  {"/slider", 0.0}, {"/slider", 0.25}, {"/slider", 0.5}, {"/slider", 0.75}, {"/slider", 1.0}}))
        << "0.45 steps to 0.5, 0.8 to 0.75, and 1.2 is clamped to 1";
}

TEST_F(UdpPlay, PadAndShaderViewSendBothAxesAndTouched)
{
    // The shader view is a pad that does not draw as one: its touches act the same.
    const std::vector<Shared<Vantel::Editable::Pad>> pads{New<Vantel::Editable::Pad>(),
                                                          New<Vantel::Editable::GLSLSandbox>()};
    for (const auto& made : pads)
    {
        auto pad = s.Place(made, 0, 0, 126, 126);
        pad->SetProperty(Property::OscAddress, Xli::Value("/pad/x"));
        pad->SetProperty(Property::OscAddress | 1, Xli::Value("/pad/y"));
        pad->SetProperty(Property::OscAddress | 2, Xli::Value("/pad/touched"));
        s.Down(13 + 75, 13 + 25); // X 0.75, Y 0.25
        s.Step();
        s.Up(88, 38);
        s.Step();
        EXPECT_EQ(Received(4), (std::vector<Message>{
                                   {"/pad/x", 0.75}, {"/pad/y", 0.25}, {"/pad/touched", 1.0}, {"/pad/touched", 0.0}}))
            << pad->GetTypeName();
        s.Page().RemoveChild(pad);
        s.Step();
    }
}

TEST_F(UdpPlay, LabelShowsAValueReceivedOverOsc)
{
    auto label = s.Place(New<Vantel::Editable::Label>(), 0, 0, 100, 40);
    label->SetProperty(Property::OscAddress, Xli::Value("/label"));
    ASSERT_TRUE(peer.SendTo(listenPort, OscBytes::Message("/label", ",f", OscBytes::F32(0.5f))));
    EXPECT_TRUE(NetHelpers::WaitFor([&] {
        s.Step();
        return label->GetDisplayText() == "0.5";
    })) << label->GetDisplayText();
}
