// Shutdown against the real OSC endpoints: endpoints that never connected
// are passed over, connected ones stop receiving and free their ports.

#include "tests/shell/AppSupport.h"

#include "shell/AppBindings.h"
#include "tests/messaging/NetSupport.h"

#include "messaging/Osc.h"
#include "widgets/Project.h"
#include "widgets/ProjectFile.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace Vantel;
using namespace Vantel::Testing;

namespace
{
    // Whether a UDP socket can be bound to the loopback port right now.
    bool CanBind(int port)
    {
        const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_ANY);
        a.sin_port = htons(static_cast<uint16_t>(port));
        const bool ok = ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        ::close(fd);
        return ok;
    }

    class AppShutdown : public AppFixture
    {
    protected:
        void SetUp() override
        {
            AppFixture::SetUp();
            app.services.system = &system;
            App::CreateWindow(app, window.Get());
            fake.log.clear();
        }
        SubsystemServices system;
    };
}

TEST_F(AppShutdown, EndpointsThatNeverConnectedArePassedOver)
{
    App::Shutdown(app);
    EXPECT_EQ(fake.log, (std::vector<std::string>{"config-save"}));
    EXPECT_EQ(GetMainWindow(), nullptr);
}

TEST_F(AppShutdown, ConnectedEndpointsStopAndFreeTheirPorts)
{
    const int listen = NetHelpers::FreePort();
    NetHelpers::UdpPeer peer;
    Osc* a = Osc::Get(0);
    a->Connect(OscSettings{"127.0.0.1", peer.Port(), listen, false});
    ASSERT_FALSE(CanBind(listen)); // the endpoint holds it

    App::Shutdown(app);

    EXPECT_TRUE(CanBind(listen));
    EXPECT_FALSE(a->HasTransmitSocket());
}

TEST_F(AppShutdown, TheCurrentProjectIsReleasedBeforeTheEndpointsGo)
{
    ASSERT_TRUE(NewProject());
    Shared<Project> watched(Project::GetCurrent());
    const int countWhileOpen = watched->GetRefCount();

    App::Shutdown(app);

    EXPECT_EQ(watched->GetRefCount(), countWhileOpen - 1); // only this test holds it now
    watched = nullptr;
    EXPECT_EQ(Project::GetCurrent(), nullptr);
}
