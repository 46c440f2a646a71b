// OSC datagrams are outside input that reaches every bound control. The
// demonstration project is loaded with every class the application registers;
// then datagrams of every argument kind with extreme values, and seeded
// mutations of them, arrive on every endpoint at every address the controls
// listen on. Nothing may crash, no stored number may become NaN or infinite,
// and the project must still save and load again.

#include "controls/Button.h"
#include "controls/DemoProject.h"
#include "kit/Json.h"
#include "tests/messaging/OscBytesSupport.h"
#include "tests/widgets/ProjectSupport.h"
#include "widgets/OscWidget.h"

#include <cmath>
#include <limits>
#include <random>
#include <set>

using namespace VantelTest;
using namespace OscBytes;

namespace
{
    class HostileOscTest : public ProjectTest
    {
    protected:
        void SetUp() override
        {
            ProjectTest::SetUp();
            ASSERT_TRUE(LoadDefaultProject());
            Collect(Project::GetCurrent()->GetRoot());
            ASSERT_GT(addresses_.size(), 20u);
        }

        void Collect(Widget* w)
        {
            if (auto* osc = dynamic_cast<OscWidget*>(w))
                for (const auto& [address, targets] : osc->GetOscAddressMap())
                    addresses_.insert(address);
            for (auto& child : w->GetChildren())
                Collect(child.Get());
        }

        // Every endpoint gets the datagrams, then the frame's dispatch and update run.
        void Deliver(const std::vector<std::string>& datagrams, double now)
        {
            for (int e = 0; e < Osc::EndpointCount; ++e)
            {
                for (const std::string& d : datagrams)
                    Osc::Get(e)->EnqueuePacket(d.data(), d.size());
                EXPECT_NO_THROW(Osc::Get(e)->DispatchPackets());
            }
            Project::GetCurrent()->GetRoot()->Update(now);
        }

        // No stored number and no bound is NaN or infinite.
        void CheckFinite(Widget* w, const std::string& name)
        {
            const Rect b = w->GetBounds();
            ASSERT_TRUE(std::isfinite(b.x0) && std::isfinite(b.y0) && std::isfinite(b.x1) && std::isfinite(b.y1)) << name;
            const Xli::Value node = w->Serialize();
            const Xli::Value properties = node["properties"];
            if (properties.IsObject())
                for (const auto& [id, value] : properties.Entries())
                {
                    if (value.IsDouble())
                    {
                        ASSERT_TRUE(std::isfinite(value.ToDouble()))
                            << name << ": property " << std::string(id) << " of type " << w->GetTypeId();
                    }
                }
            for (auto& child : w->GetChildren())
                CheckFinite(child.Get(), name);
        }

        void CheckProjectStillWhole(const std::string& name)
        {
            CheckFinite(Project::GetCurrent()->GetRoot(), name);
            const std::string path = PathOf("after-osc.plt");
            ASSERT_TRUE(SaveProjectFile(path)) << name;
            ASSERT_TRUE(LoadProjectFile(path, true)) << name << ": the saved project does not load";
        }

        std::set<std::string> addresses_;
    };

    // One message per argument kind, each with the values that break naive
    // arithmetic: NaN, infinities, the integer extremes, texts that are no
    // numbers, bytes that are no UTF-8.
    std::vector<std::string> ExtremeMessages(const std::string& a)
    {
        const double inf = std::numeric_limits<double>::infinity();
        const double nan = std::numeric_limits<double>::quiet_NaN();
        std::vector<std::string> out;
        for (float f : {float(nan), float(inf), float(-inf), 3.4e38f, -3.4e38f, 1e-45f, -0.0f})
            out.push_back(Message(a, ",f", F32(f)));
        for (double d : {nan, inf, -inf, 1.7e308, -1.7e308, 5e-324})
            out.push_back(Message(a, ",d", F64(d)));
        for (uint32_t i : {0x7fffffffu, 0x80000000u, 0xffffffffu})
            out.push_back(Message(a, ",i", U32(i)));
        for (uint64_t h : {0x7fffffffffffffffull, 0x8000000000000000ull})
            out.push_back(Message(a, ",h", U64(h)));
        for (const char* s : {"", "nan", "inf", "-1e999", "1e999", "0x7fffffff", "\xff\xfe\xc0", "99999999999999999999"})
            out.push_back(Message(a, ",s", Str(s)));
        out.push_back(Message(a, ",s", Str(std::string(3000, 'x'))));
        out.push_back(Message(a, ",S", Str("sym")));
        out.push_back(Message(a, ",c", U32(0xffffffffu)));
        out.push_back(Message(a, ",b", U32(4) + Pad("\xff\x00\x01\x02")));
        out.push_back(Message(a, ",t", U64(~0ull)));
        out.push_back(Message(a, ",m", U32(0xffffffffu)));
        out.push_back(Message(a, ",r", U32(0xffffffffu)));
        for (const char* tags : {",T", ",F", ",N", ",I", ",", ",[]", ",[f]"})
            out.push_back(tags == std::string(",[f]") ? Message(a, tags, F32(float(nan))) : Message(a, tags));
        out.push_back(Message(a, ",fff", F32(float(nan)) + F32(float(inf)) + F32(1)));
        out.push_back(Bundle({Message(a, ",f", F32(float(nan))), Bundle({Message(a, ",d", F64(inf))})}));
        return out;
    }
}

TEST_F(HostileOscTest, ExtremeArgumentsOnEveryBoundAddress)
{
    double now = 10.0;
    const std::string before = ProjectText();
    for (const std::string& address : addresses_)
    {
        Deliver(ExtremeMessages(address), now += 0.02);
        // A sane value afterwards still works.
        Deliver({Message(address, ",f", F32(0.5f))}, now += 0.02);
    }
    Deliver({}, now + 10.0); // every fade and glide finishes
    EXPECT_NE(ProjectText(), before) << "the datagrams reached no control";
    CheckProjectStillWhole("extreme arguments");
}

TEST_F(HostileOscTest, SeededMutationsOnBoundAddresses)
{
    std::mt19937 random(4242);
    const std::vector<std::string> addresses(addresses_.begin(), addresses_.end());
    const std::string tags = "ifshdcbtTFNIrmS[],";
    double now = 10.0;
    for (int round = 0; round < 3000; ++round)
    {
        std::string d = Message(addresses[random() % addresses.size()], ",f", F32(float(random() % 3) - 1.0f));
        for (int e = 1 + int(random() % 3); e > 0; --e)
        {
            const size_t at = random() % d.size();
            switch (random() % 4)
            {
            case 0: d[at] = char(random()); break;
            case 1: d[at] = tags[random() % tags.size()]; break;
            case 2: d.insert(at & ~size_t(3), U32(uint32_t(random()))); break;
            default:
                if ((at & ~size_t(3)) + 4 <= d.size())
                    d.replace(at & ~size_t(3), 4, U32(uint32_t(random()) >> (random() % 32)));
                break;
            }
        }
        Deliver({d}, now += 0.01);
        if (round % 500 == 0)
            CheckFinite(Project::GetCurrent()->GetRoot(), "round " + std::to_string(round));
    }
    Deliver({}, now + 10.0);
    CheckProjectStillWhole("mutations");
}
