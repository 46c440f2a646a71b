// "/Workspace/Select" arriving over real UDP on 127.0.0.1 switches pages at
// the next dispatch of the endpoint.

#include "tests/widgets/EditingSupport.h"

#include "tests/messaging/NetSupport.h"
#include "tests/messaging/OscBytesSupport.h"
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
        {Message("/Workspace/Select", ",h", U64(4)), 3},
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
    // Numbers that do not fit an int are not cut to their low bits (2, 3, -1).
    peer.SendTo(port, Message("/Workspace/Select", ",h", U64(4294967298ull)));
    peer.SendTo(port, Message("/Workspace/Select", ",h", U64(uint64_t(-4294967293ll))));
    peer.SendTo(port, Message("/Workspace/Select", ",h", U64(0xFFFFFFFFull)));
    peer.SendTo(port, Message("/Workspace/Select", ",d", F64(4294967298.0)));
    peer.SendTo(port, Message("/Workspace/Select", ",f", F32(1e30f)));
    peer.SendTo(port, Message("/Vantel/Overlay/Show", ",i", U32(0)));
    EXPECT_TRUE(DispatchUntil(endpoint, [&] { return !f.manager->GetOverlay()->IsVisible(); }));
    EXPECT_EQ(f.manager->GetCurrentIndex(), 6);
    endpoint->Connect({});
}

// Each transition, driven by datagrams and run to its end on the injected
// clock: the chosen page ends visible alone with its widgets fully shown,
// also when a switch to an empty page is followed straight by a switch back.
TEST(WorkSpaceSelectNet, EachTransitionRunsToItsEndFromDatagrams)
{
    for (int kind : {TypeId::SimpleTransition, TypeId::Construct, TypeId::Hackers})
    {
        SCOPED_TRACE(kind);
        EditingFixture f(kind);
        f.manager->CreateTransitions(kind);
        Osc* endpoint = Osc::Get(2);
        const int port = FreePort();
        endpoint->Connect({"127.0.0.1", FreePort(), port, false});
        ASSERT_EQ(endpoint->GetErrorState().flags, 0);
        UdpPeer peer;
        auto runTo = [&](double t) {
            while (f.now + 1e-9 < t)
                f.Frame(std::min(t, f.now + 1.0 / 60.0));
        };
        auto visiblePages = [&] {
            std::vector<int> out;
            for (int i = 0; i < WorkSpaceManager::PageCount; ++i)
                if (f.manager->GetPage(i)->IsVisible())
                    out.push_back(i);
            return out;
        };
        auto select = [&](int oneBased) {
            ASSERT_TRUE(peer.SendTo(port, Message("/Workspace/Select", ",i", U32(uint32_t(oneBased)))));
            ASSERT_TRUE(DispatchUntil(endpoint, [&] { return f.manager->GetCurrentIndex() == oneBased - 1; }));
        };
        for (int i = 0; i < 3; ++i)
        {
            f.Add(i * 120.0f, 0, 100, 100, f.manager->GetPage(0));
            f.Add(i * 120.0f, 200, 100, 100, f.manager->GetPage(3));
        }
        f.Frame(0.0);

        select(4);
        f.Frame(f.now + 1.0 / 60.0);
        EXPECT_EQ(f.manager->GetPage(3)->IsTransitionRunning(), kind != TypeId::SimpleTransition);
        runTo(f.now + 6.0);
        EXPECT_EQ(visiblePages(), std::vector<int>{3});
        EXPECT_FALSE(f.manager->GetPage(3)->IsTransitionRunning());
        for (auto& w : f.manager->GetPage(3)->GetChildren())
            EXPECT_FLOAT_EQ(w->GetOpacity(), 1.0f);

        // To an empty page, then straight back once that one has finished.
        select(2);
        f.Frame(f.now + 1.0 / 60.0);
        select(4);
        runTo(f.now + 6.0);
        EXPECT_EQ(visiblePages(), std::vector<int>{3});
        for (auto& w : f.manager->GetPage(3)->GetChildren())
            EXPECT_FLOAT_EQ(w->GetOpacity(), 1.0f);

        select(1);
        runTo(f.now + 6.0);
        EXPECT_EQ(visiblePages(), std::vector<int>{0});
        endpoint->Connect({});
    }
}
