// Choosing the project from the command line and the settings.

#include "tests/shell/AppSupport.h"

#include <filesystem>

using namespace Vantel;
using namespace Vantel::Testing;

namespace
{
    using Log = std::vector<std::string>;
    using Args = std::vector<std::string>;

    class CommandLine : public AppFixture
    {
    protected:
        void SetUp() override
        {
            AppFixture::SetUp();
            StartUp();
            fake.loadablePaths = {"/p/show.plt", "/p/-show.plt"};
        }
    };

    struct Case
    {
        const char* name;
        Args args;
        std::string lastProject; // the settings' project_filename
        bool defaultLoads;
        Log projectCalls; // the log up to the loading flag being cleared
        std::vector<std::string> prompts;
        bool presentation;
    };
}

TEST_F(CommandLine, ChoosesTheProjectAsTheArgumentsSay)
{
    const std::string cwd = std::filesystem::current_path().string();
    const Case cases[] = {
        {"no arguments, no last project: the demonstration project", {}, "", true, {"default", "loading-off"}, {}, false},
        {"no arguments, demonstration project fails: a new one", {}, "", false, {"default", "new", "loading-off"}, {}, false},
        {"no arguments, last project loads quietly",
         {},
         "/p/show.plt",
         true,
         {"load /p/show.plt quiet", "loading-off"},
         {},
         false},
        {"no arguments, last project missing: no message, a new project",
         {},
         "/p/gone.plt",
         true,
         {"load /p/gone.plt quiet", "new", "loading-off"},
         {},
         false},
        {"-show alone: presentation, project as with no arguments", {"-show"}, "", true, {"default", "loading-off"}, {}, true},
        {"-show then a project",
         {"-show", "/p/show.plt"},
         "/p/other.plt",
         true,
         {"load /p/show.plt errors", "loading-off"},
         {},
         true},
        {"a project then -show: only the first argument is an option",
         {"/p/show.plt", "-show"},
         "",
         true,
         {"load /p/show.plt errors", "loading-off"},
         {},
         false},
        {"-show twice: the second is a path without .plt",
         {"-show", "-show"},
         "",
         true,
         {"new", "loading-off"},
         {"Load Failed|Invalid Project File Given:\n-show"},
         true},
        {"-show then a path that starts with a minus",
         {"-show", "/p/-show.plt"},
         "",
         true,
         {"load /p/-show.plt errors", "loading-off"},
         {},
         true},
        {"a project that fails to load: a new one",
         {"/p/broken.plt"},
         "",
         true,
         {"load /p/broken.plt errors", "new", "loading-off"},
         {},
         false},
        {"upper-case extension is refused",
         {"/p/SHOW.PLT"},
         "",
         true,
         {"new", "loading-off"},
         {"Load Failed|Invalid Project File Given:\n/p/SHOW.PLT"},
         false},
        {"another extension is refused",
         {"/p/show.pal"},
         "",
         true,
         {"new", "loading-off"},
         {"Load Failed|Invalid Project File Given:\n/p/show.pal"},
         false},
        {"a bare extension is a path", {".plt"}, "", true, {"load " + cwd + "/.plt errors", "new", "loading-off"}, {}, false},
        {"a relative path is opened from the current folder",
         {"shows/../show.plt"},
         "",
         true,
         {"load " + cwd + "/show.plt errors", "new", "loading-off"},
         {},
         false},
        {"-show then a relative path",
         {"-show", "./p.plt"},
         "",
         true,
         {"load " + cwd + "/p.plt errors", "new", "loading-off"},
         {},
         true},
        {"an empty argument is a path without .plt",
         {""},
         "",
         true,
         {"new", "loading-off"},
         {"Load Failed|Invalid Project File Given:\n"},
         false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        fake.log.clear();
        fake.presentation = false;
        fake.loading = true;
        fake.projectFileName = c.lastProject;
        fake.defaultProjectLoads = c.defaultLoads;
        ScriptedPlatformUi caseUi;
        ScopedPlatformUi scoped(caseUi);
        for (size_t i = 0; i < c.prompts.size(); ++i)
            caseUi.QueueAnswer(MessageBoxResult::Ok, "Load Failed");

        App::ParseCommandLine(c.args, app);

        EXPECT_EQ(fake.log, c.projectCalls);
        std::vector<std::string> prompts;
        for (const auto& p : caseUi.Prompts())
        {
            prompts.push_back(p.Title + "|" + p.Text);
            EXPECT_EQ(p.Kind, MessageBoxKind::Ok);
        }
        EXPECT_EQ(prompts, c.prompts);
        EXPECT_TRUE(caseUi.Unexpected().empty());
        EXPECT_EQ(fake.presentation, c.presentation);
        EXPECT_FALSE(fake.loading);
    }
}

TEST_F(CommandLine, UnknownOptionShowsTheErrorAndExitsBeforeAnyProject)
{
    for (const char* option : {"-edit", "-", "--show", "-SHOW", "-show=1"})
    {
        SCOPED_TRACE(option);
        fake.log.clear();
        ScriptedPlatformUi caseUi;
        ScopedPlatformUi scoped(caseUi);
        caseUi.QueueAnswer(MessageBoxResult::Ok, "Vantel Argument Error");
        try
        {
            App::ParseCommandLine({option, "/p/show.plt"}, app);
            ADD_FAILURE() << "the process was not ended";
        }
        catch (const ExitCalled& e)
        {
            EXPECT_EQ(e.code, -1);
        }
        ASSERT_EQ(caseUi.Prompts().size(), 1u);
        EXPECT_EQ(caseUi.Prompts()[0].Text, std::string("Invalid Argument Given:\n\n") + option + "\n\nQuiting");
        // Nothing opened, nothing saved, the loading flag untouched.
        EXPECT_EQ(fake.log, (Log{"exit -1"}));
        EXPECT_FALSE(fake.presentation);
        EXPECT_TRUE(fake.loading);
    }
}

TEST_F(CommandLine, RefusesToRunWithoutItsServices)
{
    app.services.project = nullptr;
    EXPECT_THROW(App::ParseCommandLine({}, app), std::logic_error);
}
