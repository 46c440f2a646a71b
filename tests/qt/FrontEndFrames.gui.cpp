// The front end's frame loop on a real display: frames keep coming, at no
// more than 60 a second (Xvfb has no vertical sync to hold them back), with
// never more than three in flight.

#include "core/UserConfig.h"
#include "kit/File.h"
#include "kit/Json.h"
#include "shell/qt/FrontEnd.h"
#include "shell/qt/MainWindow.h"
#include "tests/qt/GuiSupport.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>

#include <gtest/gtest.h>

using namespace Vantel;
using GuiTest::Pump;
using GuiTest::WaitFor;

namespace
{
    TEST(FrontEndFrames, RunAtMostSixtyASecondWithAtMostThreeInFlight)
    {
        if (!GuiTest::HasDisplay())
            GTEST_SKIP() << "no display";
        // Settings of this run: no endpoint connected, no question at exit.
        QTemporaryDir data;
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
        QDir(data.path()).mkpath(ApplicationFolderName);
        Xli::Value config = Xli::Value::MakeOrderedObject();
        config.Set("confirm_quit", false);
        for (int i = 0; i < UserConfig::EndpointCount; ++i)
        {
            config.Set(UserConfig::ConnectionKey("network_address", i), "");
            config.Set(UserConfig::ConnectionKey("network_port", i), 0);
            config.Set(UserConfig::ConnectionKey("network_listen_port", i), 0);
        }
        Xli::File::WriteAllText((data.path() + "/" + ApplicationFolderName + "/config.cfg").toStdString(),
                                Xli::Json::Write(config));
        qputenv("VANTEL_DATA_DIR", VANTEL_DATA_DIR);
        int argc = 1;
        char name[] = "test";
        char* argv[] = {name, nullptr};
        QApplication application(argc, argv);

        FrontEnd frontEnd;
        ASSERT_TRUE(frontEnd.Start({}));
        // A small surface draws fast, so only the cap holds the rate back.
        frontEnd.Window()->resize(400, 300);
        // Past the one long frame that builds the glyph atlases.
        ASSERT_TRUE(WaitFor([&] { return frontEnd.Application().frame.glyphAtlasesBuilt; }, 30000));
        Pump(300);

        const int first = frontEnd.FrameCount();
        QElapsedTimer timer;
        timer.start();
        Pump(2000);
        const double seconds = timer.elapsed() / 1000.0;
        const int frames = frontEnd.FrameCount() - first;
        EXPECT_GT(frames, 0);
        // One frame of slack for the ends of the interval.
        EXPECT_LE(frames, int(FramePacer::MaxFramesPerSecond * seconds) + 1);
        EXPECT_LE(frontEnd.Pacer().MostFramesInFlight(), FramePacer::MaxFramesInFlight);
        EXPECT_GE(frontEnd.Pacer().MostFramesInFlight(), 1);
        // Closing with nothing unsaved ends the run.
        frontEnd.Window()->close();
        EXPECT_FALSE(frontEnd.Window()->isVisible());
    }
}
