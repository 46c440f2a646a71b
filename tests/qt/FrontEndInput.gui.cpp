// Real X input through the desktop front end's window (Xvfb, driven by
// xdotool): what reaches the event handler for keys, the mouse and the menu
// shortcuts.

#include "platform/os/Platform.h"
#include "shell/Window.h"
#include "shell/qt/GLWindow.h"
#include "shell/qt/MainWindow.h"
#include "shell/qt/QtPlatformUi.h"
#include "shell/qt/QtWindow.h"
#include "tests/qt/GuiSupport.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Vantel;
using GuiTest::Pump;
using GuiTest::WaitFor;
using GuiTest::XDo;

namespace
{
    // Writes every call as one line: "down 9 1", "up 9 1", "text 09" (hex
    // bytes), "mdown x y b m", "mmove x y m", "mup x y b m", "save", ...
    class RecordingHandler : public WinEventHandler
    {
    public:
        // In order of arrival; several tests compare the whole list, so one extra or misplaced
        // call fails them.
        std::vector<std::string> calls;

        bool OnKeyDown(Win*, int key, int mods) override { return Log("down " + N(key) + " " + N(mods)); }
        bool OnKeyUp(Win*, int key, int mods) override { return Log("up " + N(key) + " " + N(mods)); }
        bool OnTextInput(Win*, const std::string& text) override
        {
            std::string hex;
            // The loop variable is unsigned so that bytes above 7f don't become negative indexes
            // into digits. "A" is 0x41, which gives digits[4] and digits[1], logged as "text 41".
            for (unsigned char c : text)
            {
                static const char* digits = "0123456789abcdef";
                hex += digits[c >> 4];
                hex += digits[c & 15];
            }
            return Log("text " + hex);
        }
        bool OnMouseDown(Win*, int x, int y, int b, int m) override
        {
            // P ends in a space, so the button number follows it directly: "mdown 110 110 1 0".
            return Log("mdown " + P(x, y) + N(b) + " " + N(m));
        }
        bool OnMouseUp(Win*, int x, int y, int b, int m) override { return Log("mup " + P(x, y) + N(b) + " " + N(m)); }
        bool OnMouseMove(Win*, int x, int y, int m) override { return Log("mmove " + P(x, y) + N(m)); }
        // The three touch calls share one line without details: a mouse test that compares the
        // whole list fails if its input also arrives as touch.
        bool OnTouchDown(Win*, int, int, float, float) override { return Log("touch"); }
        bool OnTouchMove(Win*, int, int, float, float) override { return Log("touch"); }
        bool OnTouchUp(Win*, int, int, float, float) override { return Log("touch"); }
        // Leaves no line, so a resize can't disturb the exact comparisons.
        void OnSizeChanged(Win*) override {}
        // The one logged call whose answer a test can choose: true keeps the window open, false
        // lets it close.
        bool OnClosing(Win*) override
        {
            Log("closing");
            return keepOpen;
        }
        void SetFlag(int) override {}
        void OnNewDocument() override { Log("new"); }
        void OnSaveDocumentAs() override { Log("saveas"); }
        void OnOpenDocument() override { Log("open"); }
        void OnSaveDocument() override { Log("save"); }
        bool OnOpenFile(const std::string& path) override { return Log("openfile " + path); }
        void OnUndo() override { Log("undo"); }
        void OnRedo() override { Log("redo"); }
        void OnCut() override { Log("cut"); }
        void OnCopy() override { Log("copy"); }
        void OnPaste() override { Log("paste"); }

        bool keepOpen = true;

        // The calls that begin with the prefix, in order. The match is on plain text, not whole
        // words: "save" also finds "saveas", while "up" doesn't find "mup".
        std::vector<std::string> Starting(const std::string& prefix) const
        {
            std::vector<std::string> out;
            for (const auto& c : calls)
                if (c.rfind(prefix, 0) == 0)
                    out.push_back(c);
            return out;
        }

    private:
        // Returns true so that the handlers can log and report the event as handled in one
        // statement.
        bool Log(const std::string& line)
        {
            calls.push_back(line);
            return true;
        }
        static std::string N(int v) { return std::to_string(v); }
        static std::string P(int x, int y) { return N(x) + " " + N(y) + " "; }
    };

    // Each test gets a new window and handler, while the application is started once for the whole
    // suite.
    class FrontEndInput : public ::testing::Test
    {
    protected:
        static void SetUpTestSuite() { GuiTest::StartApplication(); }

        void SetUp() override
        {
            // Skipping leaves SetUp here, but TearDown still runs, so it must cope with members
            // that are still null.
            if (!GuiTest::HasDisplay())
                GTEST_SKIP() << "no display";
            view_ = new GLWindow;
            MainWindow::Commands commands;
            // The window is looked up at the time of the call, because window_ is created only
            // after main_, which its constructor needs.
            commands.window = [this]() -> Win* { return window_.Get(); };
            main_ = std::make_unique<MainWindow>(view_, commands);
            window_ = Shared<QtWindow>(new QtWindow(main_.get(), view_), Adopt);
            handler_ = Shared<RecordingHandler>(new RecordingHandler, Adopt);
            window_->SetEventHandler(handler_.Get());
            view_->SetInputWindow([this]() -> Win* { return window_.Get(); });
            SetMainWindow(window_.Get());
            main_->resize(800, 600);
            main_->move(0, 0);
            main_->show();
            // show() returns before the X server has mapped the window; input sent earlier could
            // miss it.
            ASSERT_TRUE(WaitFor([&] { return view_->isExposed(); }));
            Focus();
        }

        // Undoes SetUp in reverse: first the global pointer to the window is cleared, then the
        // window goes, then the main window whose raw pointer it was given.
        void TearDown() override
        {
            SetMainWindow(nullptr);
            window_.Reset();
            main_.reset();
            // Handles events left over from the closed window before the next test opens its own.
            Pump(50);
        }

        // Gives the GL surface the keyboard focus and empties the log, so a test starts with no
        // calls from showing or activating the window. A failed assertion here also keeps the test
        // body from running when called from SetUp.
        void Focus()
        {
            view_->requestActivate();
            XDo({"windowfocus", "--sync", QString::number(view_->winId())});
            ASSERT_TRUE(WaitFor([&] { return view_->isActive(); }));
            Pump(100);
            handler_->calls.clear();
        }

        // Screen position of a point of the GL surface.
        QPoint Global(int x, int y) const { return view_->mapToGlobal(QPoint(x, y)); }

        // Takes surface coordinates, as the handler reports them, and converts them because
        // xdotool moves the pointer in screen coordinates.
        bool MouseTo(int x, int y)
        {
            const QPoint p = Global(x, y);
            return XDo({"mousemove", "--sync", QString::number(p.x()), QString::number(p.y())});
        }

        GLWindow* view_ = nullptr; // owned by the main window's container
        std::unique_ptr<MainWindow> main_;
        Shared<QtWindow> window_;
        // Still alive when TearDown releases the window that was given its raw pointer.
        Shared<RecordingHandler> handler_;
    };

    TEST_F(FrontEndInput, ShiftTabIsTabWithShiftAndATabCharacter)
    {
        // One xdotool run holds Shift across the Tab. Qt reports this combination as Key_Backtab,
        // yet the handler must see key 9 with modifier 1. Shift itself adds no line.
        ASSERT_TRUE(XDo({"keydown", "Shift_L", "key", "Tab", "keyup", "Shift_L"}));
        ASSERT_TRUE(WaitFor([&] { return !handler_->Starting("up 9").empty(); }));
        EXPECT_EQ(handler_->calls, (std::vector<std::string>{"down 9 1", "text 09", "up 9 1"}));
    }

    TEST_F(FrontEndInput, F5GoesDownAndUpAs116)
    {
        ASSERT_TRUE(XDo({"key", "F5"}));
        ASSERT_TRUE(WaitFor([&] { return !handler_->Starting("up").empty(); }));
        // Qt gives function keys no text: nothing is typed.
        EXPECT_EQ(handler_->calls, (std::vector<std::string>{"down 116 0", "up 116 0"}));
    }

    TEST_F(FrontEndInput, HeldKeyStaysDownUntilReleased)
    {
        ASSERT_TRUE(XDo({"keydown", "Left"}));
        Pump(1200); // long enough for the keyboard's auto-repeat
        ASSERT_TRUE(XDo({"keyup", "Left"}));
        ASSERT_TRUE(WaitFor([&] { return !handler_->Starting("up").empty(); }));
        // Auto-repeat under X can produce releases as well as presses. Just one release may reach
        // the handler, while the number of presses depends on the repeat rate and is left open.
        const auto ups = handler_->Starting("up");
        const auto downs = handler_->Starting("down");
        ASSERT_EQ(ups.size(), 1u);
        EXPECT_EQ(ups.front(), "up 37 0");
        ASSERT_FALSE(downs.empty());
        for (const auto& d : downs)
            EXPECT_EQ(d, "down 37 0");
        EXPECT_EQ(handler_->calls.back(), "up 37 0");
    }

    TEST_F(FrontEndInput, LettersAndKeypadArrows)
    {
        ASSERT_TRUE(XDo({"key", "a", "keydown", "Shift_L", "key", "a", "keyup", "Shift_L", "key", "KP_Left"}));
        // Three releases are expected: a, Shift+a and the keypad arrow. The plain letter arrives
        // as key 0 with its text, the shifted one as key 65, and the keypad arrow as 37, like the
        // ordinary Left key.
        ASSERT_TRUE(WaitFor([&] { return handler_->Starting("up").size() >= 3; }));
        EXPECT_EQ(handler_->calls, (std::vector<std::string>{"down 0 0", "text 61", "up 0 0", "down 65 1", "text 41",
                                                             "up 65 1", "down 37 0", "up 37 0"}));
    }

    TEST_F(FrontEndInput, MenuShortcutRunsItsCommandOnceAndItsReleaseIsDropped)
    {
        ASSERT_TRUE(XDo({"key", "ctrl+shift+s", "ctrl+s"}));
        // Both commands count here, since "saveas" begins with "save" too.
        ASSERT_TRUE(WaitFor([&] { return handler_->Starting("save").size() >= 2; }));
        // Leaves time for a stray key release or a second run of a command to show up in the list.
        Pump(200);
        EXPECT_EQ(handler_->calls, (std::vector<std::string>{"saveas", "save"}));
    }

    TEST_F(FrontEndInput, LeftDragReachesTheHandlerRightDragDoesNot)
    {
        ASSERT_TRUE(MouseTo(100, 100));
        ASSERT_TRUE(XDo({"mousedown", "3"}));
        ASSERT_TRUE(MouseTo(150, 120));
        ASSERT_TRUE(XDo({"mouseup", "3"}));
        // Nothing is expected, so there is no call to wait for, only a fixed pause.
        Pump(200);
        EXPECT_TRUE(handler_->calls.empty()) << handler_->calls.front();

        // A move without a button held is not forwarded either.
        ASSERT_TRUE(MouseTo(110, 110));
        Pump(100);
        EXPECT_TRUE(handler_->calls.empty());

        ASSERT_TRUE(XDo({"mousedown", "1"}));
        ASSERT_TRUE(MouseTo(200, 150));
        ASSERT_TRUE(XDo({"mouseup", "1"}));
        ASSERT_TRUE(WaitFor([&] { return !handler_->Starting("mup").empty(); }));
        // At least a press, one move and a release. How many moves X delivers in between varies,
        // so only the last one is checked.
        ASSERT_GE(handler_->calls.size(), 3u);
        EXPECT_EQ(handler_->calls.front(), "mdown 110 110 1 0");
        EXPECT_EQ(handler_->Starting("mmove").back(), "mmove 200 150 0");
        EXPECT_EQ(handler_->calls.back(), "mup 200 150 1 0");
    }

    TEST_F(FrontEndInput, DoubleClickIsTwoPressesAndTwoReleases)
    {
        ASSERT_TRUE(MouseTo(300, 300));
        // At 80 ms apart the clicks fall within Qt's usual double-click interval, so Qt turns the
        // second press into a double-click event; the handler must still get it as a plain press.
        ASSERT_TRUE(XDo({"click", "--repeat", "2", "--delay", "80", "1"}));
        ASSERT_TRUE(WaitFor([&] { return handler_->Starting("mup").size() == 2; }));
        Pump(200);
        EXPECT_EQ(handler_->calls, (std::vector<std::string>{"mdown 300 300 1 0", "mup 300 300 1 0",
                                                             "mdown 300 300 1 0", "mup 300 300 1 0"}));
    }

    TEST_F(FrontEndInput, CloseAsksTheHandlerAndStaysOpenWhenItSaysSo)
    {
        handler_->keepOpen = true;
        window_->Close();
        ASSERT_TRUE(WaitFor([&] { return !handler_->Starting("closing").empty(); }));
        Pump(100);
        EXPECT_TRUE(main_->isVisible());
        EXPECT_FALSE(main_->IsClosing());

        handler_->keepOpen = false;
        window_->Close();
        ASSERT_TRUE(WaitFor([&] { return !main_->isVisible(); }));
        EXPECT_TRUE(main_->IsClosing());
        // One question for each Close: a refused close doesn't stop the next one from asking
        // again.
        EXPECT_EQ(handler_->Starting("closing").size(), 2u);
    }
}

namespace
{
    // A menu command chosen while a box is open (its nested event loop
    // runs) waits until the box is gone: a command that replaces the
    // project never runs under code that is still using it.
    TEST_F(FrontEndInput, MenuCommandDuringABoxWaitsForTheBoxToClose)
    {
        QtPlatformUi ui(main_.get());
        ScopedPlatformUi scoped(ui);
        QAction* open = nullptr;
        // The text is matched exactly, including the & that marks the menu mnemonic.
        for (QAction* action : main_->findChildren<QAction*>())
            if (action->text() == "&Open...")
                open = action;
        ASSERT_NE(open, nullptr);

        bool commandWhileOpen = false;
        // MessageBox below blocks this function, so the timer fires inside the box's own event
        // loop.
        QTimer::singleShot(300, [&] {
            open->trigger();
            // Gives a command that was wrongly let through time to run while the box is still
            // open.
            GuiTest::Pump(300);
            commandWhileOpen = !handler_->Starting("open").empty();
            // Started detached so that this callback can return to the box's loop, which has to
            // handle the Return key. The search waits for the box to appear, and %1 is the window
            // it found.
            QProcess::startDetached("bash", {"-c", "xdotool search --sync --onlyvisible --name 'Busy Box' windowfocus "
                                                   "--sync %1 sleep 0.2 key Return"});
        });
        EXPECT_EQ(MessageBox(nullptr, "Busy Box", "Text", MessageBoxKind::Ok), MessageBoxResult::Ok);
        EXPECT_FALSE(commandWhileOpen);
        ASSERT_TRUE(WaitFor([&] { return !handler_->Starting("open").empty(); }));
        // The delayed command runs once; it is neither lost nor repeated.
        EXPECT_EQ(handler_->Starting("open").size(), 1u);
    }
}
