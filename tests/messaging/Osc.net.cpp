// OSC endpoints over real UDP sockets on 127.0.0.1, with raw peers and with
// liblo's oscsend and oscdump as outside programs.
#include "messaging/Osc.h"
#include "core/UserConfig.h"
#include "tests/messaging/NetSupport.h"
#include "tests/messaging/OscBytesSupport.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace
{

    using namespace OscBytes;
    using namespace NetHelpers;
    using Vantel::Osc;
    using Vantel::OscSettings;

    class OscNet : public testing::Test
    {
    protected:
        Osc* a = Osc::Get(0);
        Osc* b = Osc::Get(1);
        std::vector<std::string> log;
        std::vector<std::pair<Osc*, std::string>> registered;

        void TearDown() override
        {
            for (auto& [osc, address] : registered)
                osc->RemoveHandler(address, this, 24);
            a->Connect({});
            b->Connect({});
            a->DispatchPackets(); // leave no queued datagram for the next test
            b->DispatchPackets();
        }

        void Record(Osc* osc, const std::string& address)
        {
            registered.emplace_back(osc, address);
            osc->AddHandler(address, this, 24, [this](Osc*, const Xli::String& at, const Xli::Value& v) {
                log.push_back(at + "=" + Describe(v));
            });
        }

        // Drains the endpoint as frames do until the log holds n entries.
        bool DispatchUntil(Osc* osc, size_t n)
        {
            return WaitFor([&] {
                osc->DispatchPackets();
                return log.size() >= n;
            });
        }

        // A listens on its own port and sends to B's; B sends back to A's.
        void ConnectPair(bool bundles = false)
        {
            const int portA = FreePort();
            const int portB = FreePort();
            a->Connect({"127.0.0.1", portB, portA, bundles});
            b->Connect({"127.0.0.1", portA, portB, bundles});
            ASSERT_EQ(a->GetErrorState().flags, 0);
            ASSERT_EQ(b->GetErrorState().flags, 0);
            ASSERT_TRUE(a->IsReceiving() && b->IsReceiving());
        }
    };

    TEST_F(OscNet, RoundTripBetweenTwoEndpoints)
    {
        ConnectPair();
        Record(b, "/x");
        Record(a, "/back");
        ASSERT_TRUE(a->Send("/x", {Xli::Value(0.25), Xli::Value("ignored")}));
        ASSERT_TRUE(DispatchUntil(b, 1));
        ASSERT_TRUE(b->Send("/back", {Xli::Value("pong")}));
        ASSERT_TRUE(DispatchUntil(a, 2));
        EXPECT_EQ(log, (std::vector<std::string>{"/x=d:0.25", "/back=s:pong"}));
    }

    TEST_F(OscNet, BundlesArriveAndDispatchInOrder)
    {
        ConnectPair(/*bundles=*/true);
        EXPECT_TRUE(a->SendsBundles());
        Record(b, "/one");
        Record(b, "/two");
        ASSERT_TRUE(a->Send("/one", {Xli::Value(1)}));
        ASSERT_TRUE(a->Send("/two", {Xli::Value(true)}));
        ASSERT_TRUE(DispatchUntil(b, 2));
        EXPECT_EQ(log, (std::vector<std::string>{"/one=i:1", "/two=b:true"}));

        // A raw peer sending a nested bundle: both messages in one frame, in order.
        UdpPeer peer;
        log.clear();
        peer.SendTo(b->GetSettings().listenPort,
                    Bundle({Message("/one", ",s", Str("outer")), Bundle({Message("/two", ",d", F64(2.5))})}));
        ASSERT_TRUE(DispatchUntil(b, 2));
        EXPECT_EQ(log, (std::vector<std::string>{"/one=s:outer", "/two=d:2.5"}));
    }

    // A peer answering to the port the endpoint sends from is heard too (and
    // answers or refusals arriving there never break the endpoint).
    TEST_F(OscNet, RepliesToTheTransmitPortAreReceived)
    {
        UdpPeer peer;
        a->Connect({"127.0.0.1", peer.Port(), FreePort(), false});
        ASSERT_EQ(a->GetErrorState().flags, 0);
        Record(a, "/reply");
        ASSERT_TRUE(a->Send("/hello", {Xli::Value(1)}));
        ASSERT_EQ(peer.Receive(5000), Message("/hello", ",i", U32(1)));
        peer.SendTo(a->GetTransmitPort(), Message("/reply", ",i", U32(42)));
        ASSERT_TRUE(DispatchUntil(a, 1));
        EXPECT_EQ(log, std::vector<std::string>{"/reply=i:42"});
    }

    TEST_F(OscNet, EveryArgumentTypeOverTheWire)
    {
        const int port = FreePort();
        b->Connect({"127.0.0.1", FreePort(), port, false});
        ASSERT_EQ(b->GetErrorState().flags, 0);
        Record(b, "/t");
        const std::vector<std::pair<std::string, std::string>> cases = {
            {Message("/t", ",i", U32(7)), "/t=i:7"},
            {Message("/t", ",h", U64(1ull << 40)), "/t=h:1099511627776"},
            {Message("/t", ",f", F32(-0.5f)), "/t=d:-0.5"},
            {Message("/t", ",d", F64(0.125)), "/t=d:0.125"},
            {Message("/t", ",c", U32('A')), "/t=i:65"},
            {Message("/t", ",T"), "/t=b:true"},
            {Message("/t", ",F"), "/t=b:false"},
            {Message("/t", ",s", Str("text")), "/t=s:text"},
            {Message("/t", ",S", Str("symbol")), "/t=s:symbol"},
            {Message("/t", ",N"), "/t=s:"},
            {Message("/t", ",m", U32(0x31320000)), "/t=s:12"},
        };
        UdpPeer peer;
        std::vector<std::string> expected;
        for (const auto& [datagram, result] : cases)
        {
            peer.SendTo(port, datagram);
            expected.push_back(result);
        }
        ASSERT_TRUE(DispatchUntil(b, expected.size()));
        EXPECT_EQ(log, expected);
    }

    TEST_F(OscNet, MalformedDatagramsAreDroppedAndTheNextArrives)
    {
        const int port = FreePort();
        b->Connect({"127.0.0.1", FreePort(), port, false});
        Record(b, "/good");
        const std::string good = Message("/good", ",i", U32(1));
        const std::vector<std::string> broken = {
            std::string("/goo"),                                   // address without terminator
            good.substr(0, good.size() - 4),                       // truncated argument
            Message("/good", ",q", U32(1)),                        // unknown type tag
            Str("/good") + Str(",s") + "abcd",                     // unterminated string
            Str("#bundle") + U64(1) + U32(good.size() + 4) + good, // element longer than the bundle
            Str("#bundle") + U64(1) + U32(24 + good.size())        // nested bundle too long
                + (Str("#bundle") + U64(1) + U32(good.size() + 8) + good),
            good + "xy",                                         // size not a multiple of four
            Message("/good", ",b", U32(0x7FFFFFF0u)),            // blob larger than the datagram
            std::string(5000, '\0'),                             // larger than any accepted datagram
            Message("/good", ",s", Str(std::string(5000, 'x'))), // well formed, but oversized
            std::string(),                                       // zero length
        };
        UdpPeer peer;
        for (const std::string& d : broken)
        {
            peer.SendTo(port, d);
            peer.SendTo(port, good);
        }
        ASSERT_TRUE(DispatchUntil(b, broken.size()));
        EXPECT_EQ(log, std::vector<std::string>(broken.size(), "/good=i:1"));
    }

    struct ErrorCase
    {
        const char* name;
        OscSettings settings; // listen port -1 stands for "a port held by another socket"
        int flags;
        bool receive;
        bool transmit;
    };

    void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

    class OscConnectErrors : public OscNet, public testing::WithParamInterface<ErrorCase>
    {};

    TEST_P(OscConnectErrors, FlagsAndSockets)
    {
        ErrorCase c = GetParam();
        UdpPeer holder; // keeps its port busy
        int expectedPort = 0;
        if (c.settings.listenPort == -1)
        {
            c.settings.listenPort = holder.Port();
            expectedPort = holder.Port();
        }
        a->Connect(c.settings);
        EXPECT_EQ(a->GetErrorState().flags, c.flags);
        EXPECT_EQ(a->GetErrorState().port, expectedPort);
        EXPECT_EQ(a->HasReceiveSocket(), c.receive);
        EXPECT_EQ(a->IsReceiving(), c.receive);
        EXPECT_EQ(a->HasTransmitSocket(), c.transmit);
    }

    std::vector<ErrorCase> ErrorCases()
    {
        const int send = FreePort();
        const int listen = FreePort();
        return {
            {"working", {"127.0.0.1", send, listen, false}, 0, true, true},
            {"host_name", {"localhost", send, listen, false}, 0, true, true},
            {"empty_address", {"", send, listen, false}, 0, false, false},
            {"listen_port_zero", {"127.0.0.1", send, 0, false}, Osc::ErrorInvalidPort, false, false},
            {"send_port_zero", {"127.0.0.1", 0, listen, false}, Osc::ErrorInvalidPort, false, false},
            {"listen_port_too_large", {"127.0.0.1", send, 70000, false}, Osc::ErrorInvalidPort, false, false},
            {"send_port_negative", {"127.0.0.1", -5, listen, false}, Osc::ErrorInvalidPort, false, false},
            {"listen_port_in_use", {"127.0.0.1", send, -1, false}, Osc::ErrorListenPort, false, true},
            // Names refused before any lookup, so no query leaves this machine.
            {"host_with_spaces", {"no such host", send, listen, false}, Osc::ErrorInvalidAddress, true, false},
            {"host_with_empty_label", {"a..b", send, listen, false}, Osc::ErrorInvalidAddress, true, false},
            {"host_label_too_long",
             {std::string(64, 'x') + ".example", send, listen, false},
             Osc::ErrorInvalidAddress,
             true,
             false},
            {"bad_dotted_address", {"300.1.2.3", send, listen, false}, Osc::ErrorInvalidAddress, true, false},
        };
    }

    INSTANTIATE_TEST_SUITE_P(Table, OscConnectErrors, testing::ValuesIn(ErrorCases()),
                             [](const testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });

    // Re-applying the same values after a failure retries, so the flags tell the
    // truth once the port is free again; a working connection then stays as it is.
    TEST_F(OscNet, SameValuesRetryAfterAFailure)
    {
        const int send = FreePort();
        auto holder = std::make_unique<UdpPeer>();
        const int port = holder->Port();
        a->Connect({"127.0.0.1", send, port, false});
        EXPECT_EQ(a->GetErrorState().flags, Osc::ErrorListenPort);
        EXPECT_EQ(a->GetErrorState().port, port);
        holder.reset();
        a->Connect({"127.0.0.1", send, port, false});
        EXPECT_EQ(a->GetErrorState().flags, 0);
        EXPECT_TRUE(a->IsReceiving());

        const int transmitPort = a->GetTransmitPort();
        a->Connect({"127.0.0.1", send, port, true});
        EXPECT_EQ(a->GetTransmitPort(), transmitPort); // unchanged: not reopened
        EXPECT_TRUE(a->SendsBundles());                // but the bundle flag follows

        // After a disconnect by a zero port, the old values connect again.
        a->Connect({"127.0.0.1", send, 0, false});
        EXPECT_FALSE(a->HasReceiveSocket());
        a->Connect({"127.0.0.1", send, port, false});
        EXPECT_TRUE(a->IsReceiving());
    }

    // ApplyConnection takes the endpoint's values from the user settings; the
    // bundle flag is read at each send, without a reconnect.
    TEST_F(OscNet, ApplyConnectionUsesTheUserSettings)
    {
        Vantel::UserConfig* config = Vantel::UserConfig::Instance();
        Osc* c = Osc::Get(2);
        UdpPeer peer;
        config->network_address[2] = "127.0.0.1";
        config->network_port[2] = peer.Port();
        config->network_listen_port[2] = FreePort();
        config->send_bundles[2] = false;
        c->ApplyConnection();
        ASSERT_EQ(c->GetErrorState().flags, 0);
        ASSERT_TRUE(c->IsReceiving());

        ASSERT_TRUE(c->Send("/plain", {Xli::Value(1)}));
        EXPECT_EQ(peer.Receive(5000), Message("/plain", ",i", U32(1)));
        config->send_bundles[2] = true;
        ASSERT_TRUE(c->Send("/bundled", {Xli::Value(2)}));
        EXPECT_EQ(peer.Receive(5000), Bundle({Message("/bundled", ",i", U32(2))}));

        config->network_listen_port[2] = 0;
        c->ApplyConnection();
        EXPECT_EQ(c->GetErrorState().flags, Osc::ErrorInvalidPort);
        EXPECT_FALSE(c->HasTransmitSocket());
        config->network_address[2] = "";
        c->ApplyConnection();
        EXPECT_EQ(c->GetErrorState().flags, 0);
    }

    TEST_F(OscNet, SendWithoutTransmitSocketSendsNothing)
    {
        EXPECT_FALSE(a->Send("/x", {Xli::Value(1)}));
        UdpPeer peer;
        a->Connect({"127.0.0.1", peer.Port(), FreePort(), false});
        EXPECT_FALSE(a->Send("/", {Xli::Value(1)}));
        EXPECT_FALSE(a->Send("x", {Xli::Value(1)}));
        EXPECT_TRUE(a->Send("/x", {Xli::Value(1)}));
        EXPECT_EQ(peer.Receive(5000), Message("/x", ",i", U32(1)));
        EXPECT_EQ(peer.Receive(50), ""); // the refused ones never went out
    }

    // A stop asked for right after a connect (before the receive loop may have
    // started) is never lost: every cycle returns.
    TEST_F(OscNet, TwoHundredConnectDisconnectCycles)
    {
        const int send = FreePort();
        const int listen = FreePort();
        for (int i = 0; i < 200; ++i)
        {
            a->Connect({"127.0.0.1", send, listen, false});
            ASSERT_EQ(a->GetErrorState().flags, 0) << "cycle " << i;
            if (i % 2)
                a->Disconnect();
            else
                a->Connect(OscSettings{}); // an empty address disconnects
            ASSERT_FALSE(a->IsReceiving());
        }
        // Still fully usable afterwards.
        b->Connect({"127.0.0.1", listen, FreePort(), false});
        a->Connect({"127.0.0.1", send, listen, false});
        Record(a, "/after");
        ASSERT_TRUE(b->Send("/after", {Xli::Value(3)}));
        ASSERT_TRUE(DispatchUntil(a, 1));
        EXPECT_EQ(log, std::vector<std::string>{"/after=i:3"});
    }

    TEST_F(OscNet, OscsendReachesAHandler)
    {
        const int port = FreePort();
        b->Connect({"127.0.0.1", FreePort(), port, false});
        Record(b, "/from/oscsend");
        Subprocess sender({"oscsend", "127.0.0.1", std::to_string(port), "/from/oscsend", "fis", "0.75", "3", "x"});
        ASSERT_TRUE(sender.Started());
        ASSERT_EQ(sender.Wait(), 0);
        ASSERT_TRUE(DispatchUntil(b, 1));
        EXPECT_EQ(log, std::vector<std::string>{"/from/oscsend=d:0.75"});
    }

    // oscdump prints "<time tag> <address> <type tags> <values>" for each message.
    TEST_F(OscNet, OscdumpReceivesWhatAnEndpointSends)
    {
        const int port = FreePort();
        Subprocess dump({"oscdump", "-L", std::to_string(port)});
        ASSERT_TRUE(dump.Started());
        a->Connect({"127.0.0.1", port, FreePort(), false});
        ASSERT_TRUE(a->HasTransmitSocket());

        // oscdump may not listen yet: send until its first line shows up.
        std::string line;
        for (int attempt = 0; attempt < 100 && line.empty(); ++attempt)
        {
            a->Send("/dump/me", {Xli::Value(5), Xli::Value(0.25), Xli::Value("text"), Xli::Value(true)});
            line = dump.ReadLine(100);
        }
        ASSERT_NE(line, "");
        EXPECT_NE(line.find(" /dump/me ifsT 5 0.250000 \"text\" #T"), std::string::npos) << line;

        // With bundles on, the same message arrives inside an immediate bundle.
        a->Connect({"127.0.0.1", port, a->GetSettings().listenPort, true});
        ASSERT_TRUE(a->Send("/dump/bundled", {Xli::Value(int64_t(5000000000ll))}));
        for (line = dump.ReadLine(5000); line.find("/dump/me") != std::string::npos; line = dump.ReadLine(5000))
        {}
        EXPECT_NE(line.find(" /dump/bundled h 5000000000"), std::string::npos) << line;
    }

    // The receive buffer of a UDP socket of this process bound to the port, or
    // -1 when there is none (found among the process's open descriptors).
    int ReceiveBufferOfPort(int port)
    {
        int found = -1;
        DIR* fds = ::opendir("/proc/self/fd");
        if (!fds)
            return found;
        while (dirent* entry = ::readdir(fds))
        {
            const int fd = std::atoi(entry->d_name);
            int type = 0;
            socklen_t length = sizeof type;
            if (fd <= 2 || ::getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &length) != 0 || type != SOCK_DGRAM)
                continue;
            sockaddr_in address{};
            socklen_t size = sizeof address;
            if (::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0 || address.sin_family != AF_INET ||
                ntohs(address.sin_port) != port)
                continue;
            length = sizeof found;
            ::getsockopt(fd, SOL_SOCKET, SO_RCVBUF, &found, &length);
        }
        ::closedir(fds);
        return found;
    }

    // Bursts between two frames wait in the socket: its receive buffer is set
    // larger than the system's default for a new UDP socket.
    TEST_F(OscNet, ReceiveSocketHoldsMoreThanTheDefaultBuffer)
    {
        const int plain = ::socket(AF_INET, SOCK_DGRAM, 0);
        ASSERT_GE(plain, 0);
        int standard = 0;
        socklen_t length = sizeof standard;
        ASSERT_EQ(::getsockopt(plain, SOL_SOCKET, SO_RCVBUF, &standard, &length), 0);
        ::close(plain);

        const int port = FreePort();
        b->Connect({"127.0.0.1", FreePort(), port, false});
        ASSERT_TRUE(b->IsReceiving());
        const int buffer = ReceiveBufferOfPort(port);
        ASSERT_GT(buffer, 0) << "no socket of this process listens on the port";
        EXPECT_GT(buffer, standard);
    }

} // namespace
