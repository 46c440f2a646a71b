// Widget nodes from files and other processes are outside input: loading them
// must end in a loaded tree or a kit exception, never a crash, and never make
// a class that may not stand where the node was found.

#include "tests/widgets/WidgetSupport.h"

#include "core/Palette.h"
#include "editor/ClassTable.h"
#include "kit/Exception.h"
#include "kit/Json.h"

#include <gtest/gtest.h>

using namespace VantelTest;
using Xli::Value;

namespace
{
    // Global so that Sentinel's constructor can reach it. The test sets it to 0 before each case
    // and expects 0 afterwards.
    int sideEffects = 0;

    // Stands in for classes whose construction has effects (a project makes
    // itself current, a manager takes over the single instance).
    struct Sentinel : Widget
    {
        Sentinel() { ++sideEffects; }
        int GetTypeId() const override { return TypeId::Project; }
    };

    // A fragment without braces; callers add the type and the braces around it.
    const std::string Ok = R"("bounds": [0, 0, 10, 10], "visible": true, "enabled": true)";

    // Pastes the children text in unchanged, so a case can pass elements that are not nodes at
    // all.
    std::string Page(const std::string& children)
    {
        return "{\"type\": 320, " + Ok + ", \"children\": [" + children + "]}";
    }

    // Depth counts the wraps, so Nested(0) is a single node. Page(Nested(7)) has nine objects and
    // eight arrays inside one another, 17 levels of JSON; Page(Nested(40)) has 83.
    std::string Nested(int depth)
    {
        std::string node = "{\"type\": 320, " + Ok + "}";
        for (int i = 0; i < depth; ++i)
            node = "{\"type\": 320, " + Ok + ", \"children\": [" + node + "]}";
        return node;
    }

    std::string Many(const std::string& element, int count)
    {
        std::string out;
        // Room for each copy plus one comma, so 100000 copies are joined without the string
        // growing again and again.
        out.reserve(element.size() * count + count);
        for (int i = 0; i < count; ++i)
            out += (i ? "," : "") + element;
        return out;
    }
}

TEST(HostileNodes, LoadWithoutCrashOrForbiddenClasses)
{
    RootFixture fixture;
    RegisterProbe();
    RegisterClasses();
    // Registered after RegisterClasses, so that building a node with either id would run
    // Sentinel's constructor and be counted.
    RegisterClass<Sentinel>(TypeId::Project);
    RegisterClass<Sentinel>(TypeId::WorkSpaceManager);

    // Placed after many of the bad nodes, to show that loading goes on past a skipped sibling.
    const std::string good = "{\"type\": 320, " + Ok + "}";
    struct Case
    {
        const char* name;
        std::string text;
        // Counts direct children only, so a deeply nested page still expects 1.
        int children; // expected children after loading; -1: the load throws
    };
    // A child that is no object, or whose type may not be made here, is skipped, and the good
    // sibling leaves a count of 1. A missing or text type, or a malformed field in a type 320
    // node, makes the whole load throw instead. The children with type 999 and no bounds show that
    // an unknown type is skipped without needing its other fields.
    const std::vector<Case> cases = {
        {"plain", Page(good), 1},
        {"unknown type", Page("{\"type\": 999, " + Ok + "}," + good), 1},
        {"legacy type 4", Page("{\"type\": 4, " + Ok + "}," + good), 1},
        {"project node", Page("{\"type\": 1, " + Ok + "}," + good), 1},
        {"manager node", Page("{\"type\": 3, " + Ok + "}," + good), 1},
        {"palette node", Page("{\"type\": 2, " + Ok + "}," + good), 1},
        {"type as bool", Page("{\"type\": true, " + Ok + "}," + good), 1},
        {"non-object children", Page("1, \"x\", [], null," + good), 1},
        {"children not an array", "{\"type\": 320, " + Ok + ", \"children\": {\"a\": 1}}", -1},
        {"missing type", Page("{" + Ok + "}"), -1},
        {"text type", Page("{\"type\": \"abc\", " + Ok + "}"), -1},
        {"missing bounds", Page(R"({"type": 320, "visible": true, "enabled": true})"), -1},
        {"short bounds", Page(R"({"type": 320, "bounds": [1, 2], "visible": true, "enabled": true})"), -1},
        {"bounds as text", Page(R"({"type": 320, "bounds": "0 0 1 1", "visible": true, "enabled": true})"), -1},
        {"bounds of arrays", Page(R"({"type": 320, "bounds": [[], {}, 1, 1], "visible": true, "enabled": true})"), -1},
        {"visible as array", Page(R"({"type": 320, "bounds": [0, 0, 1, 1], "visible": [], "enabled": true})"), -1},
        {"properties as array", Page("{\"type\": 320, \"properties\": [1], " + Ok + "}"), -1},
        {"huge coordinates",
         Page(R"({"type": 320, "bounds": [1e300, -1e300, 1e38, 5], "visible": true, "enabled": true})"), 1},
        {"huge uiOrder", Page("{\"type\": 320, " + Ok + ", \"uiOrder\": 99999999999}," + good), 2},
        {"long bounds",
         Page("{\"type\": 320, \"bounds\": [" + Many("1", 100000) + "], \"visible\": true, \"enabled\": true}"), 1},
        {"many unknown children", Page(Many("{\"type\": 999}", 100000) + "," + good), 1},
        {"many children", Page(Many(good, 5000)), 5000},
        {"deepest nesting the reader allows", Page(Nested(7)), 1},
        {"nesting beyond the reader's limit", Page(Nested(40)), -1},
    };
    for (const Case& c : cases)
    {
        sideEffects = 0;
        // Made outside the try, so its children can still be checked after a load that threw
        // halfway.
        auto page = New<Probe>();
        try
        {
            // Parsing and loading share the try, so a throw from either one counts as the -1
            // result.
            page->Deserialize(Xli::Json::Parse(c.text));
            // A child count cannot be -1, so a case that should throw but loads fails here.
            EXPECT_EQ(page->GetChildCount(), c.children) << c.name;
        }
        catch (const Xli::Exception& e)
        {
            // Only kit exceptions are caught; one of another type leaves the test body and fails
            // the test.
            EXPECT_EQ(c.children, -1) << c.name << ": " << e.what();
        }
        EXPECT_EQ(sideEffects, 0) << c.name << ": a forbidden class was constructed";
        for (auto& child : page->GetChildren())
        {
            // A float cannot hold 1e300, so the huge coordinates must have been brought into range
            // and not turned into infinity.
            Rect b = child->GetBounds();
            EXPECT_TRUE(std::isfinite(b.x0) && std::isfinite(b.y0) && std::isfinite(b.x1) && std::isfinite(b.y1))
                << c.name;
        }
    }
}
