// The OSC endpoints as projects replace each other, on loopback: endpoints
// that follow the user's settings keep running across loads, and an endpoint
// a project marks as its own connects with the project's values and goes
// back to the user's when a project without them is loaded.

#include "tests/widgets/ProjectSupport.h"
#include "tests/messaging/NetSupport.h"

using namespace VantelTest;

namespace
{
    class ProjectEndpoints : public ProjectTest
    {
    protected:
        void SetUp() override
        {
            ProjectTest::SetUp();
            UserConfig* config = UserConfig::Instance();
            config->network_address[0] = "127.0.0.1";
            config->network_port[0] = userPeer.Port();
            config->network_listen_port[0] = userListen;
        }

        void TearDown() override
        {
            Osc::Get(0)->Disconnect();
            ProjectTest::TearDown();
        }

        // A datagram to the endpoint's listen port reaches a handler in a frame.
        bool Receives(int listenPort)
        {
            bool got = false;
            Osc* a = Osc::Get(0);
            a->AddHandler("/probe", this, 1, [&](Osc*, const Xli::String&, const Xli::Value&) { got = true; });
            sender.SendTo(listenPort, std::string("/probe\0\0,i\0\0\0\0\0\1", 16));
            NetHelpers::WaitFor([&] {
                a->DispatchPackets();
                return got;
            });
            a->RemoveHandler("/probe", this, 1);
            return got;
        }

        // A project file whose endpoint A is its own, sending to `peer`.
        std::string SaveOwnEndpointProject(const NetHelpers::UdpPeer& peer, int listen)
        {
            StartNewProject();
            Project::Endpoint& a = Project::GetCurrent()->GetEndpoint(0);
            a.projectSpecific = true;
            a.address = "127.0.0.1";
            a.sendPort = peer.Port();
            a.listenPort = listen;
            const std::string path = PathOf("own.plt");
            EXPECT_TRUE(SaveProjectFile(path));
            return path;
        }

        NetHelpers::UdpPeer userPeer, projectPeer, sender;
        const int userListen = NetHelpers::FreePort();
    };
}

TEST_F(ProjectEndpoints, LoadsWithoutOwnValuesKeepTheEndpointRunning)
{
    StartNewProject();
    Osc* a = Osc::Get(0);
    ASSERT_TRUE(a->IsReceiving());
    const std::string path = PathOf("plain.plt");
    ASSERT_TRUE(SaveProjectFile(path));
    const int transmitPort = a->GetTransmitPort();
    ASSERT_NE(transmitPort, 0);

    for (int i = 0; i < 2; ++i)
    {
        ASSERT_TRUE(LoadProjectFile(path, true));
        EXPECT_EQ(a->GetTransmitPort(), transmitPort) << "load " << i + 1; // the same socket
        EXPECT_TRUE(a->IsReceiving());
        EXPECT_TRUE(Receives(userListen));
    }
}

TEST_F(ProjectEndpoints, AProjectsOwnEndpointValuesConnectAndGoAgain)
{
    const int projectListen = NetHelpers::FreePort();
    const std::string own = SaveOwnEndpointProject(projectPeer, projectListen);
    UserConfig::Instance()->unsaved = false;
    StartNewProject();
    const std::string plain = PathOf("plain.plt");
    ASSERT_TRUE(SaveProjectFile(plain));

    Osc* a = Osc::Get(0);
    ASSERT_TRUE(LoadProjectFile(own, true));
    EXPECT_EQ(a->GetSettings().sendPort, projectPeer.Port());
    EXPECT_EQ(a->GetSettings().listenPort, projectListen);
    EXPECT_TRUE(Receives(projectListen));
    ASSERT_TRUE(a->Send("/out", {Xli::Value(int32_t(1))}));
    EXPECT_FALSE(projectPeer.Receive(3000).empty());

    ASSERT_TRUE(LoadProjectFile(plain, true));
    EXPECT_EQ(a->GetSettings().sendPort, userPeer.Port());
    EXPECT_EQ(a->GetSettings().listenPort, userListen);
    EXPECT_TRUE(Receives(userListen));
    ASSERT_TRUE(a->Send("/out", {Xli::Value(int32_t(2))}));
    EXPECT_FALSE(userPeer.Receive(3000).empty());
}
