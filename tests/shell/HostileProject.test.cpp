// Project files are outside input. Every hostile file below goes through the
// real loader (file text, JSON reader, class registry with every class the
// application registers) and must end in one of two ways: a clear failure
// ("Load Failed") with the open project exactly as it was, or a loaded project
// whose widgets have finite bounds, that runs frames of the application
// (drawn on the null device) and that saves and loads again. Built with the
// sanitizer option, the same tables catch undefined arithmetic on file values.

#include "controls/Button.h"
#include "kit/Json.h"
#include "render/Projection.h"
#include "render/RenderContext.h"
#include "tests/controls/HeadlessProjectSupport.h"
#include "widgets/KeptWidget.h"
#include "widgets/Pasteboard.h"

#include <cmath>
#include <functional>
#include <random>

using namespace VantelTest;
using Xli::Value;

namespace
{
    // Placeholders that the file text turns into number tokens JSON values cannot hold.
    const char* const HugeToken = "\"@huge@\"";
    // The quotes belong to the placeholder. The writer puts a string in quotes, so replacing it
    // together with them leaves a bare token, where replacing only the inner text would leave an
    // ordinary string.
    const char* const NanToken = "\"@nan@\"";

    // The search goes on behind the inserted text, so a replacement that contains the pattern is
    // not expanded again. The pattern must not be empty: it would match at every position and the
    // loop would not end.
    std::string ReplaceAll(std::string text, const std::string& from, const std::string& to)
    {
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
        return text;
    }

    // The elements are 0 to count - 1, so NumberArray(3) is [0, 1, 2]. A count of zero gives an
    // empty array.
    Value NumberArray(int count)
    {
        Value a = Value::MakeArray();
        for (int i = 0; i < count; ++i)
            a.Append(Value(i));
        return a;
    }

    // Values of every kind, each put in turn into every slot of every node.
    std::vector<std::pair<std::string, std::function<Value()>>> HostileValues()
    {
        // Each entry is a maker and not a finished value, because copies of an object or array
        // Value refer to the same node and one shared between slots could be changed through
        // another. The numbers sit at type limits: 1e308 fits a double but not a float, and
        // 2147483648 is one above the largest 32-bit int. The two token entries are plain strings
        // until Text() writes them out; a file written with Json::Write alone would carry them as
        // strings.
        return {
            {"text", [] { return Value("not a value"); }},
            {"bool", [] { return Value(true); }},
            {"null", [] { return Value(); }},
            {"empty array", [] { return Value::MakeArray(); }},
            {"object",
             [] {
                 Value o = Value::MakeObject();
                 o.Set("a", Value(1));
                 return o;
             }},
            {"big array", [] { return NumberArray(3000); }},
            {"huge double", [] { return Value(1e308); }},
            {"huge negative", [] { return Value(-1e308); }},
            {"int32 overflow", [] { return Value(int64_t(2147483648LL)); }},
            {"int64 extreme", [] { return Value(int64_t(-9223372036854775807LL)); }},
            {"count", [] { return Value(1000000000); }},
            {"negative", [] { return Value(-1); }},
            {"overflowing token", [] { return Value("@huge@"); }},
            {"nan token", [] { return Value("@nan@"); }},
            {"non-UTF-8", [] { return Value(std::string_view("\xff\xfe\xc0\x80 \xed\xa0\x80")); }},
            {"largest int", [] { return Value(2147483647); }},
            {"huge float text", [] { return Value("-1e300"); }},
        };
    }

    // Every test starts from the text of a project that is known to load, edits a fresh parse or
    // copy of it, and judges the result with LoadHostile or CheckFinite. The text itself stays
    // unchanged, so one edit cannot leak into the next.
    class HostileProjectTest : public HeadlessProjectTest
    {
    protected:
        // A failed ASSERT in here keeps the test body from running, so the tests may rely on a
        // loaded baseline and a filled type list.
        void SetUp() override
        {
            HeadlessProjectTest::SetUp();
            // The application started headless, drawing its frames on the
            // null device, past the splash; every class it registers.
            DrawOnNullDevice();
            StartUp();
            app.frame.splashStart = -100.0;
            // The types are read from the registry, so a widget class that is registered later is
            // covered without a change here. The minimum count below stops the run when the
            // registry is empty or half filled, since the loops over the types would then pass
            // without testing much.
            for (const SerializableObjectFactory* factory : FactoryRegistry::Instance().GetWidgetFactories())
                widgetTypes_.push_back(factory->GetTypeId());
            ASSERT_GE(widgetTypes_.size(), 9u);

            // A project with one widget of every placeable class on page 1.
            StartNewProject();
            WorkSpace* page = Manager()->GetPage(0);
            float x = 0;
            for (int type : widgetTypes_)
            {
                Shared<Widget> widget = SharedCast<Widget>(CreateByTypeId(type));
                // A type that yields no widget stops the setup before its pointer is used.
                ASSERT_TRUE(widget) << type;
                widget->SetBounds(Rect(x, 0, x + 120, 120));
                widget->SetParent(page);
                page->AddChild(widget);
                // Widgets are 120 wide with a gap of 10: the first spans x from 0 to 120, the
                // second from 130 to 250.
                x += 130;
            }
            baseline_ = ProjectText();
            good_ = PathOf("good.plt");
            WriteText(good_, baseline_);
            // Loading the unedited text shows that the loader accepts it, so a later refusal comes
            // from the edit. It also makes this project the open one that a refused load has to
            // leave alone.
            ASSERT_TRUE(LoadProjectFile(good_, true));
        }

        // The widget nodes of page 1 inside a parsed project file.
        static Value PageOne(const Value& file) { return file["root"]["children"][0]["children"][0]; }

        // Loads the text as a file and checks the outcome; returns whether it loaded.
        bool LoadHostile(const std::string& name, const std::string& text)
        {
            // The state is recorded before the load, because a refusal can only be judged by
            // comparison. After a successful load the new project stays open, so in a table of
            // files the "before" of one case is whatever the previous case left behind.
            Project* before = Project::GetCurrent();
            const std::string beforeText = ProjectText();
            const size_t prompts = ui_.Prompts().size();
            const std::string path = PathOf("hostile.plt");
            WriteText(path, text);

            bool loaded = false;
            // The loader has to report a bad file through its return value. If it throws, the flag
            // stays false and the checks for a refusal still run and show what state was left.
            EXPECT_NO_THROW(loaded = LoadProjectFile(path, true)) << name;
            if (!loaded)
            {
                // Pointer and text are both compared: the same project object could have been
                // changed in place, and an equal text could come from a replacement object.
                EXPECT_EQ(Project::GetCurrent(), before) << name;
                EXPECT_EQ(ProjectText(), beforeText) << name << ": the open project changed";
                EXPECT_EQ(ui_.Prompts().size(), prompts + 1) << name << ": no clear failure";
                // The last prompt is read only if a new one was added. Without this guard a
                // missing prompt would read from an empty list, or judge the prompt of an earlier
                // case.
                if (ui_.Prompts().size() > prompts)
                {
                    EXPECT_EQ(ui_.Prompts().back().Title, "Load Failed") << name;
                }
                return false;
            }
            // An ASSERT that fails in CheckLoaded returns from that function only, so the result
            // here is still true and the remaining files of a table are still tried.
            CheckLoaded(name);
            return true;
        }

        // A loaded project: finite bounds everywhere, a frame's update runs,
        // and what it saves loads again.
        void CheckLoaded(const std::string& name)
        {
            RootWidget* root = Project::GetCurrent()->GetRoot();
            ASSERT_NE(root, nullptr) << name;
            // The bounds are checked before any update or frame has worked with them, so a failure
            // points at what the loader let in.
            CheckFinite(root, name, 0);
            // Everything runs twice because the second pass works on state that the first one
            // left.
            root->Update(1.0);
            root->Update(2.0);
            NextFrame();
            NextFrame();
            // A file name of its own keeps hostile.plt as it was given to the loader.
            const std::string saved = PathOf("resaved.plt");
            ASSERT_TRUE(SaveProjectFile(saved)) << name;
            Project* loaded = Project::GetCurrent();
            EXPECT_TRUE(LoadProjectFile(saved, true)) << name << ": its own save does not load";
            // A load that succeeds has to install a new project object. The old pointer is only
            // compared and not followed, as the project behind it may be gone by now.
            EXPECT_NE(Project::GetCurrent(), loaded) << name;
        }

        // Visits the widget first and then its children, with the caller starting at depth 0. A
        // failed ASSERT ends only the call it is in, so the siblings are still checked.
        void CheckFinite(Widget* w, const std::string& name, int depth)
        {
            // The limit turns a tree that contains itself into a test failure instead of endless
            // recursion. It leaves room for the deepest case here: nested(30) makes 31 containers,
            // which stand at depths 3 to 33 below root, manager and page.
            ASSERT_LT(depth, 64) << name;
            const Rect b = w->GetBounds();
            // One NaN or infinity among the four edges is enough to fail. The message gives 0 as
            // the outer type when the widget has no parent.
            ASSERT_TRUE(std::isfinite(b.x0) && std::isfinite(b.y0) && std::isfinite(b.x1) && std::isfinite(b.y1))
                << name << ": bounds of a widget of type " << w->GetTypeId() << " inside type "
                << (w->GetParent() ? w->GetParent()->GetTypeId() : 0);
            for (auto& child : w->GetChildren())
                CheckFinite(child.Get(), name, depth + 1);
        }

        // A page outside the project drawn as the scene draws its pages.
        static void DrawPage(WorkSpace& page)
        {
            // The commands are committed before returning, while the page they were drawn from
            // still exists; the caller's workspace goes away at the end of its attempt.
            glm::mat4 viewProj;
            GetProjection(viewProj, true);
            page.Draw(GetRenderContext(), viewProj);
            GetRenderContext().CommitRenderCommands();
        }

        // The swap has to come after writing, since the result is no longer something a Value can
        // hold. For example {"x":"@huge@"} becomes {"x":1e999}, a number beyond the range of a
        // double, and the other placeholder becomes a bare NaN, which JSON does not define.
        static std::string Text(const Value& file)
        {
            std::string text = Xli::Json::Write(file);
            text = ReplaceAll(text, HugeToken, "1e999");
            return ReplaceAll(text, NanToken, "NaN");
        }

        std::vector<int> widgetTypes_;
        // The project as saved at the end of the setup, with one widget of each registered class
        // on page 1 in the order of widgetTypes_.
        std::string baseline_;
        std::string good_;
    };
}

// Each slot of each widget class (every node key and every stored property)
// given a value of each wrong kind, read by a real workspace through the
// class registry: the widget loads and works, or the read throws.
TEST_F(HostileProjectTest, EveryWidgetSlotTakesEveryWrongKind)
{
    const auto values = HostileValues();
    const Value page = PageOne(Xli::Json::Parse(baseline_));
    const int count = page["children"].Count();
    // A class that got lost in the save would otherwise drop out of the loops below without
    // notice.
    ASSERT_EQ(count, int(widgetTypes_.size()));
    // Writing and parsing again makes an independent copy. A plain copy of the Value would share
    // its node with page, and removing the children from it would also remove those that the loop
    // below reads.
    Value emptyPage = Xli::Json::Parse(Xli::Json::Write(page));
    emptyPage.Remove("children");
    const std::string pageText = Xli::Json::Write(emptyPage);
    int loaded = 0, refused = 0;
    for (int w = 0; w < count; ++w)
    {
        const Value node = page["children"][w];
        const std::string nodeText = Xli::Json::Write(node);
        const std::string type = std::to_string(node["type"].ToInt());
        // The names are collected once from the intact node. "type" is left out because it selects
        // the class, and replacing it would no longer test the class named in the message.
        std::vector<std::string> slots, properties;
        for (const auto& entry : node.Entries())
            if (std::string(entry.first) != "type")
                slots.push_back(entry.first);
        for (const auto& entry : node["properties"].Entries())
            properties.push_back(entry.first);
        // Without stored properties the property half of this test would pass with nothing tried.
        ASSERT_FALSE(properties.empty()) << type;

        for (const auto& [kind, make] : values)
        {
            // One attempt puts a single changed widget on an otherwise empty page and reads that
            // page. Page and widget are parsed anew each time, so the slot under test is the only
            // difference from a valid node and a failure names exactly one slot and one kind.
            auto attempt = [&](const std::string& name, const std::function<void(Value&)>& mutate) {
                Value pageNode = Xli::Json::Parse(pageText);
                Value one = Xli::Json::Parse(nodeText);
                mutate(one);
                Value children = Value::MakeArray();
                children.Append(one);
                pageNode.Set("children", children);
                auto workspace = New<WorkSpace>();
                // A refusal may come from the JSON reader, as with a bare NaN, or from the
                // workspace; both count the same. Something thrown that is not a std::exception is
                // not caught here and fails the test.
                try
                {
                    // Through the file text, as a project file would bring it.
                    workspace->Deserialize(Xli::Json::Parse(Text(pageNode)));
                }
                catch (const std::exception&)
                {
                    ++refused;
                    return;
                }
                ++loaded;
                CheckFinite(workspace.Get(), name, 0);
                workspace->Update(1.0);
                workspace->Update(3.0);
                DrawPage(*workspace);
                // What it saves reads again.
                auto again = New<WorkSpace>();
                // Text() is not used here, because what the workspace writes has to be readable
                // JSON as it stands. The child count below catches a widget that was dropped by
                // the save or by the second read.
                EXPECT_NO_THROW(again->Deserialize(Xli::Json::Parse(Xli::Json::Write(workspace->Serialize())))) << name;
                EXPECT_EQ(again->GetChildCount(), workspace->GetChildCount()) << name;
            };
            // Indexing gives a handle to the inner object, so setting an entry on it changes the
            // node that is then written out.
            for (const std::string& p : properties)
                attempt("type " + type + " property " + p + " " + kind,
                        [&](Value& n) { n["properties"].Set(p, make()); });
            // These keys include "properties" itself, so the whole block is also replaced at once
            // by each kind.
            for (const std::string& slot : slots)
                attempt("type " + type + " key " + slot + " " + kind, [&](Value& n) { n.Set(slot, make()); });
        }
    }
    // Both outcomes have to occur. If everything were refused, the checks on loaded widgets would
    // never have run, and if nothing were, the values would not be hostile enough.
    EXPECT_GT(loaded, 0);
    EXPECT_GT(refused, 0);
}

// Every class's properties all given one wrong kind at once, through the
// project loader: a clear failure leaves the open project, a load saves and
// loads again.
TEST_F(HostileProjectTest, ProjectsOfWrongKindsLoadOrFailCleanly)
{
    const auto values = HostileValues();
    const int count = PageOne(Xli::Json::Parse(baseline_))["children"].Count();
    for (const auto& [kind, make] : values)
    {
        Value file = Xli::Json::Parse(baseline_);
        // This is a handle into the file and not a copy, so the properties set through it below
        // end up in the text that is loaded.
        Value widgets = PageOne(file)["children"];
        for (int w = 0; w < count; ++w)
        {
            Value props = widgets[w]["properties"];
            // The keys are copied first, so that the entries are not changed while they are being
            // walked.
            std::vector<std::string> keys;
            for (const auto& entry : props.Entries())
                keys.push_back(entry.first);
            for (const std::string& k : keys)
                props.Set(k, make());
        }
        // The return value is ignored on purpose: either ending is accepted, and LoadHostile
        // checks the one that occurs.
        LoadHostile("all properties " + kind, Text(file));
    }
}

// Files that are damaged as a whole or put classes where they may not stand.
TEST_F(HostileProjectTest, DamagedProjectFilesTable)
{
    // Changes a fresh parse of the baseline and writes it with Text(), so a case may use the
    // number placeholders and cannot affect another case.
    auto edit = [this](const std::function<void(Value&)>& change) {
        Value file = Xli::Json::Parse(baseline_);
        change(file);
        return Text(file);
    };
    // A minimal node without properties, children or order, with the bounds [0, 10, 20, 30].
    auto node = [](int type) {
        Value n = Value::MakeObject();
        n.Set("type", Value(type));
        Value b = Value::MakeArray();
        for (int i = 0; i < 4; ++i)
            b.Append(Value(i * 10));
        n.Set("bounds", b);
        n.Set("visible", Value(true));
        n.Set("enabled", Value(true));
        return n;
    };
    // Builds from the inside out, wrapping the current node in one more container each turn. A
    // depth of 0 gives a single container and 2 gives three, one inside the other.
    auto nested = [&](int depth) {
        Value inner = node(327);
        for (int i = 0; i < depth; ++i)
        {
            Value outer = node(327);
            Value list = Value::MakeArray();
            list.Append(inner);
            outer.Set("children", list);
            inner = outer;
        }
        return inner;
    };
    // The brackets are balanced, so only the depth is unusual. A reader that calls itself for each
    // bracket without a limit would run out of stack here.
    std::string deepArray(200000, '[');
    deepArray += std::string(200000, ']');
    std::string manyPages = "[";
    // The comma goes before every node but the first, which keeps the list valid JSON.
    for (int i = 0; i < 2000; ++i)
        manyPages += std::string(i ? "," : "") + Xli::Json::Write(node(300));
    manyPages += "]";

    struct Case
    {
        std::string name;
        std::string text;
    };
    // Each entry is a complete file text without an expected result, since loading and refusing
    // are both allowed. The first ones are written by hand because a parsed Value could not
    // represent most of them.
    const std::vector<Case> cases = {
        {"empty file", ""},
        {"not JSON", "{\"type\": -1, "},
        {"an array", "[1, 2, 3]"},
        {"a number", "42"},
        {"non-UTF-8 bytes", "\xff\xfe{\x80\xc0}"},
        {"deep array", deepArray},
        {"root missing", edit([](Value& f) { f.Remove("root"); })},
        {"root a number", edit([](Value& f) { f.Set("root", Value(3)); })},
        {"palette an object", edit([](Value& f) { f.Set("palette", Value::MakeObject()); })},
        {"palette of texts", edit([](Value& f) {
             Value a = Value::MakeArray();
             a.Append(Value("x"));
             f.Set("palette", a);
         })},
        {"palette huge", edit([](Value& f) { f.Set("palette", NumberArray(200000)); })},
        {"rootBounds NaN", edit([](Value& f) {
             Value a = Value::MakeArray();
             for (int i = 0; i < 4; ++i)
                 a.Append(Value("@nan@"));
             f.Set("rootBounds", a);
         })},
        {"rootBounds overflowing", edit([](Value& f) {
             Value a = Value::MakeArray();
             for (int i = 0; i < 4; ++i)
                 a.Append(Value("@huge@"));
             f.Set("rootBounds", a);
         })},
        {"rootBounds huge", edit([](Value& f) {
             // The values alternate as -1e308, 1e308, -1e308, 1e308. They are finite doubles, so
             // the JSON is valid, but they lie far beyond the largest float of about 3.4e38.
             Value a = Value::MakeArray();
             for (int i = 0; i < 4; ++i)
                 a.Append(Value(i % 2 ? 1e308 : -1e308));
             f.Set("rootBounds", a);
         })},
        {"ports out of range", edit([](Value& f) {
             // Port numbers run from 0 to 65535. The first value is above that and also above the
             // range of a 32-bit int, the second is below zero, and the address is not valid
             // UTF-8.
             f.Set("project_specific_osc", Value(true));
             f.Set("osc_sendto_port", Value(int64_t(99999999999LL)));
             f.Set("osc_recv_port", Value(-5));
             f.Set("osc_address", Value(std::string_view("\xff\xfe")));
         })},
        {"shared textures not Base64", edit([](Value& f) {
             // Neither character of this text belongs to the Base64 alphabet.
             Value o = Value::MakeObject();
             o.Set("k|/x.png", Value("!!!***"));
             f.Set("sharedTextures", o);
         })},
        {"shared shaders of arrays", edit([](Value& f) {
             Value o = Value::MakeObject();
             o.Set("k|/x.glsl", NumberArray(3));
             f.Set("sharedShaders", o);
         })},
        {"manager replaced by a widget", edit([&](Value& f) {
             Value c = Value::MakeArray();
             c.Append(node(320));
             f["root"].Set("children", c);
         })},
        {"second manager", edit([&](Value& f) { f["root"]["children"].Append(f["root"]["children"][0]); })},
        {"no pages", edit([](Value& f) { f["root"]["children"][0].Set("children", Value::MakeArray()); })},
        {"two thousand pages",
         edit([&](Value& f) { f["root"]["children"][0].Set("children", Xli::Json::Parse(manyPages)); })},
        {"widget as a page", edit([&](Value& f) { f["root"]["children"][0]["children"].Insert(0, node(321)); })},
        {"project, manager, palette and transitions on a page", edit([&](Value& f) {
             for (int t : {1, 2, 3, 300, 400, 401, 402, 500, 527, -1})
                 PageOne(f)["children"].Append(node(t));
         })},
        {"unknown ids on a page", edit([&](Value& f) {
             // 999 is also one of the ids that KeptWidget::Keeps turns down at the end of this
             // file.
             for (int t : {0, 4, 999, -7, 2147483647})
                 PageOne(f)["children"].Append(node(t));
         })},
        {"page inside a container", edit([&](Value& f) {
             Value c = node(327);
             Value l = Value::MakeArray();
             l.Append(node(300));
             l.Append(node(3));
             c.Set("children", l);
             PageOne(f)["children"].Append(c);
         })},
        {"containers nested deeply", edit([&](Value& f) { PageOne(f)["children"].Append(nested(30)); })},
        {"largest order, then none", edit([&](Value& f) {
             // Giving the second widget the highest order plus one would overflow an int, as the
             // first already holds the largest.
             Value n = node(324);
             n.Set("uiOrder", Value(2147483647));
             PageOne(f)["children"].Append(n);
             PageOne(f)["children"].Append(node(324));
         })},
        {"ten thousand widgets", edit([&](Value& f) {
             for (int i = 0; i < 10000; ++i)
                 PageOne(f)["children"].Append(node(324));
         })},
    };
    for (const Case& c : cases)
        LoadHostile(c.name, c.text);
}

// A seeded mutation loop over the loader: bytes of the file text, then nodes
// of the parsed file swapped, dropped or given hostile values.
TEST_F(HostileProjectTest, SeededMutationsOfAProjectFile)
{
    // The numbers drawn from a fixed seed are laid down by the C++ standard, so a failing round
    // can be run again. Both loops share this generator: one more draw anywhere shifts all the
    // rounds after it.
    std::mt19937 random(20260101);
    const auto values = HostileValues();
    // Mostly characters that mean something to a JSON reader: brackets, separators, number parts
    // and the first letters of true, false and null. The last byte cannot occur in UTF-8.
    const std::string punctuation = "{}[],:\"\\0123456789.eE+-tfn \xff";
    for (int round = 0; round < 150; ++round)
    {
        std::string text = baseline_;
        for (int e = 1 + int(random() % 3); e > 0; --e)
        {
            // The remainder needs a text that is not empty. A round makes at most three edits that
            // erase up to 16 bytes each, so no more than 48 bytes go, far less than the baseline
            // holds.
            const size_t at = random() % text.size();
            switch (random() % 3)
            {
            case 0: text[at] = punctuation[random() % punctuation.size()]; break;
            case 1: text.erase(at, 1 + random() % 16); break;
            default: text.insert(at, text.substr(random() % text.size(), 1 + random() % 64)); break;
            }
        }
        LoadHostile("byte round " + std::to_string(round), text);
    }
    // Structural mutations: walk to a random node and change one of its entries.
    for (int round = 0; round < 60; ++round)
    {
        Value file = Xli::Json::Parse(baseline_);
        for (int e = 1 + int(random() % 3); e > 0; --e)
        {
            // A handle into the file, so the change made at the end of the walk reaches the text
            // that is loaded.
            Value at = file;
            for (int depth = 0; depth < 12; ++depth)
            {
                // Only objects and arrays are collected, so the walk ends on a node that has
                // entries of its own. Single values are reached as an entry of that node.
                std::vector<Value> inner;
                if (at.IsObject())
                    for (const auto& entry : at.Entries())
                        if (entry.second.IsObject() || entry.second.IsArray())
                            inner.push_back(entry.second);
                if (at.IsArray())
                    for (const Value& item : at.Items())
                        if (item.IsObject() || item.IsArray())
                            inner.push_back(item);
                // An empty list has to end the walk, because the pick below divides by its size.
                // Otherwise the walk stops here one time in four, which spreads the changes over
                // all levels of the tree.
                if (inner.empty() || random() % 4 == 0)
                    break;
                at = inner[random() % inner.size()];
            }
            if (at.IsObject() && at.Count() > 0)
            {
                // One time in four the entry is dropped, otherwise it gets a hostile value. The
                // key can be "type", so a node may also lose its class.
                const std::string key = at.GetKey(int(random() % at.Count()));
                if (random() % 4 == 0)
                    at.Remove(key);
                else
                    at.Set(key, values[random() % values.size()].second());
            }
            else if (at.IsArray() && at.Count() > 0)
            {
                // Removes one element or appends it a second time, which can repeat a page or a
                // widget. An empty object or array is left as it is, so a round may also load the
                // file unchanged.
                const int i = int(random() % at.Count());
                if (random() % 2)
                    at.RemoveAt(i);
                else
                    at.Append(at[i]);
            }
        }
        LoadHostile("node round " + std::to_string(round), Text(file));
    }
}

// Nodes of widget types this build cannot make (a newer file's 332, 333 and
// 399) stay where they stood and are written back as read: through open and
// save, inside a container, and through a paste of a copy that holds them.
TEST_F(HostileProjectTest, UnknownWidgetNodesAreKeptAsRead)
{
    // The extra text goes last, before the closing brace, and so must not end in a comma. For 333
    // it names "bounds" a second time; the checks compare with the node as the reader delivered
    // it, whichever of the two it took.
    auto unknown = [](int type, const char* extra) {
        return Xli::Json::Parse("{\"type\": " + std::to_string(type) +
                                ", \"bounds\": [10, 20, 110, 120], \"visible\": true, \"enabled\": true, "
                                "\"properties\": {\"-16777216\": \"{5a1e0000-0000-4000-8000-00000000" +
                                std::to_string(type) + "}\", \"99999\": [1, \"x\"]}, " + extra + "}");
    };
    // Three shapes that a known widget would not have: an unknown key with nested data and a child
    // of an unknown type, an empty child list, and bounds that are not an array.
    const std::vector<Value> kept = {
        unknown(399, "\"future\": {\"nested\": [1, 2, {\"deep\": null}]}, \"children\": [{\"type\": 398}]"),
        unknown(332, "\"children\": []"),
        unknown(333, "\"shader\": \"void main() {}\", \"bounds\": \"not bounds\""),
    };
    auto texts = [](const Value& list) {
        std::vector<std::string> out;
        for (const Value& n : list.Items())
            out.push_back(Xli::Json::Write(n));
        return out;
    };
    // Nodes are compared as written text, so a changed number, a lost key or another key order
    // counts as a difference. The position in the list does not matter.
    auto contains = [&](const Value& list, const Value& node) {
        const auto all = texts(list);
        return std::find(all.begin(), all.end(), Xli::Json::Write(node)) != all.end();
    };

    Value file = Xli::Json::Parse(baseline_);
    Value container = Xli::Json::Parse("{\"type\": 327, \"bounds\": [0, 300, 400, 700], \"visible\": true, "
                                       "\"enabled\": true, \"children\": []}");
    // The same node also goes directly onto the page, so finding it there says nothing about the
    // container, which gets its own check below.
    container["children"].Append(kept[0]);
    for (const Value& n : kept)
        PageOne(file)["children"].Append(n);
    PageOne(file)["children"].Append(container);
    const std::string path = PathOf("newer.plt");
    WriteText(path, Xli::Json::Write(file));

    ASSERT_TRUE(LoadProjectFile(path, true));
    // The save overwrites the file that was loaded, so the text read back is what the application
    // wrote.
    ASSERT_TRUE(SaveProjectFile(path));
    const Value saved = Xli::Json::Parse(ReadText(path));
    for (const Value& n : kept)
        EXPECT_TRUE(contains(PageOne(saved)["children"], n)) << Xli::Json::Write(n);
    // Starts as false so that a container that vanished or lost its child fails. The child count
    // tells it from a container of the baseline, which has none.
    bool inContainer = false;
    for (const Value& n : PageOne(saved)["children"].Items())
        if (n["type"].ToInt() == 327 && n["children"].Count() == 1)
            inContainer = contains(n["children"], kept[0]);
    EXPECT_TRUE(inContainer);

    // Pasted onto page 2 from the pasteboard, as another instance copied them.
    Value copy = Value::MakeObject();
    copy.Set("copyGUID", Value("{c0000000-0000-4000-8000-000000000001}"));
    copy.Set("workspaceGUID", Value("{c0000000-0000-4000-8000-000000000002}"));
    copy.Set("process", Value(1));
    Value children = Value::MakeArray();
    for (const Value& n : kept)
        children.Append(n);
    copy.Set("children", children);
    WriteWidgetsToPasteboard(Xli::Json::Write(copy));
    WorkSpace* page2 = Manager()->GetPage(1);
    page2->Paste();
    // The second page is empty before the paste, so the count is exactly the number of nodes
    // pasted.
    EXPECT_EQ(page2->GetChildCount(), int(kept.size()));
    ASSERT_TRUE(SaveProjectFile(path));
    // The same path as in PageOne, except that it takes the second page.
    const Value pasted = Xli::Json::Parse(ReadText(path))["root"]["children"][0]["children"][1]["children"];
    for (const Value& n : kept)
        EXPECT_TRUE(contains(pasted, n)) << Xli::Json::Write(n);

    // Types outside the widget range, or with a class of their own, are not kept.
    EXPECT_FALSE(KeptWidget::Keeps(999));
    EXPECT_FALSE(KeptWidget::Keeps(TypeId::Button));
    EXPECT_FALSE(KeptWidget::Keeps(TypeId::SimpleTransition));
}
