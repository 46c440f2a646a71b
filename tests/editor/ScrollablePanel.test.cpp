// The scrollable panel: its scrollbar drags the children up and down, only
// while they do not fit, one pointer at a time.

#include "tests/editor/PanelSupport.h"

#include "editor/ScrollablePanel.h"

using namespace EditorTest;

namespace
{
    struct Ev
    {
        WindowEventType type;
        float y;
        int pointer = 0;
    };

    constexpr auto D = WindowEventType::PointerDown;
    constexpr auto M = WindowEventType::PointerMove;
    constexpr auto U = WindowEventType::PointerUp;

    class ScrollablePanelTest : public EditorProjectTest
    {
    protected:
        // A panel 200 x 300 at (100, 100); its bar takes presses from x 285
        // to 310, over (100 + 240 x position) to 60 further down.
        void SetUp() override
        {
            EditorProjectTest::SetUp();
            MakePanel();
        }

        // A new panel in place of the last one.
        void MakePanel()
        {
            if (panel)
                Manager().Widget::RemoveChild(panel);
            children.clear();
            panel = Attach(Manager(), New<ScrollablePanel>(&Manager()));
            panel->SetAnchor(Panel::Kept);
            panel->SetBounds(Rect(100, 100, 300, 400));
        }

        // Children stacked 300 high each, filling the given height.
        void Fill(float contentHeight)
        {
            for (float y = 0; y < contentHeight; y += 300)
                children.push_back(Attach(*panel, New<VantelTest::Probe>(10, y, 50, std::min(300.0f, contentHeight - y))));
            Frame(now + 1.0); // the children have faded in
        }

        Shared<ScrollablePanel> panel;
        std::vector<Shared<VantelTest::Probe>> children;
    };
}

TEST_F(ScrollablePanelTest, TheBarDragsThePositionWithinItsEnds)
{
    struct Case
    {
        const char* name;
        float content;
        std::vector<Ev> events; // at x 290
        float position;
        float offset; // of the children
        int captured;
    };
    const Case cases[] = {
        {"drag down by half the height", 600, {{D, 110}, {M, 200}, {M, 260}, {U, 260}}, 0.5f, -150, -1},
        {"past the bottom", 600, {{D, 110}, {M, 900}, {U, 900}}, 1.0f, -300, -1},
        {"past the top", 600, {{D, 110}, {M, 20}, {U, 20}}, 0.0f, 0, -1},
        {"held, not released", 900, {{D, 110}, {M, 170}}, 0.2f, -120, 0},
        {"a press beside the bar", 600, {{D, 170}, {M, 260}, {U, 260}}, 0.0f, 0, -1},
        {"children that fit: no bar", 200, {{D, 110}, {M, 260}, {U, 260}}, 0.0f, 0, -1},
        {"a second finger does not take over",
         600,
         {{D, 110, 0}, {D, 120, 1}, {M, 400, 1}, {U, 400, 1}, {M, 170, 0}},
         0.2f,
         -60,
         0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        MakePanel();
        Fill(c.content);
        for (const Ev& e : c.events)
            queue.push_back(Pointer(e.type, 290, e.y, e.pointer));
        Step();
        EXPECT_NEAR(panel->GetScrollPosition(), c.position, 1e-5f);
        EXPECT_NEAR(panel->GetScrollOffset().y, c.offset, 1e-3f);
        EXPECT_NEAR(children.front()->GetScreenRect().y0, 100 + c.offset, 1e-3f);
        EXPECT_EQ(panel->GetCapturedPointer(), c.captured);
    }
}

TEST_F(ScrollablePanelTest, ThePositionHoldsWhenTheChildrenShrinkToFit)
{
    Fill(600);
    panel->SetScrollPosition(1.0f);
    EXPECT_EQ(panel->GetScrollOffset().y, -300.0f);
    EXPECT_TRUE(panel->HasScrollbar());
    children.back()->SetBounds(Rect(10, 300, 60, 310)); // content 310: fits less than before
    EXPECT_EQ(panel->GetScrollOffset().y, -10.0f);
    children.back()->SetBounds(Rect(10, 100, 60, 200)); // content 300: fits
    EXPECT_FALSE(panel->HasScrollbar());
    EXPECT_EQ(panel->GetScrollOffset().y, 0.0f); // never moves the children down
}
