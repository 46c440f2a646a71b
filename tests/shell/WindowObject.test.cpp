// The window object, the main window and the application start-up and shutdown.

#include "tests/shell/AppSupport.h"

#include <cstdlib>

using namespace Vantel;
using namespace Vantel::Testing;

namespace
{
    // A handler that only answers the exit confirmation.
    class ClosingHandler : public Handler
    {
    public:
        // The value returned to the window when it asks whether it may close: true refuses the
        // close, false lets it go ahead.
        explicit ClosingHandler(App& app, bool keepOpen) : Handler(app), keepOpen_(keepOpen) {}
        bool OnClosing(Win*) override
        {
            ++asked;
            return keepOpen_;
        }
        int asked = 0;

    private:
        bool keepOpen_;
    };
}

TEST(WindowObject, SizesAreZeroBeforeTheViewExists)
{
    // Adopt takes over the reference the new object is born with, so the count starts at 1. The
    // reference counts checked in the tests below build on this.
    Shared<HeadlessWindow> w(new HeadlessWindow, Adopt);
    EXPECT_EQ(w->GetClientSize(), glm::ivec2(0));
    EXPECT_EQ(w->GetDrawableSize(), glm::ivec2(0));
    EXPECT_EQ(w->GetContentSize(), glm::ivec2(0));
    EXPECT_EQ(w->GetPosition(), glm::ivec2(0));
    EXPECT_FALSE(w->IsVisible());
    EXPECT_EQ(w->GetTitle(), "Vantel");

    // Twice as many pixels as client units each way, so the checks can tell the sizes apart: the
    // content size follows the client size, not the drawable one.
    w->SetViewSize({640, 480}, {1280, 960});
    EXPECT_EQ(w->GetClientSize(), glm::ivec2(640, 480));
    EXPECT_EQ(w->GetContentSize(), glm::ivec2(640, 480));
    EXPECT_EQ(w->GetDrawableSize(), glm::ivec2(1280, 960));
    EXPECT_TRUE(w->IsVisible());
}

TEST(WindowObject, AttachingAHandlerKeepsOneReference)
{
    App app;
    Shared<HeadlessWindow> w(new HeadlessWindow, Adopt);
    Shared<WinEventHandler> first(new Handler(app), Adopt);
    Shared<WinEventHandler> second(new Handler(app), Adopt);

    w->SetEventHandler(first.Get());
    // One reference is the test's own, the other the window's.
    EXPECT_EQ(first->GetRefCount(), 2);
    w->SetEventHandler(first.Get()); // the same handler again: no change
    EXPECT_EQ(first->GetRefCount(), 2);
    EXPECT_EQ(w->GetEventHandler(), first.Get());

    // Replacing the handler must release the old one, so only the test's reference to it is left.
    w->SetEventHandler(second.Get());
    EXPECT_EQ(first->GetRefCount(), 1);
    EXPECT_EQ(second->GetRefCount(), 2);

    w.Reset(); // the window lets go of its handler
    EXPECT_EQ(second->GetRefCount(), 1);
}

TEST(WindowObject, CloseRunsTheExitConfirmation)
{
    App app;
    // Both answers need a new window, since the one that agrees to close stays closed.
    for (bool keepOpen : {true, false})
    {
        SCOPED_TRACE(keepOpen);
        Shared<HeadlessWindow> w(new HeadlessWindow, Adopt);
        w->SetViewSize({10, 10}, {10, 10});
        Shared<ClosingHandler> h(new ClosingHandler(app, keepOpen), Adopt);
        w->SetEventHandler(h.Get());
        w->Close();
        EXPECT_EQ(h->asked, 1);
        EXPECT_EQ(w->IsClosed(), !keepOpen);
        EXPECT_EQ(w->IsVisible(), keepOpen);
    }
    // Without a handler there is nobody to ask, so the close goes straight through.
    Shared<HeadlessWindow> bare(new HeadlessWindow, Adopt);
    bare->Close();
    EXPECT_TRUE(bare->IsClosed());
}

TEST(WindowObject, MainWindowIsRetainedUntilReplaced)
{
    Shared<HeadlessWindow> a(new HeadlessWindow, Adopt);
    Shared<HeadlessWindow> b(new HeadlessWindow, Adopt);
    SetMainWindow(a.Get());
    EXPECT_EQ(GetMainWindow(), a.Get());
    EXPECT_EQ(a->GetRefCount(), 2);
    SetMainWindow(a.Get());
    EXPECT_EQ(a->GetRefCount(), 2);
    SetMainWindow(b.Get());
    EXPECT_EQ(a->GetRefCount(), 1);
    EXPECT_EQ(GetMainWindow(), b.Get());

    ToggleFullScreen();
    EXPECT_TRUE(b->IsFullscreen());
    ToggleFullScreen();
    EXPECT_FALSE(b->IsFullscreen());

    // b has no event handler, so nothing can refuse this close.
    CloseMainWindow();
    EXPECT_TRUE(b->IsClosed());

    // The main window is global and holds a reference beyond this test. Clearing it leaves b with
    // the test's reference alone.
    SetMainWindow(nullptr);
    EXPECT_EQ(GetMainWindow(), nullptr);
    EXPECT_EQ(b->GetRefCount(), 1);
    CloseMainWindow(); // no window: nothing
    ToggleFullScreen();
}

using AppLifecycle = AppFixture;

TEST_F(AppLifecycle, InitRootsTheResourcesAtTheDataFolder)
{
    ::setenv("VANTEL_DATA_DIR", "/opt/vantel/data/", 1);
    // The folder is given with a trailing slash, and the root that reaches the resources has none.
    App::Init(app);
    ::unsetenv("VANTEL_DATA_DIR");
    EXPECT_EQ(fake.log, (std::vector<std::string>{"resources-init /opt/vantel/data"}));
}

TEST_F(AppLifecycle, CreateWindowPublishesAndAttachesAHandler)
{
    // The renderer writes to the same log as the other fakes, so the single list compared at the
    // end also fixes the order between them.
    FakeRenderer renderer(fake.log);
    app.renderer = &renderer;
    // Has to be set before CreateWindow, which already runs the first layout with it.
    fake.uiScale = 2.0f;
    App::CreateWindow(app, window.Get());

    EXPECT_EQ(GetApp(), &app);
    EXPECT_EQ(GetMainWindow(), window.Get());
    EXPECT_EQ(app.window.Get(), window.Get());
    ASSERT_NE(window->GetEventHandler(), nullptr);
    EXPECT_EQ(window->GetEventHandler()->GetRefCount(), 1); // the window holds the only reference
    EXPECT_EQ(app.screenSize, glm::vec2(1600, 1200));
    // The first size check ran once: glow buffers and the scaled layout.
    EXPECT_EQ(fake.log, (std::vector<std::string>{"glow 1600x1200", "root-size 400x300"}));
}

TEST_F(AppLifecycle, RegisteringTheClassesTakesTheStartTime)
{
    // 42.5 has an exact binary form and is stored unchanged, so comparing with == is sound here.
    now = 42.5;
    App::RegisterSerializableClasses(app);
    EXPECT_EQ(app.startTime, 42.5);
    EXPECT_EQ(fake.log, (std::vector<std::string>{"register-classes"}));
}

TEST_F(AppLifecycle, ShutdownGoesDownInOrderAndReleasesTheWindow)
{
    StartUp();
    // A plain pointer adds no reference, so the count read through it is that of the real owners.
    // It must not be used after Shutdown, which drops both of them.
    Win* raw = window.Get();
    window.Reset(); // from here the app and the main window hold it
    EXPECT_EQ(raw->GetRefCount(), 2);
    App::Shutdown(app);
    // The list is compared whole: a step that is added, dropped or moved fails the test. The
    // configuration is saved before the project is released, and the five OSC disconnects come
    // last.
    EXPECT_EQ(fake.log, (std::vector<std::string>{"config-save", "project-release", "resources-shutdown",
                                                  "video-release", "osc-disconnect 0", "osc-disconnect 1",
                                                  "osc-disconnect 2", "osc-disconnect 3", "osc-disconnect 4"}));
    EXPECT_EQ(GetMainWindow(), nullptr);
    EXPECT_EQ(app.window.Get(), nullptr);
}
