// The root widget's gestures on empty parts of the surface: the corner drag
// between play and edit mode, the curtain, presentation mode, the selection
// rectangle, the two-finger swipe and the tap; and its "gridSize" key.

#include "tests/widgets/ProjectSupport.h"
#include "tests/widgets/WidgetSupport.h"

using namespace VantelTest;

namespace
{
    // The same numbers as the screen metrics set in ProjectTest::SetUp. Corner points such as W -
    // 100 are measured from them, so the two places have to change together.
    constexpr float W = 1920.0f;
    constexpr float H = 1035.0f;

    // Starts each test with an open new project, a plain Widget standing in for the panel manager
    // and the frame clock at 10 s; tests move time on by calling Frame.
    class RootWidgetTest : public ProjectTest
    {
    protected:
        void SetUp() override
        {
            // The base goes first because it saves the user config, so the transition set below is
            // undone with the rest. The factory has to be in place before StartNewProject builds a
            // root.
            ProjectTest::SetUp();
            RootWidget::SetPanelManagerFactory([] { return New<Widget>(); });
            UserConfig::Instance()->transition = TypeId::SimpleTransition;
            FrameClock::Set(10.0);
            StartNewProject();
        }
        void TearDown() override
        {
            ProjectTest::TearDown();
            RootWidget::SetPanelManagerFactory({});
        }

        // Looked up on every call because StartNewProject replaces the root; a reference kept
        // across it would belong to the old project.
        RootWidget& Root() { return *Project::GetCurrent()->GetRoot(); }
        PlayDragState Curtain() { return Root().GetPlayDrag()->GetState(); }

        void Send(WindowEventType type, glm::vec2 p, int pointer = 0, bool command = false)
        {
            WindowEvent e;
            e.type = type;
            e.x = p.x;
            e.y = p.y;
            e.pointer = pointer;
            e.command = command;
            Root().OnWindowEvent(e);
        }
        void Down(glm::vec2 p, int pointer = 0) { Send(WindowEventType::PointerDown, p, pointer); }
        void Move(glm::vec2 p, int pointer = 0) { Send(WindowEventType::PointerMove, p, pointer); }
        void Up(glm::vec2 p, int pointer = 0) { Send(WindowEventType::PointerUp, p, pointer); }

        // Advances the frame clock and runs a frame's update.
        void Frame(double seconds)
        {
            FrameClock::Set(FrameClock::Now() + seconds);
            Root().Update(FrameClock::Now());
            Root().FlushRemovedChildren();
        }

        // The curtain takes 0.5 s to open, so one frame of 0.6 s brings it to rest. A failed
        // ASSERT leaves only this helper, not the test that called it.
        void EnterEditModeFully()
        {
            Root().EnterEditMode();
            Frame(0.6);
            ASSERT_EQ(Curtain(), PlayDragState::Edit);
        }

        // Probe takes a position and a size, so the corners are converted: Rect(300, 300, 400,
        // 360) becomes a probe of 100 by 60 at (300, 300). The returned pointer owns nothing and
        // is good only while the page keeps the child.
        Probe* AddProbe(Rect r)
        {
            WorkSpace* ws = Manager()->GetActiveWorkSpace();
            auto probe = New<Probe>(r.x0, r.y0, r.Width(), r.Height());
            probe->SetParent(ws);
            ws->AddChild(probe);
            return probe.Get();
        }
    };
}

TEST_F(RootWidgetTest, WhereACornerDragStarts)
{
    struct Case
    {
        const char* name;
        bool edit;
        bool presentation;
        glm::vec2 at;
        bool starts;
    };
    // The corner that starts a drag depends on the mode: top right in play mode, bottom right in
    // edit mode, and in presentation mode not even the top right.
    const Case cases[] = {
        {"play, top right", false, false, {W - 100, 50}, true},
        {"play, bottom right", false, false, {W - 100, H - 50}, false},
        {"play, top middle", false, false, {W / 2, 50}, false},
        {"edit, bottom right", true, false, {W - 100, H - 50}, true},
        {"edit, top right", true, false, {W - 100, 50}, false},
        {"presentation, top right", false, true, {W - 100, 50}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Presentation mode blocks ToggleEditMode, so it is switched off until the case has
        // reached its mode, and only then set as the case asks.
        UserConfig::Instance()->show = false;
        if (Root().IsEditMode() != c.edit)
            Root().ToggleEditMode();
        Frame(0.6);
        UserConfig::Instance()->show = c.presentation;
        Down(c.at);
        // Read while the pointer is still down, since the release ends the dragging state.
        EXPECT_EQ(Curtain() == PlayDragState::Dragging, c.starts);
        Up(c.at);
        Frame(0.6);
    }
}

TEST_F(RootWidgetTest, DraggingTheCornerDownEntersEditModeAndTheCurtainFollows)
{
    Down({W - 100, 50});
    Move({W - 90, 500});
    // The curtain's value is the pointer's height as a share of the screen: 500 / 1035 is about
    // 0.483. The sideways movement has no part in it.
    EXPECT_NEAR(Root().GetPlayDrag()->GetV(), 500 / H, 1e-6);
    Move({W - 60, H - 40});
    Up({W - 60, H - 40});
    EXPECT_TRUE(Root().IsEditMode());
    // The release changes the mode and shows the panels at once, while the curtain still has its
    // last stretch to animate.
    ASSERT_EQ(Curtain(), PlayDragState::Entering);
    EXPECT_TRUE(Root().GetPanelManagerWidget()->IsVisible());

    // The curtain grows from where the finger left it to full height in 0.5 s.
    const float s = (H - 40) / H;
    Frame(0.25);
    // Half of the 0.5 s has passed, and the gap still open is the cube of the remaining half,
    // 0.125, times the gap at release. That gap was 40 / 1035, about 0.0386, so the value is about
    // 0.9952.
    EXPECT_NEAR(Root().GetPlayDrag()->GetV(), 1 - 0.125f * (1 - s), 1e-5);
    Frame(0.3);
    EXPECT_EQ(Curtain(), PlayDragState::Edit);
    EXPECT_EQ(Root().GetPlayDrag()->GetV(), 1.0f);

    // Back up to the top right: play mode.
    Down({W - 50, H - 50});
    Move({W - 50, 30});
    Up({W - 50, 30});
    EXPECT_FALSE(Root().IsEditMode());
    EXPECT_FALSE(Root().GetPanelManagerWidget()->IsVisible());
    Frame(0.6);
    EXPECT_EQ(Curtain(), PlayDragState::Play);
    EXPECT_EQ(Root().GetPlayDrag()->GetV(), 0.0f);
}

TEST_F(RootWidgetTest, ReleasingTheCornerDragMidwayReturnsTheCurtain)
{
    // Play mode has to come first: the project starts in it, and the second round then moves on to
    // edit mode.
    for (bool edit : {false, true})
    {
        SCOPED_TRACE(edit ? "from edit mode" : "from play mode");
        if (edit)
            EnterEditModeFully();
        Down(edit ? glm::vec2(W - 50, H - 50) : glm::vec2(W - 50, 50));
        Move({W / 2, H / 2});
        Up({W / 2, H / 2});
        EXPECT_EQ(Root().IsEditMode(), edit);
        Frame(0.6);
        EXPECT_EQ(Curtain(), edit ? PlayDragState::Edit : PlayDragState::Play);
    }
}

TEST_F(RootWidgetTest, PresentationModeKeepsEditModeOff)
{
    UserConfig::Instance()->show = true;
    Root().EnterEditMode();
    EXPECT_FALSE(Root().IsEditMode());
    Root().ToggleEditMode();
    EXPECT_FALSE(Root().IsEditMode());
    Down({W - 100, 50});
    Move({W - 100, H - 50});
    Up({W - 100, H - 50});
    EXPECT_FALSE(Root().IsEditMode());
    EXPECT_EQ(Curtain(), PlayDragState::Play);
}

TEST_F(RootWidgetTest, SelectionRectangleNeedsMoreThanTwentyUnitsAndSelectsWhatItTouches)
{
    RegisterProbe();
    EnterEditModeFully();
    Probe* a = AddProbe(Rect(300, 300, 400, 360));
    Probe* b = AddProbe(Rect(600, 300, 700, 360));
    Probe* far = AddProbe(Rect(1500, 800, 1600, 860));

    // The press lands on an empty part of the page. 15 units of movement are too few for a
    // rectangle, 25 are enough.
    Down({200, 200});
    Move({215, 200});
    EXPECT_FALSE(Root().IsSelectionRectActive());
    Move({225, 200});
    EXPECT_TRUE(Root().IsSelectionRectActive());
    EXPECT_EQ(Root().GetSelectionRectAlpha(), 1.0f);
    // The rectangle now spans (200, 200) to (650, 330). It covers only the upper half of a and the
    // upper left part of b, so the selection shows that touching is enough; far begins at x =
    // 1500.
    Move({650, 330}); // reaches into b
    Up({650, 330});
    EXPECT_FALSE(Root().IsSelectionRectActive());
    const WidgetList& selection = Manager()->GetActiveWorkSpace()->GetSelection();
    EXPECT_EQ(selection.size(), 2u);
    auto selected = [&](Widget* w) { return std::find(selection.begin(), selection.end(), w) != selection.end(); };
    EXPECT_TRUE(selected(a));
    EXPECT_TRUE(selected(b));
    EXPECT_FALSE(selected(far));

    // Its alpha fades to nothing in 0.05 s.
    Frame(0.03);
    EXPECT_GT(Root().GetSelectionRectAlpha(), 0.0f);
    // 0.06 s in total, just past the end of the fade.
    Frame(0.03);
    EXPECT_EQ(Root().GetSelectionRectAlpha(), 0.0f);
}

TEST_F(RootWidgetTest, AReplacedRootIsReleasedWhileItsRectangleFades)
{
    EnterEditModeFully();
    Down({200, 200});
    Move({400, 400});
    Up({400, 400}); // the fade starts
    // This extra reference keeps the old root alive after the project is replaced, so its count
    // can still be read. A count of 1 means that this is the last one; a fade that still held the
    // root would raise it.
    Shared<RootWidget> old(&Root());
    UserConfig::Instance()->unsaved = false;
    StartNewProject(); // before any frame ran the fade
    EXPECT_EQ(old->GetRefCount(), 1) << "something of the old tree still holds its root";
}

TEST_F(RootWidgetTest, TwoFingerSwipeChangesWorkspace)
{
    struct Case
    {
        const char* name;
        int startPage;
        glm::vec2 d;
        double seconds;
        bool swipeSetting;
        int page;
        bool presentation = false;
    };
    // Speed is distance over time: 250 units in 0.5 s turn the page, the same distance in 1 s does
    // not. The diagonal move is about 255 units long, as fast as the first case, yet it changes
    // nothing. Pages count from 0, so index 31 is page 32, and neither end wraps around.
    const Case cases[] = {
        {"left, 500 units/s", 0, {-250, 0}, 0.5, true, 1},
        {"left, 250 units/s", 0, {-250, 0}, 1.0, true, 0},
        {"diagonal", 0, {-180, -180}, 0.5, true, 0},
        {"right goes back", 4, {250, 0}, 0.5, true, 3},
        {"right on page 1", 0, {250, 0}, 0.5, true, 0},
        {"left on page 32", 31, {-250, 0}, 0.5, true, 31},
        {"swiping switched off", 0, {-250, 0}, 0.5, false, 0},
        {"presentation mode swipes too", 0, {-250, 0}, 0.5, true, 1, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        UserConfig::Instance()->unsaved = false;
        StartNewProject();
        UserConfig::Instance()->swipe_to_change = c.swipeSetting;
        UserConfig::Instance()->show = c.presentation;
        Manager()->SelectWorkSpace(c.startPage, ChangeSource::User);
        Frame(0.1);
        ASSERT_EQ(Manager()->GetCurrentIndex(), c.startPage);

        const glm::vec2 start(900, 500);
        Down(start, 1);
        Down(start + glm::vec2(0, 100), 2);
        // Time has to pass between the presses and the move, because it sets the speed of the
        // swipe.
        Frame(c.seconds);
        Move(start + c.d, 1);
        // Checked before the fingers lift: the move itself turns the page, and one moving finger
        // of the two is enough.
        EXPECT_EQ(Manager()->GetCurrentIndex(), c.page);
        Up(start + c.d, 1);
        Up(start + glm::vec2(0, 100), 2);
    }
}

TEST_F(RootWidgetTest, TapsInEditModeClearTheSelectionThenToggleThePanels)
{
    RegisterProbe();
    EnterEditModeFully();
    Probe* a = AddProbe(Rect(300, 300, 400, 360));
    WorkSpace* ws = Manager()->GetActiveWorkSpace();
    ws->Select(Shared<Widget>(a));
    Widget* panels = Root().GetPanelManagerWidget();
    ASSERT_TRUE(panels->IsVisible());

    // The point (1000, 900) lies outside the probe, so the tap reaches an empty part of the page.
    // The first tap only clears the selection; the panels toggle once nothing is selected.
    auto tap = [&] {
        Down({1000, 900});
        Up({1000, 900});
    };
    tap();
    EXPECT_TRUE(ws->GetSelection().empty());
    EXPECT_TRUE(panels->IsVisible());
    tap();
    EXPECT_FALSE(panels->IsVisible());
    tap();
    EXPECT_TRUE(panels->IsVisible());
}

TEST_F(RootWidgetTest, GridSizeIsNeverBelowOne)
{
    struct Case
    {
        const char* key; // the "gridSize" entry, empty for none
        int grid;
    };
    const Case cases[] = {{"0", 1}, {"-5", 1}, {"8", 8}, {"", 16}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.key);
        Xli::Value node = Root().Serialize();
        // Serialize writes the entry itself, so it is taken out first; otherwise the case with an
        // empty key would not test a missing entry, which has to give 16.
        node.Remove("gridSize");
        if (*c.key)
            node.Set("gridSize", Xli::Value(int32_t(std::stoi(c.key))));
        RootWidget root;
        root.Deserialize(node);
        EXPECT_EQ(root.GetGridSize(), c.grid);
        // The corrected value is also the one saved: a root loaded with -5 writes 1.
        EXPECT_EQ(root.Serialize()["gridSize"].ToInt(), c.grid);
    }
}
