// The frame routine: splash timing, the order of the input drains, the global
// keys, the layout at a UI scale, and the guard against nested frames.

#include "tests/shell/AppSupport.h"

using namespace Vantel;
using namespace Vantel::Testing;

namespace
{
    using Log = std::vector<std::string>;
    using W = WindowEventType;

    WindowEvent KeyEv(W type, int key, bool cmd = false, bool shift = false)
    {
        WindowEvent e;
        e.type = type;
        e.key = key;
        e.command = cmd;
        e.shift = shift;
        return e;
    }

    bool IsRoutine(const std::string& line)
    {
        for (const char* p : {"osc ", "midi", "root-size", "flush", "update", "atlases"})
            if (line.rfind(p, 0) == 0)
                return true;
        return false;
    }

    class FrameRoutine : public AppFixture
    {
    protected:
        void SetUp() override
        {
            AppFixture::SetUp();
            StartUp(1.0);
        }

        // Runs a splash whose atlases need `steps` steps, with frames at the
        // given times of its hold, then normal frames.
        void ExpectAtlasSteps(int steps, const std::vector<double>& holdFrames, size_t stepsTaken, bool builtAfter)
        {
            fake.atlasSteps = steps;
            FrameAt(1.5);  // t = 0, fading in
            FrameAt(2.25); // t = 0.75
            EXPECT_TRUE(fake.Entries("atlases").empty());
            for (double at : holdFrames) // t = 1.5 and on: full opacity
                FrameAt(at);
            EXPECT_EQ(fake.Entries("atlases step").size(), stepsTaken);
            FrameAt(5.25); // t = 3.75: fading out
            FrameAt(6.5);  // normal frames
            FrameAt(6.6);
            EXPECT_EQ(fake.Entries("atlases step").size(), stepsTaken);
            EXPECT_EQ(fake.Entries("atlases").size() - stepsTaken, builtAfter ? 1u : 0u);
        }

        // The log without the steps every frame has.
        Log Commands() const
        {
            Log out;
            for (const std::string& l : fake.log)
                if (!IsRoutine(l))
                    out.push_back(l);
            return out;
        }
    };
}

TEST_F(FrameRoutine, NormalFrameDrainsEndpointsThenMidiThenInputThenUpdates)
{
    const double t = PassSplash();
    GetHandler()->OnMouseDown(window.Get(), 10, 20, 1, 0);
    GetHandler()->OnKeyUp(window.Get(), 'Q', 0);
    FrameAt(t);
    EXPECT_EQ(fake.log, (Log{
                            "root-size 800x600", // the size check that opens every frame
                            "atlases",           // not built during the splash hold: built now
                            "osc 0", "osc 1", "osc 2", "osc 3", "osc 4", "midi", "route event 3 key 0 at 10,20 p0",
                            "route event 2 key 81 at 0,0 p0", "root-size 800x600", "flush",
                            "update 5.5", // frame time 6.5 minus the start time 1
                        }));
}

// Keys pressed during the splash wait for the first normal frame; pointer
// events made on the splash are dropped, since the page they would land on
// has not been shown.
TEST_F(FrameRoutine, InputDuringTheSplashWaitsForTheFirstNormalFrame)
{
    FrameAt(2.0); // first frame: the five seconds count from here
    for (int i = 0; i < 3; ++i)
        GetHandler()->OnTouchDown(window.Get(), i + 1, 0, static_cast<float>(i), 0.0f);
    GetHandler()->OnKeyDown(window.Get(), 'A', 0);
    GetHandler()->OnTouchUp(window.Get(), 1, 0, 0.0f, 0.0f);
    FrameAt(4.0);
    GetHandler()->OnTouchMove(window.Get(), 2, 0, 5.0f, 0.0f);
    FrameAt(6.999);
    EXPECT_TRUE(fake.Entries("osc").empty());
    EXPECT_TRUE(fake.Entries("midi").empty());
    EXPECT_TRUE(fake.Entries("route").empty());
    EXPECT_TRUE(fake.Entries("update").empty());

    FrameAt(7.0);
    EXPECT_EQ(fake.Entries("route"), (Log{"route event 1 key 65 at 0,0 p0"}));
    EXPECT_EQ(fake.Entries("osc").size(), 5u);
}

TEST_F(FrameRoutine, SplashEndsEvenWhenTheFirstFrameIsAtTheStartTime)
{
    FrameAt(1.0); // exactly the start time
    FrameAt(5.999);
    EXPECT_TRUE(fake.Entries("update").empty());
    FrameAt(6.0);
    EXPECT_EQ(fake.Entries("update"), (Log{"update 5"}));
}

// The atlases are built a step a splash frame while the splash holds (at
// full opacity), never while it fades; what is left is built in the first
// normal frame, once.
TEST_F(FrameRoutine, GlyphAtlasesAreBuiltAStepAFrameWhileTheSplashHolds) { ExpectAtlasSteps(1, {3.0, 4.0}, 1, false); }

TEST_F(FrameRoutine, GlyphAtlasesNeedingSeveralStepsTakeOneAFrame)
{
    ExpectAtlasSteps(3, {3.0, 3.1, 3.2, 4.0, 4.5}, 3, false);
}

TEST_F(FrameRoutine, GlyphAtlasesUnfinishedByTheEndOfTheHoldAreBuiltInTheFirstNormalFrame)
{
    ExpectAtlasSteps(100, {3.0, 3.1, 4.0}, 3, true);
}

TEST_F(FrameRoutine, GlobalKeysOnKeyUp)
{
    struct Case
    {
        const char* name;
        WindowEvent event;
        bool edit;
        bool keyboard;
        Log commands; // besides routing the event to the root
    };
    const Case cases[] = {
        {"tab toggles edit mode", KeyEv(W::KeyUp, Key::Tab, false, true), false, false, {"toggle-edit"}},
        {"cmd+Z outside edit mode: no undo", KeyEv(W::KeyUp, 'Z', true), false, false, {}},
        {"cmd+Z in edit mode: undo", KeyEv(W::KeyUp, 'Z', true), true, false, {"undo"}},
        {"Z alone in edit mode", KeyEv(W::KeyUp, 'Z'), true, false, {}},
        {"cmd+Z pressed (not released)", KeyEv(W::KeyDown, 'Z', true), true, false, {}},
        {"cmd+Y in edit mode: redo", KeyEv(W::KeyUp, 'Y', true), true, false, {"redo"}},
        {"cmd+A in edit mode: select all", KeyEv(W::KeyUp, 'A', true), true, false, {"select-all"}},
        {"cmd+A with the keyboard shown", KeyEv(W::KeyUp, 'A', true), true, true, {}},
        {"cmd+A in play mode", KeyEv(W::KeyUp, 'A', true), false, false, {}},
        {"cmd+C in edit mode", KeyEv(W::KeyUp, 'C', true), true, false, {"copy"}},
        {"cmd+C with the keyboard shown", KeyEv(W::KeyUp, 'C', true), true, true, {"keyboard-copy"}},
        {"cmd+C in play mode", KeyEv(W::KeyUp, 'C', true), false, false, {}},
        {"cmd+V in edit mode", KeyEv(W::KeyUp, 'V', true), true, false, {"paste"}},
        {"cmd+X in edit mode", KeyEv(W::KeyUp, 'X', true), true, false, {"cut"}},
        {"cmd+N", KeyEv(W::KeyUp, 'N', true), false, false, {"new"}},
        {"cmd+O", KeyEv(W::KeyUp, 'O', true), false, false, {"open"}},
        {"cmd+S saves", KeyEv(W::KeyUp, 'S', true), false, false, {"save"}},
        {"cmd+shift+S saves as", KeyEv(W::KeyUp, 'S', true, true), true, false, {"saveas"}},
        {"S alone", KeyEv(W::KeyUp, 'S'), false, false, {}},
        {"escape released: not a close request", KeyEv(W::KeyUp, Key::Escape), false, false, {}},
    };
    double t = PassSplash();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        fake.editMode = c.edit;
        fake.keyboardVisible = c.keyboard;
        fake.log.clear();
        InputState::PushEvent(c.event);
        FrameAt(t += 0.02);
        Log expected = c.commands;
        expected.push_back("route " + Describe(c.event)); // every key still reaches the root
        EXPECT_EQ(Commands(), expected);
    }
}

TEST_F(FrameRoutine, EscapePressAsksToCloseAndIsNotRouted)
{
    const double t = PassSplash();
    GetHandler()->OnKeyDown(window.Get(), 'B', 0); // held
    GetHandler()->OnKeyDown(window.Get(), Key::Escape, 0);
    GetHandler()->OnKeyUp(window.Get(), 'Q', 0);
    FrameAt(t);
    EXPECT_EQ(Commands(),
              (Log{"route event 1 key 66 at 0,0 p0", "confirm-exit", "before-exit", "route event 2 key 81 at 0,0 p0"}));
    EXPECT_TRUE(window->IsClosed());
    EXPECT_EQ(InputState::GetKeyState('B'), 0);
}

TEST_F(FrameRoutine, CommandsThatOpenDialogsForgetTheHeldKeys)
{
    double t = PassSplash();
    for (int key : {'N', 'O', 'S'})
    {
        SCOPED_TRACE(static_cast<char>(key));
        GetHandler()->OnKeyDown(window.Get(), 'Q', 0);
        GetHandler()->OnKeyUp(window.Get(), key, Modifier::Command);
        FrameAt(t += 0.02);
        EXPECT_EQ(InputState::GetKeyState('Q'), 0);
    }
    // Other shortcuts leave the table alone.
    GetHandler()->OnKeyDown(window.Get(), 'Q', 0);
    GetHandler()->OnKeyUp(window.Get(), Key::Tab, 0);
    FrameAt(t += 0.02);
    EXPECT_EQ(InputState::GetKeyState('Q'), 1);
}

TEST_F(FrameRoutine, F1FlipsTheFullScreenOption)
{
    double t = PassSplash();
    for (bool expected : {false, true, false})
    {
        GetHandler()->OnKeyUp(window.Get(), Key::F1, 0);
        FrameAt(t += 0.02);
        EXPECT_EQ(window->LastOption(), expected);
    }
    EXPECT_EQ(window->OptionToggles(), 3);
}

TEST_F(FrameRoutine, UiScaleShrinksTheWorkspaceButNotTheOverlays)
{
    FakeRenderer renderer(fake.log);
    app.renderer = &renderer;
    fake.uiScale = 2.0f;
    const double t = PassSplash();
    GetHandler()->OnMouseDown(window.Get(), 100, 50, 1, 0);
    FrameAt(t);
    EXPECT_EQ(fake.log,
              (Log{
                  "glow 1600x1200", "root-size 400x300", "atlases", "osc 0", "osc 1", "osc 2", "osc 3", "osc 4", "midi",
                  "route event 3 key 0 at 50,25 p0", // in layout units
                  "root-size 400x300", "flush", "update 5.5", "draw-scene",
                  "draw-overlay 1600x1200 points 800x600 hint", // in points at scale 1
              }));
    // The keyboard and the panels are placed for the view in points too.
    using Size = std::pair<float, float>;
    EXPECT_EQ(fake.overlayLayouts.back(), Size(800, 600));

    fake.hasWidgets = true;
    fake.log.clear();
    FrameAt(t + 0.02);
    EXPECT_EQ(fake.Entries("draw-overlay"), (Log{"draw-overlay 1600x1200 points 800x600"}));
}

TEST_F(FrameRoutine, EventsAfterAProjectOpensUseItsScale)
{
    const double t = PassSplash();
    fake.onOpen = [this] { fake.uiScale = 2.0f; };
    GetHandler()->OnMouseDown(window.Get(), 100, 50, 1, 0);
    GetHandler()->OnKeyUp(window.Get(), 'O', Modifier::Command);
    GetHandler()->OnMouseUp(window.Get(), 100, 50, 1, 0);
    FrameAt(t);
    EXPECT_EQ(fake.Entries("route"), (Log{"route event 3 key 0 at 100,50 p0", "route event 2 key 79 cmd at 0,0 p0",
                                          "route event 0 key 0 at 50,25 p0"}));
}

TEST_F(FrameRoutine, SplashFramesDrawTheSplashOnly)
{
    FakeRenderer renderer(fake.log);
    app.renderer = &renderer;
    FrameAt(1.0);
    FrameAt(1.75);
    renderer.textureSize = {0, 0}; // splash.png missing: the quad and text are skipped
    FrameAt(3.0);
    EXPECT_EQ(fake.Entries("draw"),
              (Log{"draw-splash 1600x1200 fade 0 VERSION 1.7.3", "draw-splash 1600x1200 fade 0.5 VERSION 1.7.3",
                   "draw-splash 1600x1200 fade 1 no-image"}));
}

TEST_F(FrameRoutine, NestedFrameRequestsReturnAtOnce)
{
    const double t = PassSplash();
    int nested = 0;
    fake.onRoute = [&](const WindowEvent&) {
        ++nested;
        App::DrawFrame(app); // as a nested event loop inside a command would
    };
    GetHandler()->OnKeyUp(window.Get(), 'Q', 0);
    GetHandler()->OnKeyUp(window.Get(), 'R', 0);
    FrameAt(t);
    EXPECT_EQ(nested, 2);
    EXPECT_EQ(fake.Entries("osc").size(), 5u);
    EXPECT_EQ(fake.Entries("update").size(), 1u);
    EXPECT_FALSE(app.frame.inFrame);

    // The guard is lifted afterwards: the next frame runs in full.
    fake.onRoute = nullptr;
    fake.log.clear();
    FrameAt(t + 0.02);
    EXPECT_EQ(fake.Entries("osc").size(), 5u);
}

namespace
{
    // A desktop whose message box spins the frame routine, as a modal box's
    // nested event loop does.
    class FrameSpinningUi : public ScriptedPlatformUi
    {
    public:
        explicit FrameSpinningUi(App& app) : app_(app) {}
        int MessageBox(Win* parent, const std::string& title, const std::string& text, int kind) override
        {
            App::DrawFrame(app_);
            return ScriptedPlatformUi::MessageBox(parent, title, text, kind);
        }

    private:
        App& app_;
    };
}

TEST_F(FrameRoutine, NoFrameRunsWhileAModalBoxIsOpen)
{
    const double t = PassSplash();
    FrameSpinningUi spinning(app);
    ScopedPlatformUi scoped(spinning);
    spinning.QueueAnswer(MessageBoxResult::Ok);
    spinning.QueueAnswer(MessageBoxResult::Ok);
    now = t;

    // From a menu command, outside any frame.
    MessageBox(GetMainWindow(), "Title", "Text", MessageBoxKind::Ok);
    EXPECT_TRUE(fake.log.empty());

    // From inside a frame.
    fake.onRoute = [](const WindowEvent&) { MessageBox(GetMainWindow(), "Title", "Text", MessageBoxKind::Ok); };
    GetHandler()->OnKeyUp(window.Get(), 'Q', 0);
    App::DrawFrame(app);
    EXPECT_EQ(fake.Entries("osc").size(), 5u);
    EXPECT_EQ(spinning.Prompts().size(), 2u);
}

TEST(SplashTiming, FadesInHoldsAndFadesOut)
{
    const std::pair<double, float> cases[] = {
        {0.0, 0.0f}, {0.75, 0.5f}, {1.5, 1.0f}, {2.5, 1.0f}, {3.5, 1.0f}, {4.25, 0.5f}, {5.0, 0.0f},
    };
    for (auto [t, fade] : cases)
    {
        SCOPED_TRACE(t);
        EXPECT_FLOAT_EQ(SplashFade(t), fade);
    }
}

TEST(SplashTiming, SplashGeometryFollowsTheLayoutAndTexture)
{
    // Layout 1000 x 800 (fractions truncated), texture 1024 x 512.
    for (glm::vec2 layout : {glm::vec2(1000, 800), glm::vec2(1000.9f, 800.9f)})
    {
        const auto s = ComputeSplashLayout(layout, {1024, 512});
        ASSERT_TRUE(s);
        EXPECT_FLOAT_EQ(s->w, 750);
        EXPECT_FLOAT_EQ(s->x, 125);
        EXPECT_FLOAT_EQ(s->h, 375);
        EXPECT_FLOAT_EQ(s->y, 212.5f);
        EXPECT_EQ(s->textX0, 525);
        EXPECT_EQ(s->textY0, 267);
        EXPECT_EQ(s->textX1, 799);
        EXPECT_EQ(s->textY1, 303);
        EXPECT_FLOAT_EQ(s->textSize, 30.0f * 750.0f / 1024.0f);
    }
    EXPECT_FALSE(ComputeSplashLayout({1000, 800}, {0, 512}));
    EXPECT_FALSE(ComputeSplashLayout({1000, 800}, {1024, 0}));
}

TEST_F(FrameRoutine, LayoutIsThePointSizeDividedByTheScaleAndRounded)
{
    struct Case
    {
        glm::ivec2 points;
        float scale;
        const char* rootSize;
    };
    const Case cases[] = {
        {{800, 600}, 1.0f, "root-size 800x600"},  {{800, 600}, 2.0f, "root-size 400x300"},
        {{801, 601}, 2.0f, "root-size 401x301"},                                           // 400.5 rounds up
        {{1000, 700}, 1.5f, "root-size 667x467"}, {{800, 600}, 0.0f, "root-size 800x600"}, // unusable factor: unscaled
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.rootSize);
        window->SetViewSize(c.points, c.points * 2);
        fake.uiScale = c.scale;
        fake.log.clear();
        UpdateLayout(app);
        EXPECT_EQ(fake.log, (Log{c.rootSize}));
    }
}
