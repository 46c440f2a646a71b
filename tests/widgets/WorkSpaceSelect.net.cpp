// "/Workspace/Select" arriving over real UDP on 127.0.0.1 switches pages at
// the next dispatch of the endpoint.

#include "EditingSupport.h"

#include "../messaging/NetHelpers.h"
#include "../messaging/OscBytes.h"
#include "messaging/Osc.h"

#include <gtest/gtest.h>


using namespace VantelTest;
using namespace NetHelpers;
using namespace OscBytes;

namespace
{
    // Dispatches the endpoint's queue until the condition holds (bounded wait).
    template <typename Condition>
    bool DispatchUntil(Osc* endpoint, Condition done)
    {
        return WaitFor([&] {
            endpoint->DispatchPackets();
            return done();
        });
    }
}

TEST(WorkSpaceSelectNet, SelectsPagesFromDatagrams)
{
    EditingFixture f;
    Osc* endpoint = Osc::Get(1);
    const int port = FreePort();
    endpoint->Connect({"127.0.0.1", FreePort(), port, false});
    ASSERT_EQ(endpoint->GetErrorState().flags, 0);
    UdpPeer peer;

    struct Case
    {
        std::string datagram;
        int expected;
    };
    const Case cases[] = {
        {Message("/Workspace/Select", ",i", U32(3)), 2},
        {Message("/Vantel/Workspace/Select", ",f", F32(32.0f)), 31},
        {Message("/Workspace/Select", ",i", U32(uint32_t(-2))), 0},
        {Message("/Workspace/Select", ",i", U32(uint32_t(-1))), 31},
        {Message("/Workspace/Select", ",s", Str("7")), 6},
    };
    for (const Case& c : cases)
    {
        ASSERT_TRUE(peer.SendTo(port, c.datagram));
        EXPECT_TRUE(DispatchUntil(endpoint, [&] { return f.manager->GetCurrentIndex() == c.expected; }))
            << "expected page index " << c.expected;
    }
    // Values the table ignores change nothing; the marker after them proves
    // they were dispatched first.
    peer.SendTo(port, Message("/Workspace/Select", ",i", U32(0)));
    peer.SendTo(port, Message("/Workspace/Select", ",s", Str("abc")));
    peer.SendTo(port, Message("/Vantel/Overlay/Show", ",i", U32(0)));
    EXPECT_TRUE(DispatchUntil(endpoint, [&] { return !f.manager->GetOverlay()->IsVisible(); }));
    EXPECT_EQ(f.manager->GetCurrentIndex(), 6);
    endpoint->Connect({});
}
