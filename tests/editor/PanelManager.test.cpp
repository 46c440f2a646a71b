// The panel manager: the dock layout by anchor code, the fit of the two
// top-left panels, the fading show and hide, input scaled by the UI scale,
// and a manager made of any subset of its panels.

#include "tests/editor/PanelSupport.h"

#include "editor/PopUp.h"
#include "widgets/WorkSpaceManager.h"

#include <map>

using namespace EditorTest;

namespace
{
    class PanelManagerTest : public EditorProjectTest
    {
    protected:
        void SetUp() override
        {
            RegisterStubPanels({Slot::SystemMenu, Slot::WidgetPalette, Slot::WidgetProperties, Slot::WorkSpaceSwitcher,
                                Slot::PaletteEditorPanel});
            overlaySize = {1000, 700};
            EditorProjectTest::SetUp();
        }
        void TearDown() override
        {
            EditorProjectTest::TearDown();
            RegisterStubPanels({});
        }

        glm::vec2 At(Slot slot) { return Manager().GetPanel(slot)->GetPosition(); }
    };

    struct Placed
    {
        int anchor;
        glm::vec2 size;
        glm::vec2 expected;
        glm::vec2 dockOffset{0, 0};
        glm::vec2 start{33, 44};
    };
}

// LayoutDocked on a 1000 x 700 container, one case per group of panels.
TEST(DockLayout, EveryAnchorCodeAt1000By700)
{
    struct Case
    {
        const char* name;
        std::vector<Placed> panels;
    };
    const Case cases[] = {
        {"bottom row of one", {{0, {600, 60}, {200, 630}}}},
        {"bottom row of two, centred together", {{0, {200, 50}, {245, 640}}, {0, {300, 50}, {455, 640}}}},
        {"top row", {{2, {100, 30}, {450, 10}}}},
        {"top left stacks rightwards with the dock offset",
         {{6, {200, 50}, {10, 10}}, {6, {300, 80}, {10 + 200 + 10 + 30, 10 + 5}, {30, 5}}}},
        {"top right stacks leftwards", {{10, {400, 100}, {590, 10}}, {10, {300, 50}, {1000 - 10 - 300 - 410, 10}}}},
        {"bottom right and bottom left corners", {{8, {150, 40}, {840, 650}}, {4, {100, 50}, {10, 640}}}},
        {"right column of two, centred together", {{9, {100, 200}, {890, 195}}, {9, {100, 100}, {890, 405}}}},
        {"left column", {{5, {100, 100}, {10, 300}}}},
        {"centred", {{1, {200, 100}, {400, 300}}}},
        {"not laid out", {{16, {200, 100}, {33, 44}}, {17, {50, 50}, {33, 44}}}},
        {"codes keep their own runs", {{6, {100, 50}, {10, 10}}, {10, {100, 50}, {890, 10}}, {6, {100, 50}, {120, 10}}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Widget container;
        std::vector<Shared<Panel>> panels;
        for (const Placed& p : c.panels)
        {
            auto panel = Attach(container, New<Panel>(&container, p.anchor));
            panel->SetBounds(Rect::FromPositionSize(p.start, p.size));
            panel->SetDockOffset(p.dockOffset);
            panels.push_back(panel);
        }
        LayoutDocked(container, {1000, 700});
        EXPECT_EQ(container.GetBounds(), Rect(0, 0, 1000, 700));
        for (size_t i = 0; i < panels.size(); ++i)
        {
            EXPECT_EQ(panels[i]->GetPosition(), c.panels[i].expected) << "panel " << i;
            EXPECT_EQ(panels[i]->GetSize(), c.panels[i].size) << "panel " << i;
        }
    }
}

TEST_F(PanelManagerTest, TheFrameLaysTheFivePanelsOutInTheirOrder)
{
    Step();
    EXPECT_EQ(Manager().GetChildCount(), 5);
    EXPECT_EQ(Manager().GetNaturalWidth(), 530.0f);
    EXPECT_EQ(At(Slot::SystemMenu), glm::vec2(10, 10));
    EXPECT_EQ(At(Slot::WidgetPalette), glm::vec2(10 + 200 + 10 + 30, 10));
    EXPECT_EQ(At(Slot::WidgetProperties), glm::vec2(590, 10));
    EXPECT_EQ(At(Slot::WorkSpaceSwitcher), glm::vec2(200, 630));
    EXPECT_EQ(At(Slot::PaletteEditorPanel), glm::vec2(840, 650));

    // A pop-up sized and centred joins the layout; one still unplaced does not.
    auto popup = New<PopUp>();
    popup->SetBounds(Rect(5, 5, 105, 55));
    popup->SetVisible(true);
    Step();
    EXPECT_EQ(popup->GetPosition(), glm::vec2(5, 5));
    popup->SetAnchor(Panel::Centred);
    Step();
    EXPECT_EQ(popup->GetPosition(), glm::vec2(450, 325));
}

// The top-left fit through the frame's layout, window width by window width:
// the natural width is 530.
TEST_F(PanelManagerTest, TheTopLeftPanelsFitTheWindowFrom60To100Percent)
{
    struct Case
    {
        float width;
        float storedScale;
        std::vector<float> applied; // the scale calls of this layout
        float dockOffset;
    };
    const Case cases[] = {
        {530, 1.0f, {1.0f}, 30},     // as wide as both: full size
        {265, 0.6f, {0.6f}, 18},     // half as wide: held at 0.6
        {530 * 0.62f, 0.6f, {}, 18}, // within the dead band: nothing
        {530 * 0.7f, 0.7f, {0.7f}, 21},
        {530 * 0.98f, 0.98f, {0.98f}, 29.4f},
        {530, 1.0f, {1.0f}, 30}, // back to exactly 1, though within the band
        {540, 1.0f, {}, 30},
        {1000, 1000 / 530.0f, {1.0f}, 30}, // wider: stays at full size
    };
    StubPanel& menu = Stub(Manager().GetSystemMenu());
    StubPanel& palette = Stub(Manager().GetWidgetPalette());
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.width);
        menu.scales.clear();
        palette.scales.clear();
        overlaySize = {c.width, 700};
        Step();
        EXPECT_NEAR(Manager().GetTopLeftScale(), c.storedScale, 1e-5f);
        ASSERT_EQ(menu.scales.size(), c.applied.size());
        ASSERT_EQ(palette.scales.size(), c.applied.size());
        for (size_t i = 0; i < c.applied.size(); ++i)
        {
            EXPECT_NEAR(menu.scales[i], c.applied[i], 1e-5f);
            EXPECT_NEAR(palette.scales[i], c.applied[i], 1e-5f);
        }
        EXPECT_NEAR(palette.GetDockOffset().x, c.dockOffset, 1e-4f);
        // The palette sits beside the menu as scaled, plus its offset.
        EXPECT_NEAR(At(Slot::WidgetPalette).x, 10 + menu.GetSize().x + 10 + c.dockOffset, 1e-3f);
    }
}

TEST_F(PanelManagerTest, ShowFadesInLongerTheFirstTimeAndAShowCancelsTheHide)
{
    PanelManager::ForgetEverShown();
    Manager().SetVisible(false);
    Frame(now + 1.0);
    ASSERT_FALSE(Manager().GetVisibleFlag());

    Manager().SetVisible(true); // the first show of the run: 0.4 s
    EXPECT_EQ(Manager().GetOpacity(), 0.0f);
    Frame(now + 0.2);
    EXPECT_NEAR(Manager().GetOpacity(), 0.5f, 1e-3f);
    Frame(now + 0.21);
    EXPECT_EQ(Manager().GetOpacity(), 1.0f);

    Manager().SetVisible(false);
    Frame(now + 0.1);
    Manager().SetVisible(false); // a second hide within the fade changes nothing
    EXPECT_NEAR(Manager().GetOpacity(), 0.5f, 1e-3f);
    Frame(now + 0.11);
    EXPECT_FALSE(Manager().GetVisibleFlag());

    Manager().SetVisible(true); // later shows: 0.2 s
    Frame(now + 0.1);
    EXPECT_NEAR(Manager().GetOpacity(), 0.5f, 1e-3f);
    Frame(now + 0.11);
    EXPECT_EQ(Manager().GetOpacity(), 1.0f);

    // A show during the hide: still visible, the fade-in starts from where
    // the hide had got to, and the hide never ends it.
    Manager().SetVisible(false);
    Frame(now + 0.1);
    Manager().SetVisible(true);
    EXPECT_NEAR(Manager().GetOpacity(), 0.5f, 1e-3f);
    Frame(now + 0.1);
    EXPECT_NEAR(Manager().GetOpacity(), 0.75f, 1e-3f);
    Frame(now + 1.0);
    EXPECT_TRUE(Manager().GetVisibleFlag());
    EXPECT_EQ(Manager().GetOpacity(), 1.0f);
}

TEST_F(PanelManagerTest, InputIsScaledByTheUiScaleAndOnlyPanelsTakeIt)
{
    UserConfig::Instance()->SetProjectUiScale(150);
    Step();
    StubPanel& properties = Stub(Manager().GetPanel(Slot::WidgetProperties)); // (590, 10) to (990, 310)
    auto below = New<VantelTest::Probe>(0, 0, 1000, 700);
    Attach(*WorkSpaceManager::GetActive(), below);

    // (400, 40) arrives after the frame's division by 1.5: (600, 60) in points.
    Down(400, 40);
    Up(400, 40);
    Step();
    ASSERT_FALSE(properties.touches.empty());
    EXPECT_EQ(properties.touches.front(), glm::vec2(600, 60));
    EXPECT_TRUE(below->log.empty());

    // Between the panels the press reaches the page below.
    EXPECT_FALSE(Manager().HitTest({300, 300}));
    Down(300, 300);
    Up(300, 300);
    Step();
    EXPECT_FALSE(below->log.empty());
}

TEST_F(PanelManagerTest, AManagerTakesAnySubsetOfItsPanels)
{
    struct Case
    {
        const char* name;
        std::vector<Slot> slots;
        float naturalWidth;
    };
    const Case cases[] = {
        {"none", {}, 0},
        {"only the switcher", {Slot::WorkSpaceSwitcher}, 0},
        {"the palette without the menu", {Slot::WidgetPalette, Slot::WidgetProperties}, 0},
        {"the menu and the palette", {Slot::SystemMenu, Slot::WidgetPalette}, 530},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        RegisterStubPanels(c.slots);
        PanelManager manager;
        EXPECT_EQ(manager.GetNaturalWidth(), c.naturalWidth);
        LayoutDocked(manager, {1000, 700}); // nothing to fit is no fault
        EXPECT_EQ(manager.GetTopLeftScale(), c.naturalWidth ? 1000 / 530.0f : 0.0f);
    }
}
