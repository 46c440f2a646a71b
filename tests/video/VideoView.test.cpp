// Video views and their sources on the in-process fake service, on an
// injected frame clock and the null GPU device: sharing of sources, names,
// the draw throttle, the frame pool and texture, malformed frames, re-binding
// on undo and on a field's commit, play-mode touches and shutdown.

#include "tests/video/FakeVideoSupport.h"

#include "controls/Button.h"
#include "controls/NDI.h"
#include "core/FrameClock.h"
#include "core/Resource.h"
#include "render/GLFont.h"
#include "render/RenderContext.h"
#include "render/GpuDevice.h"
#include "tests/controls/ControlsSupport.h"
#include "widgets/UndoHistory.h"

#include <gtest/gtest.h>

#include <thread>

using namespace Vantel;
using Vantel::Editable::NDI;
using Vantel::Editable::NDISource;
using Shown = NDI::Shown;
using namespace std::chrono_literals;

namespace
{
    const std::string Studio = "STUDIO (CAM 1)";

    class VideoView : public ::testing::Test
    {
    protected:
        static void SetUpTestSuite()
        {
            Resources::Init(VANTEL_DATA_DIR);
            FontAtlasCache::Instance().SetOptions({}); // glyphs made in memory, no cache files
        }
        static void TearDownTestSuite() { Resources::Shutdown(); }

        void SetUp() override
        {
            context.SetCommandQueue(GetGpuDevice().newCommandQueue());
            FrameClock::Set(now);
        }

        void TearDown() override { EXPECT_EQ(Editable::CountNDISources(), 0u) << "a source outlived its widgets"; }

        static Shared<NDI> Named(const char* computer, const char* name, int bandwidth = 1)
        {
            auto w = New<NDI>();
            w->SetBounds(Rect(0, 0, 160, 90));
            w->SetProperty(Property::Bandwidth, Xli::Value(int32_t(bandwidth)));
            w->SetProperty(Property::SourceComputer, Xli::Value(computer));
            w->SetProperty(Property::SourceName, Xli::Value(name));
            return w;
        }

        // One frame at t: each widget drawn, the frame's blits committed.
        void DrawAt(double t, std::initializer_list<NDI*> widgets)
        {
            now = t;
            FrameClock::Set(t);
            for (NDI* w : widgets)
                w->Draw(context, glm::mat4(1.0f));
            context.CommitBlitCommands();
        }
        void DrawNext(std::initializer_list<NDI*> widgets) { DrawAt(now + 1.0 / 60.0, widgets); }

        // The picture the widget's source holds in this frame (nothing is taken).
        GLTexture* Picture(NDI& w) { return w.GetSource()->FetchFrame(context).texture; }

        // Waits until the source's thread has queued n frames (each is
        // released after it was queued).
        bool Queued(int n)
        {
            return fake.state->WaitUntil([n](test::FakeVideoState& s) { return s.videoFreed >= n; });
        }

        test::ScopedFakeVideo fake;
        RenderContext context;
        double now = 10.0;
    };
}

TEST_F(VideoView, WidgetsOnOneSourceAndBandwidthShareOneReceiver)
{
    auto a = Named("STUDIO", "CAM 1");
    auto b = Named("STUDIO", "CAM 1");
    EXPECT_EQ(a->GetSource(), b->GetSource());
    EXPECT_EQ(Editable::CountNDISources(), 1u);

    b->SetProperty(Property::Bandwidth, Xli::Value(int32_t(0)), ChangeSource::User);
    EXPECT_NE(a->GetSource(), b->GetSource()) << "a new bandwidth is a new source";
    EXPECT_EQ(b->GetBandwidthValue(), 0);
    ASSERT_TRUE(fake.state->WaitUntil([](auto& s) { return s.created == 2 && s.connects.size() == 2; }));
    EXPECT_EQ(fake.state->Read([](auto& s) { return s.alive; }), 2);
    EXPECT_EQ(fake.state->Read([](auto& s) { return s.connects; }), (std::vector<std::string>{Studio, Studio}));

    // Removing the widgets stops and joins both threads, which destroy their receivers.
    a = nullptr;
    b = nullptr;
    EXPECT_EQ(fake.state->Read([](auto& s) { return s.alive; }), 0);
}

TEST_F(VideoView, NamesGiveTheSourceAndWhatIsShownUntilFramesCome)
{
    fake.state->SetConnections(Studio, 1);
    struct Case
    {
        const char* computer;
        const char* name;
        std::string full;
        Shown shown;
    } cases[] = {
        {"STUDIO", "CAM 1", Studio, Shown::Connecting},
        {"", "CAM 1", "", Shown::NotConnected},
        {"STUDIO", "", "", Shown::NotConnected},
    };
    for (const Case& c : cases)
    {
        auto w = Named(c.computer, c.name);
        EXPECT_EQ(w->GetFullName(), c.full);
        EXPECT_EQ(w->GetSource() != nullptr, !c.full.empty());
        DrawNext({w.Get()});
        EXPECT_EQ(w->GetShown(), c.shown) << c.computer << " / " << c.name;
    }
    EXPECT_EQ(fake.state->Read([](auto& s) { return s.connects; }), std::vector<std::string>{Studio});
}

TEST_F(VideoView, CapturesOnlyWithinASecondOfADraw)
{
    fake.state->SetConnections(Studio, 1);
    auto w = Named("STUDIO", "CAM 1");
    DrawAt(10.0, {w.Get()});
    ASSERT_TRUE(fake.state->WaitUntil([](auto& s) { return s.captures >= 2; })) << "drawn: captures";

    // Frames go on, but nothing draws the widget for more than a second.
    FrameClock::Set(11.5);
    const int queries = fake.state->Read([](auto& s) { return s.connectionQueries; });
    const int captures = fake.state->Read([](auto& s) { return s.captures; });
    ASSERT_TRUE(fake.state->WaitUntil([&](auto& s) { return s.connectionQueries >= queries + 3; }));
    EXPECT_LE(fake.state->Read([](auto& s) { return s.captures; }), captures + 1) << "at most the capture under way";

    const int idle = fake.state->Read([](auto& s) { return s.captures; });
    DrawAt(11.5, {w.Get()});
    EXPECT_TRUE(fake.state->WaitUntil([&](auto& s) { return s.captures > idle; })) << "a draw resumes captures";
}

TEST_F(VideoView, NewFrameSizeRebuildsTheTextureAndEachFrameTimeTakesOneFrame)
{
    fake.state->SetConnections(Studio, 1);
    auto a = Named("STUDIO", "CAM 1");
    auto b = Named("STUDIO", "CAM 1");
    DrawAt(10.0, {a.Get()});
    fake.state->Push(Studio, test::FakeFrame::Pattern(64, 32));
    ASSERT_TRUE(Queued(1));
    // The first frame finds no buffer yet (the pool is made by the next
    // draw once the size is known) and is dropped; the next ones are queued.
    DrawNext({a.Get()});
    EXPECT_EQ(a->GetShown(), Shown::Connecting);
    fake.state->Push(Studio, test::FakeFrame::Pattern(64, 32));
    fake.state->Push(Studio, test::FakeFrame::Pattern(32, 16));
    ASSERT_TRUE(Queued(3));

    // Both widgets in one frame: the first takes the 64 x 32 frame, the second nothing.
    DrawNext({a.Get(), b.Get()});
    EXPECT_EQ(a->GetShown(), Shown::Picture);
    EXPECT_EQ(b->GetShown(), Shown::Picture);
    GLTexture* first = Picture(*a);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetWidth(), 64);
    EXPECT_EQ(first->GetPixelFormat(), 80);

    // The next frame takes the 32 x 16 one into a texture of its own size.
    DrawNext({b.Get()});
    GLTexture* second = Picture(*b);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetWidth(), 32);
    EXPECT_EQ(second->GetHeight(), 16);

    // Frames of the same size keep that texture.
    fake.state->Push(Studio, test::FakeFrame::Pattern(32, 16, 0, 1));
    ASSERT_TRUE(Queued(4));
    DrawNext({b.Get()});
    EXPECT_EQ(Picture(*b), second);
}

TEST_F(VideoView, MalformedFramesAreDroppedAndFreedOnce)
{
    fake.state->SetConnections(Studio, 1);
    auto w = Named("STUDIO", "CAM 1");
    DrawAt(10.0, {w.Get()});
    auto frame = [](int width, int height, int stride, uint32_t fourcc, size_t bytes) {
        test::FakeFrame f{width, height, stride, fourcc, std::vector<uint8_t>(bytes, 0x55)};
        return f;
    };
    struct Case
    {
        const char* what;
        test::FakeFrame frame;
    } cases[] = {
        {"stride below 4 x width", frame(64, 32, 200, video::sdk::FourCCBGRA, 200 * 32)},
        {"no data", frame(64, 32, 256, video::sdk::FourCCBGRA, 0)},
        {"UYVY", frame(64, 32, 128, video::sdk::FourCCUYVY, 128 * 32)},
        {"0 x 0", frame(0, 0, 0, video::sdk::FourCCBGRA, 16)},
        {"100000 x 1", frame(100000, 1, 400000, video::sdk::FourCCBGRA, 400000)},
    };
    int n = 0;
    for (const Case& c : cases)
    {
        fake.state->Push(Studio, c.frame);
        ASSERT_TRUE(Queued(++n)) << c.what;
        DrawNext({w.Get()});
        DrawNext({w.Get()});
        EXPECT_EQ(w->GetShown(), Shown::Connecting) << c.what;
        EXPECT_EQ(Picture(*w), nullptr) << c.what;
    }
    auto counts = fake.state->Read(
        [](auto& s) { return std::tuple(s.videoHandedOut, s.videoFreed, s.freedByNextCapture); });
    EXPECT_EQ(counts, std::tuple(n, n, 0)) << "every frame freed by the source, once";
}

TEST_F(VideoView, UndoAndCommitOfANameRebind)
{
    auto w = Named("STUDIO", "CAM 1");
    NDISource* old = w->GetSource();

    // Typing changes the name shown but keeps the source until the field commits.
    std::vector<std::function<void()>> handlers;
    struct Field : Widget, CommitControl
    {
        std::vector<std::function<void()>>* handlers;
        void AddCommitHandler(std::function<void()> h) override { handlers->push_back(std::move(h)); }
    };
    Shared<Settings> settings = w->ExposeSettings();
    for (const Shared<Settings>& caption : settings->GetChildren())
        for (const Shared<Settings>& row : caption->GetChildren())
            if (row->GetProperty() == Property::SourceName && row->GetSetup())
            {
                auto field = New<Field>();
                field->handlers = &handlers;
                Shared<Widget> control = field;
                row->GetSetup()(control);
            }
    ASSERT_EQ(handlers.size(), 1u);
    settings = nullptr;

    w->SetProperty(Property::SourceName, Xli::Value("CAM 2"), ChangeSource::User);
    EXPECT_EQ(w->GetSource(), old);
    handlers[0]();
    EXPECT_EQ(w->GetSource()->GetName(), "STUDIO (CAM 2)");

    // Undo restores the name as the property panel does, without typing: it re-binds.
    UndoHistory history(nullptr);
    history.PushAction([w](WorkSpace*) -> RedoEntry {
        w->SetProperty(Property::SourceName, Xli::Value("CAM 1"), ChangeSource::Local);
        return [w](WorkSpace*) { w->SetProperty(Property::SourceName, Xli::Value("CAM 2"), ChangeSource::Local); };
    });
    history.Undo();
    EXPECT_EQ(w->GetSource()->GetName(), Studio);
    history.Redo();
    EXPECT_EQ(w->GetSource()->GetName(), "STUDIO (CAM 2)");
    history = UndoHistory(nullptr);

    // A field that outlives its widget still commits safely: the handler holds the widget.
    NDI* raw = w.Get();
    w = nullptr;
    raw->SetProperty(Property::SourceComputer, Xli::Value(""), ChangeSource::User);
    handlers[0]();
    EXPECT_EQ(raw->GetSource(), nullptr);
    handlers.clear();
}

TEST_F(VideoView, SettingsRowsAndTheBandwidthChoice)
{
    ControlsTest::Surface surface;
    auto w = New<NDI>();
    EXPECT_EQ(ControlsTest::RowsFrom(*w, "SOURCE COMPUTER"), "SOURCE COMPUTER { 501:270000 }\n"
                                                             "SOURCE NAME { 501:280000 }\n"
                                                             "BANDWIDTH { 514:3d0000 }\n"
                                                             "503:c0000 { SHOW BORDER }\n"
                                                             "https://ndi.video\n");

    // The radio list offers LOW and HIGH side by side and selects the
    // stored choice; the source's bandwidth follows it.
    struct List : Widget, OptionsControl
    {
        std::vector<Xli::String> options;
        int selected = -1;
        bool horizontal = false;
        void SetOptions(const std::vector<Xli::String>& o, int s) override { options = o, selected = s; }
        void SetHorizontal(bool h) override { horizontal = h; }
    };
    struct Case
    {
        Xli::Value stored;
        int selected;
        int bandwidth;
    } cases[] = {
        {Xli::Value(int32_t(0)), 0, 0},
        {Xli::Value(int32_t(1)), 1, 100},
        {Xli::Value("abc"), 1, 100},
    };
    for (const Case& c : cases)
    {
        w->SetProperty(Property::Bandwidth, c.stored, ChangeSource::User);
        EXPECT_EQ(w->GetBandwidthValue(), c.bandwidth) << c.stored.ToString();
        auto list = New<List>();
        Shared<Widget> control = list;
        const Shared<Settings> settings = w->ExposeSettings();
        for (const Shared<Settings>& caption : settings->GetChildren())
            for (const Shared<Settings>& row : caption->GetChildren())
                if (row->GetProperty() == Property::Bandwidth)
                    row->GetSetup()(control);
        EXPECT_EQ(list->options, (std::vector<Xli::String>{"LOW", "HIGH"}));
        EXPECT_EQ(list->selected, c.selected) << c.stored.ToString();
        EXPECT_TRUE(list->horizontal);
    }
}

TEST_F(VideoView, PlayModePressPassesThroughToTheButtonBelow)
{
    ControlsTest::Surface surface;
    auto button = surface.Place(New<Editable::Button>(), 100, 100, 200, 120);
    surface.Capture(*button, "/below");
    button->SetProperty(Property::OscAddress, Xli::Value("/below"), ChangeSource::User);
    auto video = surface.Place(New<NDI>(), 50, 50, 400, 300);
    surface.Down(200, 160);
    surface.Step();
    EXPECT_TRUE(button->IsPressed());
    surface.Up(200, 160);
    surface.Step();
    EXPECT_EQ(surface.SentNumbers("/below"), (std::vector<double>{1.0, 0.0}));
}

TEST_F(VideoView, TeardownAfterShutdownReleasesNothingTwice)
{
    fake.state->SetConnections(Studio, 1);
    auto a = Named("STUDIO", "CAM 1");
    auto b = Named("STUDIO", "CAM 1", 0);
    ASSERT_TRUE(fake.state->WaitUntil([](auto& s) { return s.created == 2; }));

    Editable::ReleaseAllNDISources();
    EXPECT_EQ(fake.state->Read([](auto& s) { return s.alive; }), 0) << "every thread stopped and joined";
    ASSERT_NE(a->GetSource(), nullptr) << "the widgets keep their references";
    EXPECT_EQ(a->GetSource()->GetRefCount(), 1);

    // The project's own teardown later releases each source once.
    a = nullptr;
    b = nullptr;
    EXPECT_EQ(fake.state->Read([](auto& s) { return s.created; }), 2);
}
