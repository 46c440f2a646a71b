// The settings pop-up's OSC page B over real UDP on 127.0.0.1: a host and
// oscdump's port typed into the page and committed with Return are written
// to config.cfg and the endpoint's next message reaches oscdump; the new
// listen port receives; SEND BUNDLES keeps the connection it had.

#include "tests/editor/SettingsSupport.h"
#include "tests/messaging/NetSupport.h"

#include "messaging/Midi.h"

#include <gtest/gtest.h>

using namespace EditorTest;

namespace
{
    class SettingsNet : public SettingsPopupTest
    {
    protected:
        void SetUp() override
        {
            Midi::Install(midi::CreateBackend(midi::Api::None));
            SettingsPopupTest::SetUp();
            UserConfig::Instance()->network_listen_port[1] = listenPort;
        }

        void TearDown() override
        {
            Osc::Get(1)->Disconnect();
            SettingsPopupTest::TearDown();
        }

        ConnectionSettings& PageB() { return *Popup().GetConnections()[1]; }

        // Sends until oscdump prints a line with the address (it may not
        // listen yet when the first message goes out).
        std::string DumpedLine(NetHelpers::Subprocess& dump, const std::string& address)
        {
            std::string line;
            for (int attempt = 0; attempt < 100 && line.find(address) == std::string::npos; ++attempt)
            {
                Osc::Get(1)->Send(address, {Xli::Value(int32_t(7))});
                line = dump.ReadLine(100);
            }
            return line;
        }

        const int listenPort = NetHelpers::FreePort();
    };
}

TEST_F(SettingsNet, APortTypedOnTabBReachesOscdumpAfterReturn)
{
    const int dumpPort = NetHelpers::FreePort();
    NetHelpers::Subprocess dump({"oscdump", "-L", std::to_string(dumpPort)});
    ASSERT_TRUE(dump.Started());

    OpenSettings();
    TapCentre(*Popup().GetOscTabs()->GetBar()->GetButtons()[1]);
    TypeInto(*PageB().GetHost(), "127.0.0.1");
    Osc* b = Osc::Get(1);
    EXPECT_FALSE(b->HasTransmitSocket()) << "send port 0 is refused";
    TypeInto(*PageB().GetSendPort(), std::to_string(dumpPort));

    EXPECT_EQ(ConfigFile()["network_address__B"].ToString(), "127.0.0.1");
    EXPECT_EQ(ConfigFile()["network_port__B"].ToInt(), dumpPort);
    EXPECT_TRUE(UserConfig::Instance()->unsaved);
    ASSERT_TRUE(b->HasTransmitSocket());
    const std::string line = DumpedLine(dump, "/settings/b");
    EXPECT_NE(line.find(" /settings/b i 7"), std::string::npos) << line;

    // The listen port receives too.
    bool received = false;
    b->AddHandler("/probe", this, 1, [&](Osc*, const Xli::String&, const Xli::Value&) { received = true; });
    NetHelpers::UdpPeer sender;
    sender.SendTo(listenPort, std::string("/probe\0\0,i\0\0\0\0\0\1", 16));
    EXPECT_TRUE(NetHelpers::WaitFor([&] {
        b->DispatchPackets();
        return received;
    }));
    b->RemoveHandler("/probe", this, 1);

    // SEND BUNDLES is read at the next send: the same socket sends a bundle.
    const int transmitPort = b->GetTransmitPort();
    TapCentre(*PageB().GetSendBundles());
    EXPECT_TRUE(ConfigFile()["send_bundles__B"].ToBool());
    EXPECT_EQ(b->GetTransmitPort(), transmitPort);
    EXPECT_TRUE(b->SendsBundles());
    ASSERT_TRUE(b->Send("/settings/bundled", {Xli::Value(int32_t(8))}));
    std::string next = dump.ReadLine(5000);
    while (next.find("/settings/b ") != std::string::npos)
        next = dump.ReadLine(5000);
    EXPECT_NE(next.find(" /settings/bundled i 8"), std::string::npos) << next;
}
