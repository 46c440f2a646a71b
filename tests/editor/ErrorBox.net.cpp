// The error box reads the endpoints: a listen port held by another socket
// shows its line, and a reconnect to a free port clears it.

#include "tests/editor/EditorSupport.h"

#include "editor/ErrorBox.h"
#include "messaging/Osc.h"
#include "tests/messaging/NetSupport.h"

#include <gtest/gtest.h>

using namespace Vantel;

TEST(ErrorBoxNet, AListenPortInUseShowsItsLineUntilAFreePortIsUsed)
{
    EditorTest::StartResources();
    Osc& a = *Osc::Get(0);
    ErrorBox box;
    {
        NetHelpers::UdpPeer held; // holds the port while the endpoint tries it
        const int port = held.Port();
        ASSERT_GT(port, 0);
        a.Connect(OscSettings{"127.0.0.1", 9, port, false});
        box.ReadEndpoints();
        ASSERT_FALSE(box.GetLines().empty());
        EXPECT_EQ(box.GetLines()[0],
                  "Error: Unable to open OSC [A] listen port: " + std::to_string(port) + ". It is likely in use.");
    }
    a.Connect(OscSettings{"127.0.0.1", 9, NetHelpers::FreePort(), false});
    box.ReadEndpoints();
    EXPECT_TRUE(box.GetLines().empty());
    a.Disconnect();
}
