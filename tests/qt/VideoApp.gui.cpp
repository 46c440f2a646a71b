// The desktop application with the stand-in video runtime in its lib
// folder, under Xvfb: a project's video view on the test source shows moving
// colour bars; on another page the source stops capturing; quitting exits 0.

#include "controls/NDI.h"
#include "core/UserConfig.h"
#include "editor/ClassTable.h"
#include "render/Projection.h"
#include "tests/qt/AppProcessSupport.h"
#include "widgets/Project.h"
#include "widgets/ProjectFile.h"
#include "widgets/WorkSpace.h"
#include "widgets/WorkSpaceManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace Vantel;
using GuiTest::Pump;
using GuiTest::WaitFor;
namespace fs = std::filesystem;

namespace
{
    // The same 320 by 180 as the frame size given to the runtime in the test below. It is an area
    // of 57600 pixels, which the pixel thresholds there can be measured against.
    const QRect ViewRect(100, 100, 320, 180);

    // A project whose first page holds a video view on the test source.
    void WriteVideoProject(const fs::path& path)
    {
        RegisterClasses();
        UserConfig* config = UserConfig::Instance();
        // Changes only this process's configuration; the application under test is given its
        // listening port through Start.
        for (int i = 0; i < UserConfig::EndpointCount; ++i)
            config->network_listen_port[i] = 0;
        // The project is built in the test process without a window of its own, so a fixed size of
        // 1280 by 720 at scale 1 is supplied.
        SetScreenMetrics({[] { return glm::vec2(1280.0f, 720.0f); }, [] { return 1.0f; }});
        ASSERT_TRUE(NewProject());
        WorkSpace* page = WorkSpaceManager::Instance()->GetPage(0);
        ASSERT_NE(page, nullptr);
        auto view = New<Editable::NDI>();
        view->SetBounds(Rect::FromPositionSize({float(ViewRect.x()), float(ViewRect.y())},
                                               {float(ViewRect.width()), float(ViewRect.height())}));
        view->SetProperty(Property::Border, Xli::Value(false));
        view->SetProperty(Property::SourceComputer, Xli::Value("VANTEL-TEST"));
        view->SetProperty(Property::SourceName, Xli::Value("BARS"));
        page->AddChild(view);
        ASSERT_TRUE(SaveProjectFile(path.string()));
        CloseProject();
    }

    // Pixels of the bars' saturated colours: yellow, cyan and magenta.
    struct BarPixels
    {
        int yellow = 0, cyan = 0, magenta = 0;
    };
    // Each colour needs two channels above 200 and the third below 60. A pixel of (255, 255, 0)
    // counts as yellow; white counts as nothing because no channel is low, and (180, 180, 0)
    // because none is high enough. A null image has no rows and gives three zeros.
    BarPixels CountBarPixels(const QImage& image)
    {
        BarPixels n;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
            {
                const QRgb p = image.pixel(x, y);
                const bool r = qRed(p) > 200, g = qGreen(p) > 200, b = qBlue(p) > 200;
                const bool r0 = qRed(p) < 60, g0 = qGreen(p) < 60, b0 = qBlue(p) < 60;
                n.yellow += r && g && b0;
                n.cyan += r0 && g && b;
                n.magenta += r && g0 && b;
            }
        return n;
    }

    // Counts the pixels that are not identical. Pictures of unlike size cannot be compared point
    // by point, so every pixel of the first counts as different.
    int Differing(const QImage& a, const QImage& b)
    {
        if (a.size() != b.size())
            return a.width() * a.height();
        int n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                n += a.pixel(x, y) != b.pixel(x, y);
        return n;
    }

    // The runtime's running total, read afresh on each call. A file that is absent or does not
    // start with a number gives 0.
    long FramesSent(const fs::path& countFile)
    {
        std::ifstream in(countFile);
        long n = 0;
        in >> n;
        return n;
    }

    class VideoApp : public GuiTest::AppProcessTest
    {
    protected:
        void SetUp() override
        {
            AppProcessTest::SetUp();
            // A skip or fatal failure in the base SetUp only returns from that function, so it has
            // to be checked here before going on.
            if (IsSkipped() || HasFatalFailure())
                return;
            project_ = root_ / "video.plt";
            WriteVideoProject(project_);
            // The application and the runtime beside it, in its lib folder.
            fs::create_directories(root_ / "app" / "lib");
            // copy_file creates no folders, so the directories above must exist first. It throws
            // if a copy fails, which gtest reports as a failure of the test.
            fs::copy_file(VANTEL_APP, root_ / "app" / "vantel");
            fs::copy_file(VANTEL_TEST_VIDEO_RUNTIME, root_ / "app" / "lib" / "libndi.so.4");
        }

        fs::path project_;
    };
}

TEST_F(VideoApp, ViewShowsMovingBarsAndStopsCapturingOnAnotherPage)
{
    // Kept in a variable because oscsend must later address the same port that the application was
    // started with.
    const int listen = GuiTest::FreePort();
    const fs::path count = root_ / "frames-sent";
    Instance app = Start("video", project_, GuiTest::FreePort(), listen,
                         {"VANTEL_TEST_VIDEO_SIZE=320x180", "VANTEL_TEST_VIDEO_RATE=30",
                          QString::fromStdString("VANTEL_TEST_VIDEO_COUNT_FILE=" + count.string())},
                         QString::fromStdString((root_ / "app" / "vantel").string()));
    ASSERT_EQ(app.process->state(), QProcess::Running);

    // Two pictures of the bars, taken apart, differ: the bars move.
    auto showsBars = [](const QImage& image) {
        const BarPixels n = CountBarPixels(image);
        // Each colour must fill more than 2000 pixels, about 3.5 percent of the view's area, so a
        // few stray coloured pixels do not pass for bars.
        return n.yellow > 2000 && n.cyan > 2000 && n.magenta > 2000;
    };
    const QImage first = WaitForPicture(app, "video-app-bars-1.png", showsBars);
    ASSERT_TRUE(showsBars(first)) << "no bars on the first page";
    // At 30 frames a second, 400 ms is about 12 frames of movement between the two pictures.
    Pump(400);
    const QImage second = WaitForPicture(app, "video-app-bars-2.png", showsBars);
    ASSERT_TRUE(showsBars(second));
    EXPECT_GT(Differing(first, second), 1000) << "the bars did not move";
    // Shows that the counter works at all; without this, the comparison of two equal counts
    // further down could pass with 0 and 0.
    EXPECT_GT(FramesSent(count), 0);

    // The second page: the view is no longer drawn, so its source stops capturing.
    QProcess send;
    send.start("oscsend", {"127.0.0.1", QString::number(listen), "/Workspace/Select", "i", "2"});
    ASSERT_TRUE(send.waitForFinished(5000));
    // The end of oscsend only means that the message was sent, so the page change itself is
    // awaited on the screen.
    ASSERT_TRUE(WaitFor([&] { return !showsBars(Screenshot(app, "video-app-page-2.png")); }, 10000));
    // Frames may still arrive shortly after the page changes, so the count is taken 2.5 s later.
    // In the next 2 s a source still capturing would add about 60 frames.
    Pump(2500);
    const long stopped = FramesSent(count);
    Pump(2000);
    EXPECT_EQ(FramesSent(count), stopped) << "frames were still captured while the view was hidden";

    ASSERT_TRUE(Focus(app));
    ASSERT_TRUE(XDo({"key", "ctrl+q"}));
    // The page change is an unsaved change of the project: answer No.
    QString box;
    // Ends on either outcome, the question or an application that has already quit; the box is
    // answered only if it was found.
    ASSERT_TRUE(WaitFor(
        [&] {
            box = FindWindow("Save before exit");
            return !box.isEmpty() || app.process->state() == QProcess::NotRunning;
        },
        10000));
    if (!box.isEmpty())
    {
        ASSERT_TRUE(XDo({"windowfocus", "--sync", box}));
        Pump(200);
        ASSERT_TRUE(XDo({"key", "n"}));
    }
    ASSERT_TRUE(WaitFor([&] { return app.process->state() == QProcess::NotRunning; }, 20000));
    // The exit code has meaning only after a normal exit, so a crash is ruled out first.
    EXPECT_EQ(app.process->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.process->exitCode(), 0);
}
