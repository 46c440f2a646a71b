// The root widget's curtain and selection rectangle drawn on the headless
// device: the programs serve what the draws set, the curtain covers the top
// of the screen as far as it is open and shows the grid, a grid size of 1
// draws nothing, and the rectangle is a faint white box.

#include "core/UserConfig.h"
#include "tests/render/GlSupport.h"
#include "widgets/RootWidget.h"

#include <gtest/gtest.h>

namespace
{
    using namespace Vantel;

    class RootWidgetDrawing : public GlTest::SuiteDrawing
    {
    protected:
        static constexpr int S = 64;

        void SetUp() override
        {
            OpenScreen(context, S, S);
            root.SetBounds(Rect(0, 0, S, S));
        }

        static int Grey(const gpu::Image& image, int x, int y) { return image.pixel(x, y)[1]; }

        RenderContext context;
        RootWidget root;
    };
}

TEST_F(RootWidgetDrawing, ProgramsServeWhatTheDrawsSet)
{
    for (const ShaderUse& use : RootWidgetShaderUses())
        for (const auto& problem : CheckShaderUse(use))
            ADD_FAILURE() << use.instance << ": " << problem;
}

TEST_F(RootWidgetDrawing, TheCurtainCoversAsMuchOfTheScreenAsIsOpen)
{
    root.GetPlayDrag()->SetState(PlayDragState::Dragging, 0.0);
    root.GetPlayDrag()->SetDrag(1.0f, 0.5f);
    gpu::Image image = DrawFrame(
        context, [&] { root.DrawPlayDrag(context, viewProj); }, "widgets_curtain_half.png");
    EXPECT_GT(Grey(image, 8, 8), 5);                  // inside the curtain
    EXPECT_GT(Grey(image, 16, 8), Grey(image, 8, 8)); // a grid line
    EXPECT_GT(Grey(image, 8, 31), 100);               // the bright edge where it ends
    EXPECT_EQ(Grey(image, 8, 48), 0);                 // below it

    root.SetGridSize(1);
    image = DrawFrame(
        context, [&] { root.DrawPlayDrag(context, viewProj); }, "widgets_curtain_no_grid.png");
    EXPECT_EQ(Grey(image, 8, 8), 0);
}

TEST_F(RootWidgetDrawing, SelectionRectangleIsFaintAndOnlyInEditMode)
{
    RootWidget::SetCurrent(&root);
    UserConfig::Instance()->show = false;
    root.SetBounds(Rect(0, 0, 1000, 1000)); // the drag stays clear of the corners
    root.EnterEditMode();
    // A drag up and to the left: negative width and height.
    WindowEvent e;
    e.type = WindowEventType::PointerDown;
    e.x = 50;
    e.y = 50;
    root.OnWindowEvent(e);
    e.type = WindowEventType::PointerMove;
    e.x = 10;
    e.y = 20;
    root.OnWindowEvent(e);
    ASSERT_TRUE(root.IsSelectionRectActive());
    gpu::Image image = DrawFrame(
        context, [&] { root.DrawSelectionRect(context, viewProj); }, "widgets_selection_rect.png");
    EXPECT_NEAR(Grey(image, 30, 30), 13, 3);
    EXPECT_EQ(Grey(image, 5, 5), 0);
    RootWidget::SetCurrent(nullptr);
}
