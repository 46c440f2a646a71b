// The error box reads the endpoints: a listen port held by another socket
// shows its line, and a reconnect to a free port clears it.

#include "tests/editor/EditorSupport.h"

#include "editor/ErrorBox.h"
#include "messaging/Osc.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
    using namespace Vantel;

    // A UDP socket bound to a free port on every address.
    struct HeldPort
    {
        int fd = socket(AF_INET, SOCK_DGRAM, 0);
        int port = 0;
        HeldPort()
        {
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_addr.s_addr = htonl(INADDR_ANY);
            bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
            socklen_t n = sizeof a;
            getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n);
            port = ntohs(a.sin_port);
        }
        ~HeldPort() { close(fd); }
    };
}

TEST(ErrorBoxNet, AListenPortInUseShowsItsLineUntilAFreePortIsUsed)
{
    EditorTest::StartResources();
    Osc& a = *Osc::Get(0);
    ErrorBox box;
    int freePort = 0;
    {
        HeldPort held;
        ASSERT_GT(held.port, 0);
        a.Connect(OscSettings{"127.0.0.1", 9, held.port, false});
        box.ReadEndpoints();
        ASSERT_FALSE(box.GetLines().empty());
        EXPECT_EQ(box.GetLines()[0],
                  "Error: Unable to open OSC [A] listen port: " + std::to_string(held.port) + ". It is likely in use.");
        HeldPort other;
        freePort = other.port;
    }
    a.Connect(OscSettings{"127.0.0.1", 9, freePort, false});
    box.ReadEndpoints();
    EXPECT_TRUE(box.GetLines().empty());
    a.Disconnect();
}
