// The scrollable panel drawn on the headless device: its bar's program
// serves what the draw sets, a check box across the panel's bottom edge is
// cut off at the edge (the clip and its flip to GL's rows), and the bar is
// drawn only while the children do not fit.

#include "tests/render/GlSupport.h"

#include "editor/CheckBox.h"
#include "editor/ScrollablePanel.h"

#include <gtest/gtest.h>

namespace
{
    using namespace Vantel;

    class ScrollablePanelDrawing : public GlTest::SuiteDrawing
    {
    protected:
        static constexpr int W = 96, H = 64;

        void SetUp() override
        {
            OpenScreen(context, W, H);
            panel.SetBounds(Rect(8, 8, 72, 48));
        }

        // A checked box placed in the panel at (x, y).
        Shared<CheckBox> AddBox(float x, float y)
        {
            auto box = New<CheckBox>();
            box->SetValue(Xli::Value(true), false);
            box->SetBounds(Rect(x, y, x + 25, y + 25));
            box->SetParent(&panel);
            panel.Widget::AddChild(box); // drawn at once, without the fade
            return box;
        }

        static int Level(const gpu::Image& image, int x, int y)
        {
            const uint8_t* p = image.pixel(x, y);
            return std::max({int(p[0]), int(p[1]), int(p[2])});
        }

        // The controls draw into the application's context.
        RenderContext& context = GetRenderContext();
        ScrollablePanel panel;
    };
}

TEST_F(ScrollablePanelDrawing, TheBarProgramServesWhatTheDrawSets)
{
    for (const ShaderUse& use : ScrollablePanelShaderUses())
        for (const auto& problem : CheckShaderUse(use))
            ADD_FAILURE() << use.instance << ": " << problem;
}

TEST_F(ScrollablePanelDrawing, ACheckBoxAcrossTheBottomEdgeIsCutOffThere)
{
    Shared<CheckBox> box = AddBox(10, 30); // the screen's (18, 38) to (43, 63); the panel ends at 48
    gpu::Image image = DrawFrame(
        context, [&] { panel.Draw(context, viewProj); }, "editor_scrollable_clips_box.png");
    EXPECT_GT(Level(image, 30, 44), 100); // inside the panel
    EXPECT_GT(Level(image, 30, 47), 100);
    for (int y : {49, 52, 60})
        EXPECT_EQ(Level(image, 30, y), 0) << "below the edge at y " << y;
    EXPECT_EQ(Level(image, 80, 30), 0) << "no bar: the box fits";
    EXPECT_TRUE(context.GetClipRects().empty());

    // The same box drawn on its own reaches below the edge.
    image = DrawFrame(
        context, [&] { box->Draw(context, viewProj); }, "editor_scrollable_box_unclipped.png");
    EXPECT_GT(Level(image, 30, 56), 100);
}

TEST_F(ScrollablePanelDrawing, TheBarIsDrawnWhileTheChildrenDoNotFit)
{
    AddBox(10, 0);
    AddBox(10, 60); // content 85 in a panel 40 high
    panel.SetScrollPosition(0.0f);
    gpu::Image image = DrawFrame(
        context, [&] { panel.Draw(context, viewProj); }, "editor_scrollable_bar.png");
    // The bar: 7.5 wide from 11.25 inside the right edge (72), over the top fifth.
    EXPECT_GT(Level(image, 64, 10), 100);
    EXPECT_EQ(Level(image, 64, 30), 0);
    EXPECT_EQ(Level(image, 58, 10), 0);
}
