// The settings pop-up in the running application under Xvfb, driven with
// xdotool as a user drives it: Tab for edit mode, SETTINGS in the system
// menu, tab "B" of the OSC settings, a port typed into SEND TO PORT and
// Return; config.cfg then holds the port under endpoint B's key.

#include "core/UserConfig.h"
#include "editor/ClassTable.h"
#include "kit/Json.h"
#include "render/Projection.h"
#include "tests/qt/AppProcessSupport.h"
#include "widgets/Project.h"
#include "widgets/ProjectFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

using namespace Vantel;
using GuiTest::Pump;
using GuiTest::WaitFor;
namespace fs = std::filesystem;

namespace
{
    // The system menu at full size (the window is wide enough): docked at
    // (10, 10), buttons 64 wide every 84 from x 5; SETTINGS is the fifth.
    const QPoint SettingsButton(10 + 5 + 4 * 84 + 32, 10 + 5 + 32);

    std::string ReadText(const fs::path& p)
    {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    class SettingsPopupGui : public GuiTest::AppProcessTest
    {
    protected:
        void SetUp() override
        {
            AppProcessTest::SetUp();
            if (IsSkipped() || HasFatalFailure())
                return;
            project_ = root_ / "empty.plt";
            RegisterClasses();
            SetScreenMetrics({[] { return glm::vec2(1280.0f, 720.0f); }, [] { return 1.0f; }});
            ASSERT_TRUE(NewProject());
            ASSERT_TRUE(SaveProjectFile(project_.string()));
            CloseProject();
            SetScreenMetrics({});
        }

        // Endpoint B's send port in the instance's config.cfg, -1 without one.
        int StoredPortB(const std::string& name)
        {
            const std::string text = ReadText(root_ / name / ApplicationFolderName / "config.cfg");
            try
            {
                const Xli::Value file = Xli::Json::Parse(text);
                Xli::Value port;
                return file.TryGetValue("network_port__B", port) ? port.ToInt() : -1;
            }
            catch (const std::exception&)
            {
                return -1;
            }
        }

        fs::path project_;
    };

    TEST_F(SettingsPopupGui, SettingsTabBAndATypedPortChangeConfigCfg)
    {
        Instance app = Start("settings", project_);
        ASSERT_TRUE(Focus(app));
        ASSERT_TRUE(XDo({"key", "Tab"})); // edit mode: the panels fade in
        Pump(800);
        ASSERT_TRUE(ClickAt(app, SettingsButton));
        Pump(600);

        // The pop-up is centred in the surface; tab B is the second of five
        // 70-wide tabs under the OSC section's 30-high title.
        const QRect surface = WindowGeometry(app.window);
        const QPoint popup((surface.width() - 1050) / 2, (surface.height() - 375) / 2);
        auto tabALit = [&](const QImage& image) {
            return !image.isNull() && qGray(image.pixel(popup + QPoint(350 + 35, 50))) > 100;
        };
        ASSERT_TRUE(tabALit(WaitForPicture(app, "qt-settings-popup.png", tabALit))) << "the pop-up is shown";
        ASSERT_TRUE(ClickAt(app, popup + QPoint(350 + 70 + 35, 30 + 20)));
        Pump(300);

        // SEND TO PORT of page B (the page starts 70 below the section's top):
        // a double click selects its text, the typed port replaces it.
        const QPoint field = popup + QPoint(350 + 225, 70 + 65 + 15);
        ASSERT_TRUE(XDo({"mousemove", "--window", app.window, QString::number(field.x()), QString::number(field.y())}));
        ASSERT_TRUE(XDo({"click", "--repeat", "2", "--delay", "80", "1"}));
        Pump(300);
        ASSERT_TRUE(XDo({"type", "--delay", "60", "9123"}));
        Pump(300);
        ASSERT_TRUE(XDo({"key", "Return"}));
        EXPECT_TRUE(WaitFor([&] { return StoredPortB("settings") == 9123; }, 10000)) << StoredPortB("settings");
        Screenshot(app, "qt-settings-port-typed.png");
        EXPECT_EQ(app.process->state(), QProcess::Running);
    }
}
