// Pop-ups: showing joins the panel manager, hiding fades out and leaves it,
// a focus change elsewhere hides at once; and the rules that keep a pop-up
// from being lost: a show while its removal is queued, one held hide fade,
// touches dropped on leaving, a dying manager.

#include "tests/editor/PanelSupport.h"

#include "editor/PopUp.h"

using namespace EditorTest;

namespace
{
    using TestPopUp = Counted<PopUp>;

    class PopUpTest : public EditorProjectTest
    {
    protected:
        void SetUp() override
        {
            EditorProjectTest::SetUp();
            popup = New<TestPopUp>();
            popup->SetBounds(Rect(100, 100, 300, 300));
            inside = New<VantelTest::Probe>(20, 20, 50, 50);
            inside->SetParent(popup.Get());
            popup->Widget::AddChild(inside);
            Step();
        }

        bool InManager() { return Manager().HasChild(popup.Get()) && !Manager().IsPendingRemoval(popup.Get()); }
        size_t FocusEntries() { return Root().FocusChanged.Contains(popup.Get(), PopUp::FocusTag) ? 1 : 0; }

        Shared<TestPopUp> popup;
        Shared<VantelTest::Probe> inside;
    };
}

TEST_F(PopUpTest, ShowJoinsTheManagerOnceAndIsOpaqueFromTheNextUpdate)
{
    EXPECT_FALSE(popup->GetVisibleFlag());
    EXPECT_EQ(popup->GetParent(), nullptr);

    popup->SetVisible(true);
    popup->SetVisible(true);
    EXPECT_EQ(popup->shows, 2);
    EXPECT_TRUE(InManager());
    EXPECT_EQ(Manager().GetChildCount(), 1);
    EXPECT_EQ(FocusEntries(), 1u);
    EXPECT_EQ(popup->GetOpacity(), 0.0f);
    Step();
    EXPECT_EQ(popup->GetOpacity(), 1.0f);
    EXPECT_EQ(popup->GetParent(), &Manager());
}

TEST_F(PopUpTest, HideFadesOverAFifthOfASecondThenLeavesTheManager)
{
    popup->SetVisible(true);
    Step();
    popup->SetVisible(false);
    popup->SetVisible(false); // one fade, one OnHide
    Frame(now + 0.1);
    EXPECT_TRUE(InManager());
    EXPECT_TRUE(popup->IsVisible());
    EXPECT_NEAR(popup->GetOpacity(), 0.5f, 1e-3f);
    EXPECT_EQ(popup->hides, 0);

    Frame(now + 0.11);
    EXPECT_EQ(popup->hides, 1);
    EXPECT_FALSE(popup->GetVisibleFlag());
    Step();
    EXPECT_FALSE(Manager().HasChild(popup.Get()));
    EXPECT_EQ(popup->GetParent(), nullptr);
    Frame(now + 1.0);
    EXPECT_EQ(popup->hides, 1);
}

TEST_F(PopUpTest, AShowDuringTheHideFadeCancelsIt)
{
    popup->SetVisible(true);
    Step();
    popup->SetVisible(false);
    Frame(now + 0.1);
    popup->SetVisible(true);
    Frame(now + 0.5);
    EXPECT_EQ(popup->hides, 0);
    EXPECT_TRUE(popup->IsVisible());
    EXPECT_TRUE(InManager());
    EXPECT_EQ(popup->GetOpacity(), 1.0f);

    // A later hide fades again.
    popup->SetVisible(false);
    Frame(now + 0.3);
    EXPECT_EQ(popup->hides, 1);
    EXPECT_FALSE(popup->GetVisibleFlag());
}

// Focus changes: a press elsewhere hides at once (no fade, no OnHide), a
// press inside keeps the pop-up, and a pop-up that keeps its place on focus
// loss stays.
TEST_F(PopUpTest, FocusLossHidesAtOnceUnlessThePopUpKeepsItsPlace)
{
    struct Case
    {
        const char* name;
        glm::vec2 press;
        bool hidesOnFocusLoss;
        bool staysOpen;
    };
    const Case cases[] = {
        {"press elsewhere", {900, 900}, true, false},
        {"press on a control inside", {130, 130}, true, true},
        {"press elsewhere, keeps its place", {900, 900}, false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        popup->hidesOnFocusLoss = c.hidesOnFocusLoss;
        popup->SetVisible(true);
        Step();
        Tap(c.press.x, c.press.y);
        Step();
        EXPECT_EQ(popup->GetVisibleFlag(), c.staysOpen);
        EXPECT_EQ(popup->hides, 0);
        EXPECT_EQ(InManager(), c.staysOpen);
        popup->HideAtOnce();
        Step();
    }
}

TEST_F(PopUpTest, AHideAtOnceAndAShowInOneFrameKeepThePopUpInTheManager)
{
    popup->SetVisible(true);
    Step();
    popup->HideAtOnce(); // queues the removal
    EXPECT_TRUE(Manager().IsPendingRemoval(popup.Get()));
    popup->SetVisible(true);
    Step(); // the flush
    EXPECT_TRUE(InManager());
    EXPECT_TRUE(popup->IsVisible());

    // A tap on the pop-up's own control in one frame: the press's focus
    // change keeps it, and it is still there after the flush.
    Tap(130, 130);
    Step();
    EXPECT_TRUE(InManager());
    EXPECT_TRUE(popup->IsVisible());
}

TEST_F(PopUpTest, LeavingTheManagerDropsTheTouchesOfItsControls)
{
    popup->SetVisible(true);
    Step();
    Down(130, 130);
    Step();
    ASSERT_TRUE(inside->TracksPointer(0));

    popup->HideAtOnce();
    Step();
    EXPECT_EQ(popup->GetParent(), nullptr);
    EXPECT_FALSE(inside->TracksPointer(0));
    EXPECT_TRUE(popup->GetTouches().empty());

    // Shown again, the control takes its next press.
    popup->SetVisible(true);
    Step();
    inside->log.clear();
    Down(130, 130);
    Step();
    EXPECT_NE(std::find(inside->log.begin(), inside->log.end(), "touch-down"), inside->log.end());
}

TEST_F(PopUpTest, ADyingManagerHidesAndDetachesItsPopUps)
{
    popup->SetVisible(true);
    Step();
    popup->SetVisible(false); // mid-fade when the project goes
    CloseProject();
    EXPECT_EQ(popup->GetParent(), nullptr);
    EXPECT_FALSE(popup->GetVisibleFlag());

    // The next project's manager takes it when it is shown again.
    StartNewProject();
    Manager().SetVisible(true);
    popup->SetVisible(true);
    Frame(now + 1.0);
    EXPECT_TRUE(InManager());
    EXPECT_TRUE(popup->IsVisible());
    EXPECT_EQ(popup->hides, 0);
}
