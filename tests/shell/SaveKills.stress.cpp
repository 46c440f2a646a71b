// Saves killed at random moments: a helper process (forked from the test, so
// it shares its set-up) saves a project, config.cfg and a palette in a loop
// through the application's own save paths, alternating between two
// documents of each, while the test SIGKILLs it 1,000 times. After every kill
// each file is byte for byte one of its two documents, and both documents
// load; the temporaries that killed saves leave are gone after the next save.

#include "controls/Label.h"
#include "core/Palette.h"
#include "tests/widgets/ProjectSupport.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

using namespace VantelTest;

namespace
{
    constexpr int Kills = 1000;

    class SaveKills : public ProjectTest
    {
    protected:
        void SetUp() override
        {
            ProjectTest::SetUp();
            RegisterClasses();
            StartNewProject();
            label_ = New<Editable::Label>();
            label_->SetBounds(Rect(10, 10, 400, 80));
            label_->SetParent(Manager()->GetPage(0));
            Manager()->GetPage(0)->AddChild(label_);
            palette_ = Palette::GetGlobal(); // the project's own
            project_ = PathOf("project.plt");
            palettePath_ = PathOf("colours.pal");
            config_ = GetConfigFilePath();
        }

        // One round of the helper's loop: every file gets document 0 or 1.
        void SaveAll(int document)
        {
            label_->SetProperty(Property::Value, Xli::Value(document ? std::string(3000, 'b') : "a"));
            SaveProjectFile(project_);
            UserConfig::Instance()->fullscreen = document != 0;
            UserConfig::Instance()->Save();
            palette_->Set(0, document ? glm::vec4(0.25f, 0.5f, 0.75f, 1.0f) : glm::vec4(1.0f));
            palette_->SaveFile(palettePath_);
        }

        std::vector<std::string> Files() const { return {project_, config_, palettePath_}; }

        Shared<Editable::Label> label_;
        Palette* palette_ = nullptr;
        std::string project_, palettePath_, config_;
    };

    size_t TemporariesIn(const fs::path& folder)
    {
        size_t n = 0;
        for (const auto& entry : fs::directory_iterator(folder))
            n += entry.path().filename().string().find(".tmp-") != std::string::npos;
        return n;
    }
}

TEST_F(SaveKills, EveryKilledSaveLeavesTheOldOrTheNewDocument)
{
    // The project as the helper has it: saved once and opened again.
    SaveAll(0);
    ASSERT_TRUE(LoadProjectFile(project_, true));
    label_ = SharedCast<Editable::Label>(Manager()->GetPage(0)->GetChildren().front());
    ASSERT_TRUE(label_);
    palette_ = Palette::GetGlobal();
    ASSERT_NE(palette_, nullptr);
    // The two documents of each file, as the save paths write them.
    std::array<std::vector<std::string>, 2> documents;
    for (int d : {0, 1, 0, 1})
    {
        SaveAll(d);
        documents[d].clear();
        for (const std::string& file : Files())
            documents[d].push_back(ReadText(file));
    }
    for (int d : {0, 1})
        for (size_t f = 0; f < Files().size(); ++f)
            ASSERT_FALSE(documents[d][f].empty()) << Files()[f];
    ASSERT_NE(documents[0], documents[1]);

    std::mt19937 random(20261231);
    std::uniform_int_distribution<int> delayUs(0, 20000);
    int killedMidSave = 0;
    size_t mostLeft = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int kill = 0; kill < Kills; ++kill)
    {
        const pid_t helper = fork();
        ASSERT_GE(helper, 0);
        if (helper == 0)
        {
            for (int round = 0;; ++round)
                SaveAll(round & 1);
        }
        usleep(useconds_t(delayUs(random)));
        ::kill(helper, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(helper, &status, 0), helper);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the helper ended by itself";
        for (size_t f = 0; f < Files().size(); ++f)
        {
            const std::string now = ReadText(Files()[f]);
            ASSERT_TRUE(now == documents[0][f] || now == documents[1][f])
                << Files()[f] << " after kill " << kill << " holds " << now.size() << " bytes of neither document";
        }
        const size_t left = TemporariesIn(dir_);
        killedMidSave += left > 0;
        mostLeft = std::max(mostLeft, left);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%d kills in %.1f s; %d left temporaries behind, at most %zu at once\n", Kills, seconds, killedMidSave,
                mostLeft);
    EXPECT_GT(killedMidSave, 0) << "no kill landed inside a save";
    // The next save clears what the killed ones left.
    SaveAll(0);
    EXPECT_EQ(TemporariesIn(dir_), 0u);
    EXPECT_EQ(TemporariesIn(fs::path(config_).parent_path()), 0u);

    // Every document a kill may leave loads through the application's loaders.
    for (int d : {0, 1})
    {
        WriteText(PathOf("check.plt"), documents[d][0]);
        EXPECT_TRUE(LoadProjectFile(PathOf("check.plt"), true)) << d;
        EXPECT_TRUE(Xli::Json::Parse(documents[d][1]).IsObject()) << d;
        WriteText(PathOf("check.pal"), documents[d][2]);
        auto check = New<Palette>();
        EXPECT_NO_THROW(check->LoadFile(PathOf("check.pal"))) << d;
    }
}
