// The event handler's input slots, the input queue and the key table.

#include "tests/shell/AppSupport.h"

#include <cmath>
#include <limits>

using namespace Vantel;
using namespace Vantel::Testing;

namespace
{
    // The defaults let a table row name only what differs from an empty event. Command comes
    // before shift, so Ev(W::KeyUp, 90, true) is a key with command alone.
    WindowEvent Ev(WindowEventType type, int key = 0, bool cmd = false, bool shift = false, float x = 0, float y = 0,
                   int pointer = 0, char text = 0)
    {
        WindowEvent e;
        e.type = type;
        e.key = key;
        e.command = cmd;
        e.shift = shift;
        e.x = x;
        e.y = y;
        e.pointer = pointer;
        e.text = text;
        return e;
    }

    // Takes events until the queue is empty, so a second call returns nothing. Texts are returned
    // because a failed comparison of two lists then prints readable events.
    std::vector<std::string> Drain()
    {
        std::vector<std::string> out;
        WindowEvent e;
        while (InputState::PopEvent(e))
            out.push_back(Describe(e));
        return out;
    }

    // Runs the expected events through the same Describe as Drain, so both sides of a comparison
    // have the same form. The queue is not touched.
    std::vector<std::string> Described(const std::vector<WindowEvent>& events)
    {
        std::vector<std::string> out;
        for (const WindowEvent& e : events)
            out.push_back(Describe(e));
        return out;
    }

    // The application is started before each test, so GetHandler() has a handler to return.
    class InputEvents : public AppFixture
    {
    protected:
        void SetUp() override
        {
            AppFixture::SetUp();
            StartUp();
        }
    };

    using W = WindowEventType;
    constexpr int Shift = Modifier::Shift;
    constexpr int Cmd = Modifier::Command;

    // The expected list is complete and in order: an extra event fails a case just as a missing
    // one does, and an empty list means that the call is ignored.
    struct InputCase
    {
        const char* name;
        std::function<void(Handler&, Win*)> act;
        std::vector<WindowEvent> queued;
    };
}

TEST_F(InputEvents, HandlerSlotsQueueTheExpectedEvents)
{
    const std::vector<InputCase> cases = {
        {"key down carries both modifiers",
         [](Handler& h, Win* w) { h.OnKeyDown(w, 65, Shift | Cmd); },
         {Ev(W::KeyDown, 65, true, true)}},
        {"key up with command only", [](Handler& h, Win* w) { h.OnKeyUp(w, 90, Cmd); }, {Ev(W::KeyUp, 90, true)}},
        {"upper-case text first releases its letter, second byte dropped",
         [](Handler& h, Win* w) { h.OnTextInput(w, "Ab"); },
         {Ev(W::KeyUp, 65), Ev(W::Text, 0, false, false, 0, 0, 0, 'A')}},
        {"lower-case text is text only",
         [](Handler& h, Win* w) { h.OnTextInput(w, "a"); },
         {Ev(W::Text, 0, false, false, 0, 0, 0, 'a')}},
        {"empty text queues nothing", [](Handler& h, Win* w) { h.OnTextInput(w, ""); }, {}},
        {"mouse move without a held button", [](Handler& h, Win* w) { h.OnMouseMove(w, 5, 6, 0); }, {}},
        {"right button press and drag",
         [](Handler& h, Win* w) {
             // Button 2 is the right one and 1 the left. The move in between leaves no event
             // either, since only a held left button makes moves count.
             h.OnMouseDown(w, 5, 6, 2, 0);
             h.OnMouseMove(w, 7, 8, 0);
             h.OnMouseUp(w, 7, 8, 2, 0);
         },
         {}},
        {"left drag: down, moves while held, up, then moves ignored",
         [](Handler& h, Win* w) {
             // Modifiers belong to the single call: command shows on the press only and shift on
             // the release only. Four calls leave three events, as the last move comes after the
             // release.
             h.OnMouseDown(w, 10, 20, 1, Cmd);
             h.OnMouseMove(w, 11, 21, 0);
             h.OnMouseUp(w, 12, 22, 1, Shift);
             h.OnMouseMove(w, 13, 23, 0);
         },
         {Ev(W::PointerDown, 0, true, false, 10, 20), Ev(W::PointerMove, 0, false, false, 11, 21),
          Ev(W::PointerUp, 0, false, true, 12, 22)}},
        {"touches keep their id and fractional position",
         [](Handler& h, Win* w) {
             // The id 7 arrives in the pointer field, which is 0 for the mouse. The fractions are
             // exact in binary, so nothing is rounded on the way.
             h.OnTouchDown(w, 7, 0, 1.5f, 2.25f);
             h.OnTouchMove(w, 7, 0, 3.5f, 4.25f);
             h.OnTouchUp(w, 7, 0, 5.5f, 6.25f);
         },
         {Ev(W::PointerDown, 0, false, false, 1.5f, 2.25f, 7), Ev(W::PointerMove, 0, false, false, 3.5f, 4.25f, 7),
          Ev(W::PointerUp, 0, false, false, 5.5f, 6.25f, 7)}},
    };
    for (const InputCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // This empties the queue but does not change the handler's record of the held button. A
        // case that presses the left button therefore has to release it, or the moves of later
        // cases would be queued.
        InputState::Reset();
        c.act(*GetHandler(), window.Get());
        EXPECT_EQ(Drain(), Described(c.queued));
    }
}

TEST_F(InputEvents, RightButtonLeavesTheHeldLeftButtonAlone)
{
    Handler& h = *GetHandler();
    h.OnMouseDown(window.Get(), 1, 1, 1, 0);
    h.OnMouseUp(window.Get(), 1, 1, 2, 0); // right button up: ignored
    EXPECT_TRUE(h.IsMouseHeld());
    // Drops the event of the press, so the count below covers only the move. The held button is
    // remembered by the handler and survives this.
    InputState::Reset();
    h.OnMouseMove(window.Get(), 2, 2, 0);
    EXPECT_EQ(InputState::QueuedCount(), 1u);
}

// The table and the queue are fed by the same events but live apart: the table says what is down
// now, the queue what happened.
TEST_F(InputEvents, KeyTableTracksHeldKeysUntilReleasedOrCleared)
{
    Handler& h = *GetHandler();
    h.OnKeyDown(window.Get(), Key::Escape, 0);
    h.OnKeyDown(window.Get(), 'A', 0);
    h.OnKeyDown(window.Get(), 'B', 0);
    h.OnKeyUp(window.Get(), 'A', 0);
    EXPECT_EQ(InputState::GetKeyState(Key::Escape), 1);
    EXPECT_EQ(InputState::GetKeyState('A'), 0);
    EXPECT_EQ(InputState::GetKeyState('B'), 1);

    // Draining the queue does not touch the table; only ClearKeys does.
    Drain();
    EXPECT_EQ(InputState::GetKeyState(Key::Escape), 1);
    InputState::ClearKeys();
    EXPECT_EQ(InputState::GetKeyState(Key::Escape), 0);
    EXPECT_EQ(InputState::GetKeyState('B'), 0);
}

TEST_F(InputEvents, KeyCodesOutsideTheTableAreQueuedButNotRecorded)
{
    // KeyTableSize is the first index past the end, and the negative codes would lie before the
    // start. Reading the state with such a code has to give 0 as well, so the range is tested for
    // reading and for writing.
    for (int key : {InputState::KeyTableSize, 250, 100000, -1, -100000})
    {
        SCOPED_TRACE(key);
        InputState::Reset();
        InputState::PushEvent(Ev(W::KeyDown, key));
        InputState::PushEvent(Ev(W::KeyUp, key));
        EXPECT_EQ(InputState::GetKeyState(key), 0);
        EXPECT_EQ(InputState::QueuedCount(), 2u);
    }
    // The neighbours in the table are untouched.
    EXPECT_EQ(InputState::GetKeyState(InputState::KeyTableSize - 1), 0);
    EXPECT_EQ(InputState::GetKeyState(0), 0);
}

// All the events are pushed before the first is taken, so moves must be neither merged nor
// dropped. The x position carries the number of the event, which a float holds exactly at this
// size.
TEST_F(InputEvents, QueueIsFirstInFirstOutAcrossManyEvents)
{
    for (int i = 0; i < 1000; ++i)
        InputState::PushEvent(Ev(W::PointerMove, 0, false, false, static_cast<float>(i)));
    WindowEvent e;
    for (int i = 0; i < 1000; ++i)
    {
        // ASSERT ends the test at the first wrong event instead of reporting every one that
        // follows it.
        ASSERT_TRUE(InputState::PopEvent(e));
        ASSERT_EQ(e.x, static_cast<float>(i));
    }
    EXPECT_FALSE(InputState::PopEvent(e));
}

TEST(ScaleEventPosition, DividesByTheUiScaleFactor)
{
    struct Case
    {
        float scale;
        float x, y;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Each row starts from the position 300, 120. A factor of 1.5 gives 200, 80 and a factor of
    // 0.5 gives 600, 240. Dividing by the last four would give infinity, a negative position, NaN
    // or zero.
    const Case cases[] = {
        {1.0f, 300, 120},
        {2.0f, 150, 60},
        {1.5f, 200, 80},
        {0.5f, 600, 240},
        // Not a usable factor: the position stays in points.
        {0.0f, 300, 120},
        {-2.0f, 300, 120},
        {nan, 300, 120},
        {inf, 300, 120},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.scale);
        // The pointer id is set so that the check below can show that only the position is scaled.
        WindowEvent e = Ev(WindowEventType::PointerDown, 0, false, false, 300, 120, 3);
        ScaleEventPosition(e, c.scale);
        EXPECT_FLOAT_EQ(e.x, c.x);
        EXPECT_FLOAT_EQ(e.y, c.y);
        EXPECT_EQ(e.pointer, 3);
    }
}

TEST_F(InputEvents, EditSlotsActOnlyInEditModeAndPreferTheVisibleKeyboard)
{
    struct Case
    {
        const char* slot;
        bool edit;
        bool keyboard;
        std::vector<std::string> log;
    };
    // Undo and redo give the same result with the keyboard showing, while cut, copy and paste then
    // go to the keyboard. The cut row without edit mode but with a keyboard expects nothing, so
    // edit mode is needed in either case.
    const Case cases[] = {
        {"undo", false, false, {}},        {"undo", true, false, {"undo"}},           {"undo", true, true, {"undo"}},
        {"redo", false, false, {}},        {"redo", true, false, {"redo"}},           {"cut", false, true, {}},
        {"cut", true, false, {"cut"}},     {"cut", true, true, {"keyboard-cut"}},     {"copy", false, false, {}},
        {"copy", true, false, {"copy"}},   {"copy", true, true, {"keyboard-copy"}},   {"paste", false, false, {}},
        {"paste", true, false, {"paste"}}, {"paste", true, true, {"keyboard-paste"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.slot) + (c.edit ? " edit" : " play") + (c.keyboard ? " keyboard" : ""));
        fake.log.clear();
        fake.editMode = c.edit;
        fake.keyboardVisible = c.keyboard;
        Handler& h = *GetHandler();
        const std::string slot = c.slot;
        // The last branch takes any other name, so a misspelled slot in the table would run paste.
        if (slot == "undo")
            h.OnUndo();
        else if (slot == "redo")
            h.OnRedo();
        else if (slot == "cut")
            h.OnCut();
        else if (slot == "copy")
            h.OnCopy();
        else
            h.OnPaste();
        EXPECT_EQ(fake.log, c.log);
    }
}

TEST_F(InputEvents, DocumentSlotsRunTheProjectCommands)
{
    Handler& h = *GetHandler();
    // The fake loads only the paths listed here. The other path still appears in the log, which
    // shows that the load was tried and that OnOpenFile returned its result.
    fake.loadablePaths = {"/tmp/good.plt"};
    h.OnNewDocument();
    h.OnOpenDocument();
    h.OnSaveDocument();
    h.OnSaveDocumentAs();
    EXPECT_TRUE(h.OnOpenFile("/tmp/good.plt"));
    EXPECT_FALSE(h.OnOpenFile("/tmp/bad.plt"));
    EXPECT_EQ(fake.log, (std::vector<std::string>{"new", "open", "save", "saveas", "load /tmp/good.plt errors",
                                                  "load /tmp/bad.plt errors"}));
}

TEST_F(InputEvents, ClosingAsksForConfirmationThenPreparesTheExit)
{
    // Both log entries are expected in both runs and in this order; the answer to the question
    // changes only the return value.
    for (bool confirmed : {true, false})
    {
        SCOPED_TRACE(confirmed);
        fake.log.clear();
        fake.confirmExit = confirmed;
        // true keeps the window open
        EXPECT_EQ(GetHandler()->OnClosing(window.Get()), !confirmed);
        EXPECT_EQ(fake.log, (std::vector<std::string>{"confirm-exit", "before-exit"}));
    }
}

TEST_F(InputEvents, SizeCheckIgnoresAnEmptyDrawable)
{
    // One side of zero is enough to make a drawable empty, so each side is also tried alone.
    for (glm::ivec2 empty : {glm::ivec2(0, 0), glm::ivec2(0, 600), glm::ivec2(800, 0)})
    {
        window->SetViewSize({400, 300}, empty);
        GetHandler()->OnSizeChanged(window.Get());
    }
    // This is still the size from before the loop, so none of the three calls changed it.
    EXPECT_EQ(app.screenSize, glm::vec2(1600, 1200));
    EXPECT_TRUE(fake.log.empty());

    FakeRenderer renderer(fake.log);
    app.renderer = &renderer;
    // The first size is in points and the second in pixels, here at a factor of 2. The screen size
    // and the glow follow the pixels, while the root widget gets the points.
    window->SetViewSize({1000, 500}, {2000, 1000});
    GetHandler()->OnSizeChanged(window.Get());
    EXPECT_EQ(app.screenSize, glm::vec2(2000, 1000));
    EXPECT_EQ(fake.log, (std::vector<std::string>{"glow 2000x1000", "root-size 1000x500"}));
}
