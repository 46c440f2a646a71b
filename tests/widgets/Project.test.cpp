// The project file: new, save, load, the endpoint values of a file, failed
// loads that leave the open project alone, and failed saves that leave the
// file on disk alone.

#include "tests/widgets/ProjectSupport.h"
#include "tests/widgets/WidgetSupport.h"
#include "core/RecentDocuments.h"
#include "kit/Base64.h"
#include "kit/Bitmap.h"
#include "render/SharedAssets.h"

#include <sys/resource.h>

#include <csignal>

using namespace VantelTest;

namespace
{
    // Adds a probe widget to page `page` of the current project.
    Probe* AddProbe(WorkSpaceManager* manager, int page, float x, float y)
    {
        // The page keeps the probe alive once the local handle is gone, so the returned pointer is
        // good just as long as the page's tree is.
        WorkSpace* ws = manager->GetPage(page);
        auto probe = New<Probe>(x, y, 100.0f, 60.0f);
        probe->SetParent(ws);
        ws->AddChild(probe);
        // A change of a stored value is what marks the project as unsaved.
        probe->SetProperty(Property::Name, Xli::Value("NEW"), ChangeSource::Local);
        // The text differs from the "NEW" written before, so this is a real change by the user and
        // leaves the unsaved flag set. Tests that need a clean project must save or clear the flag
        // afterwards.
        probe->SetProperty(Property::Name, Xli::Value("PROBE"), ChangeSource::User);
        return probe.Get();
    }

    // Limits the size of any file this process writes, for one scope.
    class FileSizeLimit
    {
    public:
        // Lowers the limit for the whole process, not for one file, so the object should live no
        // longer than the save under test.
        explicit FileSizeLimit(rlim_t bytes)
        {
            getrlimit(RLIMIT_FSIZE, &saved_);
            // By default SIGXFSZ ends the process. Once ignored, a write past the limit fails with
            // an error that the save can report, so this has to come before the limit is lowered.
            previous_ = std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit = saved_;
            // Just the soft limit changes. The hard limit stays as it was, because an ordinary
            // process could not raise it again in the destructor.
            limit.rlim_cur = bytes;
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        ~FileSizeLimit()
        {
            // The limit is lifted before the old signal handling returns, so there is no moment at
            // which an oversized write could end the process.
            setrlimit(RLIMIT_FSIZE, &saved_);
            std::signal(SIGXFSZ, previous_);
        }

    private:
        rlimit saved_{};
        void (*previous_)(int) = nullptr;
    };
}

TEST_F(ProjectTest, NewProjectHasThirtyTwoPagesAndTheLayoutSize)
{
    StartNewProject();
    Project* project = Project::GetCurrent();
    EXPECT_EQ(GetRootWidget(), project->GetRoot());
    ASSERT_NE(Manager(), nullptr);
    EXPECT_EQ(Manager()->GetPages().size(), 32u);
    EXPECT_NE(Manager()->GetOverlay(), nullptr);
    EXPECT_EQ(project->GetRoot()->GetSize(), glm::vec2(1920.0f, 1035.0f));
    EXPECT_EQ(project->GetRootBounds(), Rect(0, 0, 1920, 1035));
    // The global palette has to be the very object the project owns, not an equal copy.
    EXPECT_EQ(Palette::GetGlobal(), project->GetPalette());
    EXPECT_FALSE(UserConfig::Instance()->unsaved);
    EXPECT_TRUE(UserConfig::Instance()->project_filename.empty());
    // The root node and the project say "type": -1.
    Xli::Value node = project->Serialize();
    EXPECT_EQ(node["type"].ToInt(), -1);
    EXPECT_EQ(node["root"]["type"].ToInt(), -1);
    EXPECT_EQ(node["fileVersion"].ToInt(), 1);
    // The version is spelled out here, so this text has to change together with the one written to
    // project files.
    EXPECT_EQ(node["appVersion"].ToString(), "1.7.3");
}

// Comparing the whole text after the reload catches any stored value that is lost or altered on
// the way, including those the single checks do not name.
TEST_F(ProjectTest, SavedProjectLoadsBackToTheSameText)
{
    RegisterProbe();
    StartNewProject();
    AddProbe(Manager(), 0, 10, 20);
    AddProbe(Manager(), 5, 300, 400);
    // One endpoint in the middle gets its own values, which shows that they come back to the same
    // index.
    Project::GetCurrent()->GetEndpoint(2).projectSpecific = true;
    Project::GetCurrent()->GetEndpoint(2).address = "127.0.0.1";
    Project::GetCurrent()->GetRoot()->SetGridSize(8);
    EXPECT_TRUE(UserConfig::Instance()->unsaved);

    const std::string path = PathOf("show.plt");
    ASSERT_TRUE(SaveProjectFile(path));
    EXPECT_FALSE(UserConfig::Instance()->unsaved);
    EXPECT_EQ(UserConfig::Instance()->project_filename, path);
    // Read before the load, so the later comparison uses what the save produced.
    const std::string saved = ReadText(path);

    ASSERT_TRUE(LoadProjectFile(path, true));
    EXPECT_TRUE(ui_.Prompts().empty());
    EXPECT_FALSE(UserConfig::Instance()->unsaved);
    EXPECT_EQ(Manager()->GetPage(0)->GetChildCount(), 1);
    EXPECT_EQ(Manager()->GetPage(5)->GetChildCount(), 1);
    EXPECT_EQ(Project::GetCurrent()->GetRoot()->GetGridSize(), 8);
    EXPECT_TRUE(Project::GetCurrent()->GetEndpoint(2).projectSpecific);
    EXPECT_EQ(ProjectText(), saved);
    // Saving and then loading the same path leaves one entry in the list, not two.
    ASSERT_EQ(GetRecentDocuments().size(), 1u);
    EXPECT_EQ(GetRecentDocuments()[0], path);
}

TEST_F(ProjectTest, EndpointValuesOfAFile)
{
    struct Case
    {
        const char* name;
        // Raw JSON members that are pasted into the file text. Endpoint A uses the bare key names,
        // the others add a suffix such as "__B".
        const char* keys; // endpoint keys of the file
        // Indexed like the endpoints: A is 0, B is 1, C is 2.
        bool specific[5];
        const char* addressA;
        int sendA, listenA;
    };
    // An absent key leaves the default, such as port 7001, but a port out of range becomes 0 and
    // the endpoint stays project specific. A value of the wrong kind is treated differently: the
    // address 5 resets A to its defaults and drops its mark, while C in the same file is still
    // read.
    const Case cases[] = {
        {"A only, no suffixed keys",
         R"("project_specific_osc": true)",
         {true, false, false, false, false},
         "127.0.0.1",
         7001,
         7000},
        {"A with values",
         R"("project_specific_osc": true, "osc_address": "10.1.2.3", "osc_sendto_port": 9100,
            "osc_recv_port": 9101, "osc_send_bundles": 1, "project_specific_osc__B": true)",
         {true, true, false, false, false},
         "10.1.2.3",
         9100,
         9101},
        {"ports out of range are refused",
         R"("project_specific_osc": true, "osc_sendto_port": 70000,
            "osc_recv_port": -1)",
         {true, false, false, false, false},
         "127.0.0.1",
         0,
         0},
        {"a broken value clears only that endpoint",
         R"("project_specific_osc": true, "osc_address": 5,
            "project_specific_osc__C": true)",
         {false, false, true, false, false},
         "127.0.0.1",
         7001,
         7000},
        {"no keys at all", "", {false, false, false, false, false}, "127.0.0.1", 7001, 7000},
    };
    StartNewProject();
    Xli::Value base = Project::GetCurrent()->Serialize();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Only the endpoint keys of the case, and no shared assets.
        std::string text = "{";
        for (const char* key : {"palette", "root"})
            text += std::string("\"") + key + "\": " + Xli::Json::Write(base[key]) + ",";
        // The closing "type" member lets each earlier piece end in a comma. With empty keys the
        // extra comma is left out, so the text runs from the root straight to "type" and stays
        // valid JSON.
        text += std::string(c.keys) + (c.keys[0] ? "," : "") + "\"type\": -1}";
        ASSERT_TRUE(LoadProjectJson(Xli::Json::Parse(text), PathOf("e.plt")));
        // Fetched again in each round, because the load has replaced the project.
        const Project* p = Project::GetCurrent();
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(p->GetEndpoint(i).projectSpecific, c.specific[i]) << "endpoint " << i;
        EXPECT_EQ(p->GetEndpoint(0).address, c.addressA);
        EXPECT_EQ(p->GetEndpoint(0).sendPort, c.sendA);
        EXPECT_EQ(p->GetEndpoint(0).listenPort, c.listenA);
        // An endpoint that is not project specific takes the user's settings.
        UserConfig::Instance()->network_port[4] = 4321;
        // No row marks endpoint 4 as the project's own. The port was set after the load, so the
        // settings must be looked up when asked for, not copied at load time.
        EXPECT_EQ(p->GetOscSettings(4).sendPort, 4321);
        // The text built here has no "fileVersion" key, which reads as 0.
        EXPECT_EQ(p->GetFileVersion(), 0);
    }
    EXPECT_TRUE(ui_.Prompts().empty());
}

TEST_F(ProjectTest, MissingRootBoundsBecomeTheRootsBounds)
{
    StartNewProject();
    Xli::Value node = Project::GetCurrent()->Serialize();
    node.Remove("rootBounds");
    // These bounds differ from the layout size on purpose: the checks can then tell the size taken
    // from the file, 800 by 600, from the size the live root is given.
    node["root"].Set("bounds", Xli::Json::Parse("[0, 0, 800, 600]"));
    ASSERT_TRUE(LoadProjectJson(node, ""));
    EXPECT_EQ(Project::GetCurrent()->GetRootBounds(), Rect(0, 0, 800, 600));
    // The root then takes the layout size, and the pages follow it.
    EXPECT_EQ(Project::GetCurrent()->GetRoot()->GetSize(), glm::vec2(1920.0f, 1035.0f));
    EXPECT_EQ(Manager()->GetPage(3)->GetSize(), glm::vec2(1920.0f, 1035.0f));
}

TEST_F(ProjectTest, AFileThatFailsToLoadLeavesTheOpenProjectAsItWas)
{
    RegisterProbe();
    StartNewProject();
    AddProbe(Manager(), 0, 10, 20);
    const std::string good = PathOf("good.plt");
    ASSERT_TRUE(SaveProjectFile(good));
    // The save has just cleared the unsaved flag. This sets it again, so the loop can show that a
    // failed load does not clear it, and the open project now differs from the file on disk.
    AddProbe(Manager(), 1, 50, 50); // an unsaved change
    const std::string fullText = ReadText(good);

    struct Case
    {
        const char* name;
        std::string text;
    };
    // The rows break at different depths: text cut in half or empty, valid JSON that is no
    // project, a missing or wrong part, and finally a root with proper bounds but a nested node
    // whose bounds are a text.
    const Case cases[] = {
        {"truncated", fullText.substr(0, fullText.size() / 2)},
        {"empty", ""},
        {"not a project", "[1, 2, 3]"},
        {"nested too deep", std::string(200, '[') + std::string(200, ']')},
        {"palette of the wrong kind", R"({"palette": "red", "root": {"bounds": [0,0,1,1]}})"},
        {"no root", R"({"palette": []})"},
        {"root without bounds", R"({"palette": [], "root": {"type": -1, "properties": {}}})"},
        {"pages that are not pages",
         R"({"palette": [], "root": {"bounds": [0,0,1,1], "visible": true, "enabled": true,
             "children": [{"type": 3, "bounds": [0,0,1,1], "children": [{"type": 300, "bounds": "x"}]}]}})"},
    };

    // The addresses are kept to check identity. Rebuilding an equal project after the failure
    // would not pass, since other code may hold pointers into the open one.
    Project* before = Project::GetCurrent();
    RootWidget* root = before->GetRoot();
    Palette* palette = before->GetPalette();
    const std::string text = ProjectText();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string path = PathOf("bad.plt");
        WriteText(path, c.text);
        ASSERT_FALSE(LoadProjectFile(path, true));
        ASSERT_EQ(ui_.Prompts().size(), 1u);
        EXPECT_EQ(ui_.Prompts()[0].Title, "Load Failed");
        EXPECT_EQ(ui_.Prompts()[0].Text, "Failed to Load Project File:\n" + path);
        // A fresh script drops the recorded prompt, so the count of one holds for the next row
        // too.
        ui_ = ScriptedPlatformUi();

        EXPECT_EQ(Project::GetCurrent(), before);
        EXPECT_EQ(GetRootWidget(), root);
        EXPECT_EQ(Palette::GetGlobal(), palette);
        // The manager instance is shared state. It must still be the open project's manager after
        // the failed load, just like the root and the palette above.
        EXPECT_EQ(WorkSpaceManager::Instance(), Manager());
        EXPECT_TRUE(UserConfig::Instance()->unsaved);
        EXPECT_EQ(UserConfig::Instance()->project_filename, good);
        EXPECT_EQ(ProjectText(), text);
    }
}

TEST_F(ProjectTest, NodesOfClassesThatMayNotStandThereAreSkipped)
{
    StartNewProject();
    Project* project = Project::GetCurrent();
    Xli::Value node = project->Serialize();
    // A project, a palette and a transition where the manager and pages go.
    Xli::Value children = node["root"]["children"];
    // The numbers follow the order in the comment above: 1 is a project, 2 a palette and 400 a
    // transition.
    for (int type : {1, 2, 400})
        children.Append(Xli::Json::Parse("{\"type\": " + std::to_string(type) + ", \"bounds\": [0,0,1,1]}"));
    // A node of the wrong class does not fail the load. It is left out and the rest of the file is
    // used.
    ASSERT_TRUE(LoadProjectJson(node, PathOf("odd.plt")));
    EXPECT_NE(Project::GetCurrent(), project);
    // Neither the stray project nor the stray palette may take over the global root or palette.
    EXPECT_EQ(GetRootWidget(), Project::GetCurrent()->GetRoot());
    EXPECT_EQ(Palette::GetGlobal(), Project::GetCurrent()->GetPalette());
    EXPECT_EQ(Manager()->GetPages().size(), 32u);
}

TEST_F(ProjectTest, AMissingFileReportsOnlyWhenAsked)
{
    StartNewProject();
    Project* before = Project::GetCurrent();
    // The second argument decides whether a failure is shown to the user. The result is false
    // either way.
    EXPECT_FALSE(LoadProjectFile(PathOf("none.plt"), false));
    EXPECT_TRUE(ui_.Prompts().empty());
    EXPECT_FALSE(LoadProjectFile(PathOf("none.plt"), true));
    ASSERT_EQ(ui_.Prompts().size(), 1u);
    EXPECT_EQ(ui_.Prompts()[0].Title, "Load Failed");
    EXPECT_EQ(Project::GetCurrent(), before);
}

TEST_F(ProjectTest, FailedLoadWithoutAnyProjectLeavesANewOne)
{
    ASSERT_EQ(Project::GetCurrent(), nullptr);
    // An empty object has neither palette nor root, so the load fails. The result is still false
    // although a new project is put in place, so a caller cannot read false as "there is no
    // project".
    EXPECT_FALSE(LoadProjectJson(Xli::Json::Parse("{}"), "x.plt"));
    ASSERT_NE(Project::GetCurrent(), nullptr);
    EXPECT_EQ(Manager()->GetPages().size(), 32u);
}

TEST_F(ProjectTest, AFailedSaveKeepsTheFileOnDiskAndTheUnsavedFlag)
{
    RegisterProbe();
    StartNewProject();
    const std::string path = PathOf("keep.plt");
    ASSERT_TRUE(SaveProjectFile(path));
    const std::string before = ReadText(path);
    // Makes the project differ from the file, so a save that got through would show in the text
    // comparison below.
    AddProbe(Manager(), 0, 1, 2);
    ASSERT_TRUE(UserConfig::Instance()->unsaved);

    {
        // The disk takes no more than a few bytes of any file.
        FileSizeLimit limit(16);
        // The inner braces end the limit right after this call, before the file is read back and
        // before the next save is tried.
        EXPECT_FALSE(SaveProjectFile(path));
    }
    ASSERT_EQ(ui_.Prompts().size(), 1u);
    EXPECT_EQ(ui_.Prompts()[0].Title, "Save Failed");
    EXPECT_EQ(ui_.Prompts()[0].Text, "Failed to save project to\n" + path + "\nIt may be read-only.");
    // With a limit of 16 bytes, a save that wrote straight into the file would have left it cut
    // short.
    EXPECT_EQ(ReadText(path), before);
    EXPECT_TRUE(UserConfig::Instance()->unsaved);
    // No temporary file is left beside it.
    int files = 0;
    // The iterator does not go into subfolders, so just files directly beside the project count,
    // and the project itself is the one expected.
    for (auto& entry : fs::directory_iterator(dir_))
        files += entry.is_regular_file();
    EXPECT_EQ(files, 1);

    // A folder that cannot exist (its parent is a file).
    const std::string impossible = path + "/inside.plt";
    EXPECT_FALSE(SaveProjectFile(impossible));
    // The prompt of the first failure is still in the list, so the newest one is taken from the
    // back.
    EXPECT_EQ(ui_.Prompts().back().Title, "Save Failed");
    EXPECT_EQ(ReadText(path), before);
}

TEST_F(ProjectTest, EmbeddedAssetsNoWidgetHoldsAreRegisteredButNotWrittenBack)
{
    StartNewProject();
    Xli::Value node = Project::GetCurrent()->Serialize();
    // The image is encoded here rather than stored as text, which gives one entry that is sure to
    // decode next to the two that must not.
    const Xli::String png = Xli::Base64Encode(Xli::Png::Encode(Xli::Bitmap(1, 1, Xli::BitmapFormat::RGBA8)));
    Xli::Value textures = Xli::Value::MakeObject();
    textures.Set("1b4e-7a|/pics/logo.png", Xli::Value(png));
    textures.Set("1b4e-7b|/pics/broken.png", Xli::Value("iVBORw0KGgo=")); // a signature only: does not decode
    textures.Set("1b4e-7c|/pics/number.png", Xli::Value(7));
    node.Set("sharedTextures", textures);
    node.Set("sharedShaders", Xli::Json::Parse(R"({"9c2f-1d|/fx/lines.glsl": "dm9pZCBtYWluKCl7fQ=="})"));
    // Assets fail one by one: the two bad textures are dropped, while the good one, the shader and
    // the project itself still load.
    ASSERT_TRUE(LoadProjectJson(node, PathOf("assets.plt")));
    EXPECT_NE(SharedTextures().Find("1b4e-7a|/pics/logo.png"), nullptr);
    EXPECT_EQ(SharedTextures().Find("1b4e-7b|/pics/broken.png"), nullptr);
    EXPECT_EQ(SharedTextures().Find("1b4e-7c|/pics/number.png"), nullptr);
    ASSERT_NE(SharedShaders().Find("9c2f-1d|/fx/lines.glsl"), nullptr);
    // No widget uses them: a save leaves them out.
    Xli::Value saved = Project::GetCurrent()->Serialize();
    // Being registered is not enough to be written. The save keeps just the assets that widgets
    // use, so these entries disappear from the next file.
    EXPECT_EQ(saved["sharedTextures"].Count(), 0);
    EXPECT_EQ(saved["sharedShaders"].Count(), 0);

    // Entries of the wrong kind are not taken.
    node.Set("sharedTextures", Xli::Value("not an object"));
    // One key has the wrong kind and the other is missing. Both must load without failing and be
    // written as objects again.
    node.Remove("sharedShaders");
    ASSERT_TRUE(LoadProjectJson(node, PathOf("assets.plt")));
    saved = Project::GetCurrent()->Serialize();
    EXPECT_TRUE(saved["sharedTextures"].IsObject());
    EXPECT_TRUE(saved["sharedShaders"].IsObject());
    // The registries are shared by the whole process and outlive the project, so entries left here
    // could be found by later tests.
    SharedTextures().Clear();
    SharedShaders().Clear();
}

TEST_F(ProjectTest, ARootHoldsExactlyOneWorkspaceManager)
{
    StartNewProject();
    Xli::Value node = Project::GetCurrent()->Serialize();
    Xli::Value manager = node["root"]["children"][0];

    // Two managers in the file: the first is read, the second is not.
    Xli::Value twice = Xli::Json::Parse(Xli::Json::Write(node));
    twice["root"]["children"].Append(Xli::Json::Parse(Xli::Json::Write(manager)));
    ASSERT_TRUE(LoadProjectJson(twice, PathOf("twice.plt")));
    int managers = 0;
    for (auto& child : Project::GetCurrent()->GetRoot()->GetChildren())
        managers += dynamic_cast<WorkSpaceManager*>(child.Get()) != nullptr;
    EXPECT_EQ(managers, 1);
    // The instance must be the manager that was kept, not one that was read and thrown away.
    EXPECT_EQ(WorkSpaceManager::Instance(), Manager());

    // None in the file: the project gets its 32 pages.
    Xli::Value none = Xli::Json::Parse(Xli::Json::Write(node));
    // The array is present but empty, so the pages checked below cannot come from the file.
    none["root"].Set("children", Xli::Value::MakeArray());
    ASSERT_TRUE(LoadProjectJson(none, PathOf("none.plt")));
    ASSERT_NE(Manager(), nullptr);
    EXPECT_EQ(Manager()->GetPages().size(), 32u);
    EXPECT_EQ(WorkSpaceManager::Instance(), Manager());
}

TEST_F(ProjectTest, AWidgetMayReplaceTheProjectWhileItHandlesAnEvent)
{
    // As the system menu's NEW does: the old tree is released while its
    // widgets are still on the stack.
    RegisterProbe();
    StartNewProject();
    Probe* probe = AddProbe(Manager(), 0, 100, 100);
    Project* before = Project::GetCurrent();
    // Adding the probe set the flag, and with it set NewProject would first ask whether to drop
    // the work.
    UserConfig::Instance()->unsaved = false;
    bool replaced = false;
    probe->onClick = [&](Probe&) { replaced = NewProject(); };

    // The click replaces the project in the middle of the root's own event call. This handle keeps
    // the old root alive until that call has returned and the loop is done with it.
    Shared<RootWidget> root(Project::GetCurrent()->GetRoot());
    for (WindowEventType type : {WindowEventType::PointerDown, WindowEventType::PointerUp})
    {
        WindowEvent e;
        e.type = type;
        // The probe covers 100 to 200 across and 100 to 160 down, so this is its centre.
        e.x = 150;
        e.y = 130;
        root->OnWindowEvent(e);
    }
    EXPECT_TRUE(replaced);
    EXPECT_NE(Project::GetCurrent(), before);
    EXPECT_EQ(GetRootWidget(), Project::GetCurrent()->GetRoot());
    EXPECT_EQ(WorkSpaceManager::Instance(), Manager());
}
