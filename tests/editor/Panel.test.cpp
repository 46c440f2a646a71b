// Panels: children fade in and out, the animated resize, the node form.

#include "tests/editor/PanelSupport.h"

#include "editor/Panel.h"
#include "kit/Json.h"

using namespace EditorTest;

namespace
{
    // Every test starts with one 300 by 300 panel at (100, 100) in the manager and drives it on
    // the injected clock. Frame stores its time in now, so successive offsets add up.
    class PanelTest : public EditorProjectTest
    {
    protected:
        void SetUp() override
        {
            EditorProjectTest::SetUp();
            panel = Attach(Manager(), New<Panel>(&Manager(), Panel::Kept)); // not moved by the layout
            panel->SetBounds(Rect(100, 100, 400, 400));
            Step();
        }

        Shared<VantelTest::Probe> AddProbe()
        {
            auto probe = New<VantelTest::Probe>(10, 10, 50, 50);
            probe->SetParent(panel.Get());
            panel->AddChild(probe);
            return probe;
        }

        Shared<Panel> panel;
    };
}

TEST_F(PanelTest, AChildFadesInOverATenthOfASecond)
{
    auto probe = AddProbe();
    EXPECT_EQ(probe->GetOpacity(), 0.0f);
    // No time has passed since the add, so the opacity must still be exactly 0.
    Frame(now); // the frame it was added in
    EXPECT_EQ(probe->GetOpacity(), 0.0f);
    Frame(now + 0.05);
    EXPECT_NEAR(probe->GetOpacity(), 0.5f, 1e-4f);
    // 0.05 + 0.06 = 0.11 s since the fade began, past its end, so the opacity must stop at exactly
    // 1.
    Frame(now + 0.06);
    EXPECT_EQ(probe->GetOpacity(), 1.0f);
}

TEST_F(PanelTest, ARemovedChildTakesNoInputAndIsDrawnFadingUntilItLeaves)
{
    auto probe = AddProbe();
    Frame(now + 0.2);
    ASSERT_EQ(probe->GetOpacity(), 1.0f);

    panel->RemoveChild(probe);
    EXPECT_FALSE(probe->IsEnabled());
    EXPECT_TRUE(panel->HasChild(probe.Get()));
    Step();
    EXPECT_TRUE(panel->HasChild(probe.Get()));
    EXPECT_GT(probe->GetOpacity(), 0.0f);
    EXPECT_LT(probe->GetOpacity(), 1.0f);

    // Frame flushes removals before it updates, so one queued by this update has to wait for the
    // next frame.
    Frame(now + 0.1); // the fade ends: the removal is queued
    Step();           // and flushed
    EXPECT_FALSE(panel->HasChild(probe.Get()));
    EXPECT_EQ(probe->GetOpacity(), 0.0f);
    EXPECT_EQ(probe->GetParent(), nullptr);
}

TEST_F(PanelTest, AnimatedResizeMovesOnlyTheRightAndBottomEdgesWithoutTheBoundsEvent)
{
    panel->SetBounds(Rect(10, 10, 74, 74));
    int boundsEvents = 0;
    // Subscribed after SetBounds, so the direct placement above cannot be counted.
    panel->BoundsChanged.Subscribe(FuncL<const Rect&>(this, 1, [&](EventSender, const Rect&) { ++boundsEvents; }));

    // The argument is a size, not a corner: from (10, 10) the edges head for 210 and 110.
    panel->AnimateResize({200, 100});
    Frame(now + 0.05);
    EXPECT_NEAR(panel->GetBounds().x1, 142.0f, 0.01f); // halfway from 74 to 210
    EXPECT_NEAR(panel->GetBounds().y1, 92.0f, 0.01f);
    EXPECT_EQ(panel->GetBounds().x0, 10.0f);
    Frame(now + 0.06);
    EXPECT_EQ(panel->GetBounds(), Rect(10, 10, 210, 110));
    EXPECT_EQ(boundsEvents, 0);

    // A second resize while one runs takes over: the last size wins.
    panel->AnimateResize({300, 300});
    Frame(now + 0.02);
    panel->AnimateResize({50, 40});
    // Long enough for either resize to finish, so a first one still running would show in the
    // bounds.
    Frame(now + 0.2);
    Step();
    EXPECT_EQ(panel->GetBounds(), Rect(10, 10, 60, 50));
}

TEST_F(PanelTest, ThePanelNodeHasItsAnchorAndNoChildren)
{
    // With a child present, the empty array shows that children are left out of the node.
    AddProbe();
    panel->SetAnchor(6);
    const Xli::Value node = panel->Serialize();
    EXPECT_EQ(node["align"].ToInt(), 6);
    ASSERT_TRUE(node["children"].IsArray());
    EXPECT_EQ(node["children"].Count(), 0);

    // Built with anchor 1, so a 6 can only have come from the node.
    Panel read(nullptr, 1);
    read.Deserialize(Xli::Json::Parse(Xli::Json::Write(node)));
    EXPECT_EQ(read.GetAnchor(), 6);
    EXPECT_EQ(read.GetBounds(), panel->GetBounds());
    EXPECT_EQ(read.GetChildCount(), 0);
}
