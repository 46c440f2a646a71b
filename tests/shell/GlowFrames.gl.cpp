// Whole frames of a loaded project on the headless device, drawn by the
// desktop front end's drawing steps: a lit button gives off a halo over the
// black around it while glow is on, an unlit one does not, and with glow off
// neither does, from the next frame on.

#include "tests/shell/GlFramesSupport.h"

#include "render/BlurBuffer.h"

namespace
{
    using namespace Vantel;

    class GlowFrames : public VantelTest::GlFramesTest
    {
    protected:
        // A project with a lit button at (40, 40)-(140, 120) and an unlit one
        // at (300, 40)-(400, 120), loaded from its file, past the splash.
        void OpenButtons()
        {
            StartNewProject();
            WorkSpace* page = Manager()->GetPage(0);
            for (int i = 0; i < 2; ++i)
            {
                auto button = New<Editable::Button>();
                button->SetBounds(i == 0 ? Rect(40, 40, 140, 120) : Rect(300, 40, 400, 120));
                button->SetParent(page);
                page->AddChild(button);
                button->SetProperty(Property::Value, Xli::Value(i == 0 ? 1.0 : 0.0), ChangeSource::User);
            }
            const std::string path = PathOf("buttons.plt");
            ASSERT_TRUE(SaveProjectFile(path));
            CloseProject();
            OpenFile(path);
        }
    };

    TEST_F(GlowFrames, ALitButtonGlowsOnlyWhileGlowIsOn)
    {
        OpenButtons();
        ASSERT_NE(FirstButton(), nullptr);
        auto red = [](const gpu::Image& image, int x, int y) { return int(image.pixel(x, y)[0]); };

        UserConfig::Instance()->glow = true;
        Frame("glow_frame_first.png");
        ASSERT_NE(GetBlurBuffer(), nullptr);
        EXPECT_EQ(GetBlurBuffer()->GetSize(), glm::ivec2(W, H));
        const gpu::Image on = Frame("glow_frame_on.png");
        EXPECT_GT(red(on, 90, 80), 240) << "the lit button's body";
        EXPECT_GT(red(on, 90, 30), 8) << "a halo above the lit button";
        EXPECT_GT(red(on, 150, 80), 8) << "and beside it";
        EXPECT_EQ(red(on, 350, 30), 0) << "none above the unlit one";
        EXPECT_EQ(red(on, 290, 80), 0);

        UserConfig::Instance()->glow = false;
        const gpu::Image off = Frame("glow_frame_off.png");
        EXPECT_GT(red(off, 90, 80), 240);
        EXPECT_EQ(red(off, 90, 30), 0) << "no halo with glow off";
        EXPECT_EQ(red(off, 150, 80), 0);
        EXPECT_EQ(red(off, 350, 30), 0);
        // The unlit button looks the same either way.
        EXPECT_NEAR(red(off, 350, 80), red(on, 350, 80), 2);
    }
}
