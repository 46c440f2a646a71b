// The workspace switcher in a project's panel manager, played with queued
// pointer events: page boxes switch page, the three check boxes act on the
// overlay, the editing target and the active page, and each frame brings the
// boxes back to what they stand for without running their handlers.

#include "tests/editor/EditorSupport.h"
#include "tests/editor/PanelSupport.h"

#include "editor/WorkSpaceSwitcher.h"
#include "messaging/Osc.h"
#include "widgets/WorkSpace.h"
#include "widgets/WorkSpaceManager.h"

#include <gtest/gtest.h>

namespace
{
    using namespace Vantel;

    class SwitcherTest : public EditorTest::EditorProjectTest
    {
    protected:
        void SetUp() override
        {
            EditorTest::StartResources();
            EditorProjectTest::SetUp();
            EditorProjectTest::Manager().SetBounds(Rect(0, 0, 1920, 1035)); // as the frame's layout makes it
            switcher = New<WorkSpaceSwitcher>(&EditorProjectTest::Manager(), 0);
            EditorProjectTest::Manager().AddChild(switcher);
            Frame(now + 1.0); // children faded in
            switcher->Arrange();
        }

        WorkSpaceManager& Pages() { return *ProjectTest::Manager(); }

        // A tap on the centre of a child of the switcher, where the manager
        // placed it, then two frames.
        void TapOn(Widget& child)
        {
            const Rect r = child.GetScreenRect();
            Tap((r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2);
            Step();
            switcher->Arrange();
            Step();
        }

        Shared<WorkSpaceSwitcher> switcher;
    };
}

TEST_F(SwitcherTest, ThirtyTwoBoxesInOneRowOfTheSwitchersWidth)
{
    EXPECT_EQ(switcher->GetBounds().Width(), 1041.0f);
    EXPECT_EQ(switcher->GetBounds().Height(), 70.0f);
    const auto& buttons = switcher->GetPageButtons();
    ASSERT_EQ(buttons.size(), 32u);
    EXPECT_EQ(buttons[0]->GetBounds(), Rect(5, 40, 30, 70));
    EXPECT_EQ(buttons[9]->GetBounds(), Rect(230, 40, 265, 70));
    EXPECT_EQ(buttons[31]->GetBounds().x1, 5 + 9 * 25 + 23 * 35);
    // The check boxes stand from the right edge leftwards, clear of the boxes.
    EXPECT_EQ(switcher->GetPinWidgetsBox()->GetBounds().x1, 1041.0f);
    EXPECT_LT(switcher->GetEditOverlayBox()->GetBounds().x1, switcher->GetPinWidgetsBox()->GetBounds().x0);
    EXPECT_LT(switcher->GetShowOverlayBox()->GetBounds().x1, switcher->GetEditOverlayBox()->GetBounds().x0);
}

TEST_F(SwitcherTest, TheTenthBoxSelectsPageNineAndTheCurrentBoxChangesNothing)
{
    Pages().CreateTransitions(400); // "INSTANT": a page switch is over at once
    TapOn(*switcher->GetPageButtons()[9]);
    EXPECT_EQ(Pages().GetCurrentIndex(), 9);
    TapOn(*switcher->GetPageButtons()[9]);
    EXPECT_EQ(Pages().GetCurrentIndex(), 9);
    TapOn(*switcher->GetPageButtons()[0]);
    EXPECT_EQ(Pages().GetCurrentIndex(), 0);
}

TEST_F(SwitcherTest, ShowOverlayShowsItAndMarksTheProjectUnsaved)
{
    WorkSpace& overlay = *Pages().GetOverlay();
    const bool before = overlay.IsVisible();
    UserConfig::Instance()->unsaved = false;
    TapOn(*switcher->GetShowOverlayBox());
    EXPECT_EQ(overlay.IsVisible(), !before);
    EXPECT_TRUE(UserConfig::Instance()->unsaved);
    EXPECT_EQ(switcher->GetShowOverlayBox()->IsChecked(), !before);
}

TEST_F(SwitcherTest, TheOverlayHiddenOverOscUnticksTheBoxWithoutItsHandler)
{
    WorkSpace& overlay = *Pages().GetOverlay();
    overlay.SetVisible(true);
    switcher->Arrange();
    ASSERT_TRUE(switcher->GetShowOverlayBox()->IsChecked());
    int calls = 0;
    switcher->GetShowOverlayBox()->ChangeHandlers.Add(this, 1, [&](CheckBox*, bool) { ++calls; });
    Osc::Get(0)->Dispatch("/Vantel/Overlay/Show", Xli::Value(0.0));
    Step();
    switcher->Arrange();
    EXPECT_FALSE(overlay.IsVisible());
    EXPECT_FALSE(switcher->GetShowOverlayBox()->IsChecked());
    EXPECT_EQ(calls, 0);
}

TEST_F(SwitcherTest, EditOverlayMakesPinWidgetsActOnTheOverlay)
{
    WorkSpace& page = *Pages().GetActiveWorkSpace();
    TapOn(*switcher->GetEditOverlayBox());
    ASSERT_TRUE(Pages().IsEditingOverlay());
    WorkSpace& overlay = *Pages().GetOverlay();
    ASSERT_EQ(Pages().GetActiveWorkSpace(), &overlay);

    int pinnedEvents = 0;
    overlay.PinnedChanged.Subscribe(FuncL<bool>(this, 1, [&](EventSender, bool) { ++pinnedEvents; }));
    TapOn(*switcher->GetPinWidgetsBox());
    EXPECT_TRUE(overlay.IsPinned());
    EXPECT_FALSE(page.IsPinned());
    EXPECT_EQ(pinnedEvents, 1);

    // Back on the page, the box shows the page's own flag.
    TapOn(*switcher->GetEditOverlayBox());
    EXPECT_FALSE(Pages().IsEditingOverlay());
    EXPECT_FALSE(switcher->GetPinWidgetsBox()->IsChecked());
}
