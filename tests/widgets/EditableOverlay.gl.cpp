// The edit-mode overlay drawn on the headless device: the selection frame
// around a selected widget and the resize handle in its corner.

#include "tests/widgets/EditingSupport.h"

#include "tests/render/GlSupport.h"

#include <gtest/gtest.h>

using namespace VantelTest;

namespace
{
    class EditableOverlay : public GlTest::SuiteDrawing
    {
    protected:
        static constexpr int W = 128, H = 96;

        void SetUp() override
        {
            // The tree comes first because OpenScreen takes the render context that lives inside
            // it.
            tree = std::make_unique<EditingFixture>();
            OpenScreen(tree->context, W, H);
        }

        void TearDown() override
        {
            // The base class tears down while the context its screen was opened on still exists,
            // so the tree goes last.
            SuiteDrawing::TearDown();
            tree.reset();
        }

        gpu::Image Draw(Widget& w, const char* artifact)
        {
            return DrawFrame(
                tree->context, [&] { w.Draw(tree->context, viewProj); }, artifact);
        }

        // Reads channel 0, from 0 to 255; the checks for empty spots rely on an undrawn pixel
        // reading 0.
        static int Red(const gpu::Image& image, int x, int y) { return image.pixel(x, y)[0]; }

        std::unique_ptr<EditingFixture> tree;
    };
}

TEST_F(EditableOverlay, ProgramsServeWhatTheOverlaySets)
{
    for (const ShaderUse& use : EditableWidget::OverlayShaderUses())
        for (const auto& problem : CheckShaderUse(use))
            ADD_FAILURE() << use.instance << ": " << problem;
}

TEST_F(EditableOverlay, FrameAndHandle)
{
    tree->EditMode(true);
    auto w = tree->Add(20, 20, 80, 56); // 20..100 x 20..76
    tree->Page().SelectOnly(w);
    gpu::Image image = Draw(*w, "widgets_overlay_selected.png");
    // 0.9 x 255 is about 229, so with the tolerance values from 217 to 241 pass.
    EXPECT_NEAR(Red(image, 20, 48), 229, 12) << "left edge of the frame at 0.9";
    EXPECT_NEAR(Red(image, 60, 20), 229, 12) << "top edge";
    EXPECT_EQ(Red(image, 60, 48), 0) << "inside stays empty";
    // The widget's corner is at (100, 76). This pixel lies 3 in from both edges and hits the
    // handle; (84, 60) lies 16 in and is already past its slanted side.
    EXPECT_GT(Red(image, 97, 73), 240) << "the handle";
    EXPECT_EQ(Red(image, 84, 60), 0) << "outside the handle's triangle";
    EXPECT_EQ(Red(image, 110, 48), 0);

    tree->Page().ClearSelection();
    image = Draw(*w, "widgets_overlay_unselected.png");
    EXPECT_EQ(Red(image, 20, 48), 0) << "no frame without the selection";
    EXPECT_GT(Red(image, 97, 73), 240) << "the handle is drawn selected or not";

    tree->Page().SetPinned(true);
    image = Draw(*w, "widgets_overlay_pinned.png");
    EXPECT_EQ(Red(image, 97, 73), 0) << "a pinned page shows no handle";

    // The pin is lifted and the widget selected again, so play mode is the one thing left that can
    // keep both pixels empty.
    tree->EditMode(false);
    tree->Page().SetPinned(false);
    tree->Page().SelectOnly(w);
    image = Draw(*w, "widgets_overlay_play.png");
    EXPECT_EQ(Red(image, 20, 48), 0) << "nothing in play mode";
    EXPECT_EQ(Red(image, 97, 73), 0);
}
