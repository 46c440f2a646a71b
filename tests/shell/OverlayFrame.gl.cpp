// The editor overlay of a running project at 1920 x 1080 on the headless
// device, drawn by the desktop front end's drawing steps: a button selected
// in edit mode shows its settings in the property panel at the top right,
// the system menu and widget palette sit at the top left, the workspace
// switcher at the bottom centre, and two endpoint errors are written in light
// red at the bottom left. The frame is kept as a PNG for a person to look at.

#include "tests/messaging/NetSupport.h"
#include "tests/shell/GlFramesSupport.h"

#include "editor/ErrorBox.h"
#include "editor/PanelManager.h"
#include "editor/SelectionSettingsController.h"
#include "editor/WidgetProperties.h"
#include "messaging/Osc.h"

namespace
{
    using namespace Vantel;
    using Slot = PanelManager::Slot;

    class OverlayFrame : public VantelTest::GlFramesAt<1920, 1080>
    {
    protected:
        void TearDown() override
        {
            Osc::Get(0)->Connect({});
            Osc::Get(2)->Connect({});
            GlFramesAt::TearDown();
        }

        gpu::Image Draw(const std::string& artifact)
        {
            Submit(1.0 / 60.0);
            return ReadBack(artifact);
        }

        void Frames(int n)
        {
            for (int i = 0; i < n; ++i)
                Submit(1.0 / 60.0);
        }

        // Pixels of the rectangle (clipped to the image) that are not black.
        static int Lit(const gpu::Image& image, const Rect& r)
        {
            int n = 0;
            for (int y = std::max(0, int(r.y0)); y < std::min(H, int(r.y1)); y += 2)
                for (int x = std::max(0, int(r.x0)); x < std::min(W, int(r.x1)); x += 2)
                {
                    const auto* p = image.pixel(x, y);
                    if (p[0] + p[1] + p[2] > 60)
                        ++n;
                }
            return n;
        }
    };
}

TEST_F(OverlayFrame, AllPanelsAButtonsPropertiesAndTwoErrorLines)
{
    const std::string path = SaveButtonProject("overlay.plt", "/overlay");
    StartUp();
    CommandLine({path});
    app.frame.splashStart = -100.0; // past the splash
    // A has no valid port, C a host name that is none.
    Osc::Get(0)->Connect({"127.0.0.1", 0, 0, false});
    Osc::Get(2)->Connect({"bad host!", 9, NetHelpers::FreePort(), false});
    Frames(2);

    PressKey(Key::Tab); // edit mode shows the panels
    Tap(200, 160);      // on the button: it is selected
    Frames(60);         // panels faded in, the property panel at its size
    const gpu::Image image = Draw("editor_overlay_1920x1080.png");

    PanelManager* manager = GetEditorPanelManager();
    ASSERT_NE(manager, nullptr);
    auto* properties = dynamic_cast<WidgetProperties*>(manager->GetPanel(Slot::WidgetProperties));
    ASSERT_NE(properties, nullptr);
    ASSERT_TRUE(properties->IsVisible());
    ASSERT_NE(properties->GetController(), nullptr);
    ASSERT_EQ(properties->GetButtons().size(), 4u);
    EXPECT_EQ(properties->GetButtons()[0]->GetLabel(), "[ DELETE WIDGET ]");
    EXPECT_NE(properties->GetController()->FindControl(Property::OscAddress), nullptr);
    EXPECT_EQ(properties->GetController()->FindControl(Property::OscAddress)->GetValue().ToString(), "/overlay");

    // Every panel stands where it docks, and has something drawn in it.
    struct Where
    {
        const char* name;
        Slot slot;
    };
    for (Where w : {Where{"system menu", Slot::SystemMenu}, Where{"widget palette", Slot::WidgetPalette},
                    Where{"property panel", Slot::WidgetProperties}, Where{"switcher", Slot::WorkSpaceSwitcher}})
    {
        Panel* panel = manager->GetPanel(w.slot);
        ASSERT_NE(panel, nullptr) << w.name;
        EXPECT_TRUE(panel->IsVisible()) << w.name;
        const Rect r = panel->GetScreenRect();
        EXPECT_GT(Lit(image, r), 200) << w.name << " at " << r.x0 << "," << r.y0;
    }
    const Rect props = properties->GetScreenRect();
    EXPECT_NEAR(props.x1, W, 40.0f) << "top right";
    EXPECT_LT(props.y0, 40.0f);
    const Rect menu = manager->GetPanel(Slot::SystemMenu)->GetScreenRect();
    EXPECT_LT(menu.x0, 40.0f);
    EXPECT_LT(menu.y0, 40.0f);
    const Rect switcher = manager->GetPanel(Slot::WorkSpaceSwitcher)->GetScreenRect();
    EXPECT_NEAR((switcher.x0 + switcher.x1) / 2, W / 2, 40.0f) << "bottom centre";
    EXPECT_GT(switcher.y1, H - 80.0f);

    // The two error lines, bottom line first: A's, and C's 30 above.
    ErrorBox& box = *GetErrorBox();
    ASSERT_EQ(box.GetLines(), (std::vector<std::string>{"Error: Invalid OSC port specified for [A].",
                                                        "Error: Invalid OSC address specified for [C]."}));
    int reddish = 0;
    for (int y = H - 70; y < H - 10; ++y)
        for (int x = 10; x < 500; ++x)
        {
            const auto* p = image.pixel(x, y);
            if (p[0] > 150 && p[0] > p[1] + 50 && p[0] > p[2] + 50)
                ++reddish;
        }
    EXPECT_GT(reddish, 300) << "light red text at the bottom left";
}
