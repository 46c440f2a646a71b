// The workspace manager: pages, overlay, switching by index and by the
// built-in OSC addresses, transitions run to their end on an injected clock,
// and the manager's node.

#include "tests/widgets/EditingSupport.h"

#include "messaging/Osc.h"

#include <gtest/gtest.h>

using namespace VantelTest;
using Xli::Value;

namespace
{
    // Base for the tests of this file. The fixture supplies the root, the manager, the clock value
    // now and the helpers Add, Frame and EditMode; protected inheritance keeps them reachable from
    // the test bodies, which are subclasses. SimpleTransition makes a switch complete at once, so
    // these tests need no waiting.
    class Manager : public ::testing::Test, protected EditingFixture
    {
    protected:
        Manager() : EditingFixture(TypeId::SimpleTransition) {}

        // Runs frames of 1/60 s up to time t.
        void RunTo(double t)
        {
            // Frame moves now forward. The last step is shortened to land on t: from 0 to 0.04 the
            // frames are at about 0.0167, 0.0333 and 0.04. The small tolerance stops the loop when
            // rounding leaves now just below t. A time that has already passed runs no frame.
            while (now + 1e-9 < t)
                Frame(std::min(t, now + 1.0 / 60.0));
        }
        // Indices come out in ascending order, so the result can be compared directly with a
        // literal list. The overlay is not one of the pages and is left out.
        std::vector<int> VisiblePages()
        {
            std::vector<int> out;
            for (int i = 0; i < WorkSpaceManager::PageCount; ++i)
                if (manager->GetPage(i)->IsVisible())
                    out.push_back(i);
            return out;
        }
    };

    class Transitions : public Manager
    {
    protected:
        // The speed travels through the user configuration because CreateTransitions takes just
        // the type. Call this while no transition runs, as the manager gets new transitions here.
        void Use(int typeId, float speed)
        {
            UserConfig::Instance()->transition = typeId;
            UserConfig::Instance()->transition_speed = speed;
            manager->CreateTransitions(typeId);
        }
    };
}

TEST_F(Manager, NewManagerHoldsThirtyTwoPagesAndTheOverlay)
{
    ASSERT_EQ(manager->GetPages().size(), 32u);
    // 32 pages and the overlay, which takes the last child index, 32.
    EXPECT_EQ(manager->GetChildCount(), 33);
    EXPECT_EQ(manager->GetChild(32), manager->GetOverlay());
    EXPECT_EQ(manager->GetOverlay()->GetUiOrder(), INT_MAX);
    EXPECT_TRUE(manager->GetOverlay()->IsOverlay());
    EXPECT_TRUE(manager->GetOverlay()->IsVisible());
    EXPECT_EQ(VisiblePages(), std::vector<int>{0});
    EXPECT_EQ(manager->GetCurrentIndex(), 0);
    EXPECT_EQ(WorkSpaceManager::Instance(), manager.Get());
    EXPECT_EQ(manager->GetPage(3)->GetTransition(0)->GetTypeId(), TypeId::SimpleTransition);
}

TEST_F(Manager, SwitchingByOscAddresses)
{
    struct Case
    {
        int start;
        const char* address;
        Value value;
        int expected;
    };
    // Positive values count pages from one, so 32 gives index 31. Zero, 33, text that is no number
    // and an empty array leave page 5 current. 2.7 counts as 2 and the text "3" as 3. From index 0
    // a -1 leads to 31, and from index 31 a -2 leads to 0, whereas SelectPrevious and SelectNext
    // stop at the ends.
    const Case cases[] = {
        {0, "/Workspace/Select", Value(1), 0},        {0, "/Workspace/Select", Value(32), 31},
        {5, "/Vantel/Workspace/Select", Value(1), 0}, {5, "/Workspace/Select", Value(0), 5},
        {5, "/Workspace/Select", Value(33), 5},       {0, "/Workspace/Select", Value(-1), 31},
        {31, "/Workspace/Select", Value(-2), 0},      {5, "/Workspace/Select", Value("abc"), 5},
        {5, "/Workspace/Select", Value(2.7), 1},      {5, "/Workspace/Select", Value::MakeArray(), 5},
        {5, "/Workspace/Select", Value("3"), 2},
    };
    for (const Case& c : cases)
    {
        manager->SelectWorkSpace(c.start, ChangeSource::Local);
        ASSERT_EQ(manager->GetCurrentIndex(), c.start);
        for (int endpoint : {0, 4})
        {
            // The start page is selected again for each endpoint, since the previous dispatch may
            // have moved away from it. Without this the second endpoint could pass without doing
            // anything.
            manager->SelectWorkSpace(c.start, ChangeSource::Local);
            Osc::Get(endpoint)->Dispatch(c.address, c.value);
            EXPECT_EQ(manager->GetCurrentIndex(), c.expected) << c.address << " " << c.value.ToString();
            EXPECT_EQ(VisiblePages(), std::vector<int>{c.expected}) << "INSTANT switches at once";
        }
    }
}

TEST_F(Manager, SwitchingByIndexAndItsLimits)
{
    int changes = 0;
    manager->PageChanged.Subscribe(FuncL<int>(this, 1, [&](EventSender, int) { ++changes; }));
    // With page 0 current, four requests in a row must have no effect: going before the first
    // page, choosing the current page, and the indices 32 and -1 just outside the range. The
    // counter proves that no event is raised for them either.
    manager->SelectPrevious(ChangeSource::User);
    EXPECT_EQ(manager->GetCurrentIndex(), 0) << "no wrap";
    manager->SelectWorkSpace(0, ChangeSource::User);
    manager->SelectWorkSpace(32, ChangeSource::User);
    manager->SelectWorkSpace(-1, ChangeSource::User);
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(manager->GetPage(0)->GetActiveTransition()) << "selecting the current page starts nothing";
    manager->SelectWorkSpace(31, ChangeSource::User);
    manager->SelectNext(ChangeSource::User);
    EXPECT_EQ(manager->GetCurrentIndex(), 31);
    // One change in total: the switch from 0 to 31 counts, the SelectNext at the last page does
    // not.
    EXPECT_EQ(changes, 1);
}

TEST_F(Manager, OverlayShowAddress)
{
    // The order matters: 5 arrives while the overlay is hidden, so it proves that a number other
    // than 1 shows it. A negative number leaves it hidden.
    for (auto [v, visible] : {std::pair{1, true}, {0, false}, {-1, false}, {5, true}})
    {
        Osc::Get(2)->Dispatch("/Vantel/Overlay/Show", Value(v));
        EXPECT_EQ(manager->GetOverlay()->IsVisible(), visible) << v;
    }
}

TEST_F(Manager, FollowsTheRootsBounds)
{
    root->SetBounds(Rect(0, 0, 1280, 720));
    for (auto& child : manager->GetChildren())
        EXPECT_EQ(child->GetBounds(), Rect(0, 0, 1280, 720));
    EXPECT_EQ(manager->GetBounds(), Rect(0, 0, 1280, 720));
}

TEST_F(Manager, EditingTheOverlayHitsTheOverlayOnly)
{
    auto onPage = Add(100, 100, 100, 100);
    auto onOverlay = Add(500, 500, 100, 100, manager->GetOverlay().Get());
    EditMode(true);
    // The manager answers with the workspace that was hit, not with the widget on it. The point
    // (150, 150) lies in the page's widget and (550, 550) in the overlay's. While the overlay is
    // edited, the first point finds nothing at all, so the page below cannot be reached through an
    // empty part of the overlay.
    EXPECT_EQ(manager->FindChildAt({150, 150}), &Page());
    manager->SetEditingOverlay(true);
    EXPECT_EQ(manager->GetActiveWorkSpace(), manager->GetOverlay().Get());
    EXPECT_EQ(manager->FindChildAt({150, 150}), nullptr);
    EXPECT_EQ(manager->FindChildAt({550, 550}), manager->GetOverlay().Get());
}

TEST_F(Manager, SelectionChangesAreForwarded)
{
    int forwarded = 0;
    manager->SelectionChanged.Subscribe(
        FuncL<const WidgetList&>(this, 1, [&](EventSender, const WidgetList&) { ++forwarded; }));
    auto w = Add(0, 0, 100, 100, manager->GetPage(7));
    manager->GetPage(7)->SelectOnly(w);
    manager->GetOverlay()->ClearSelection();
    // One event comes from page 7, although it is not the current page, and one from the overlay,
    // although this test selected nothing there before clearing.
    EXPECT_EQ(forwarded, 2);
}

TEST_F(Manager, SavedAndLoadedKeepsPagesOverlayAndCurrent)
{
    Add(10, 20, 100, 100, manager->GetPage(4));
    Add(30, 40, 100, 100, manager->GetOverlay().Get());
    manager->SelectWorkSpace(4, ChangeSource::User);
    manager->GetPage(2)->SetPinned(true);
    std::string text = Xli::Json::Write(manager->Serialize());
    Value node = Xli::Json::Parse(text);
    // The overlay is saved under its own key and not among the children, hence 32 here against 33
    // live children.
    EXPECT_EQ(node["children"].Count(), 32);
    EXPECT_TRUE(node.ContainsKey("overlay"));

    auto loaded = CreateFromJsonAs<WorkSpaceManager>(node, [](int id) { return id == TypeId::WorkSpaceManager; });
    ASSERT_TRUE(loaded);
    // Setting the parent is enough for the loaded manager to take the root's bounds; it is not
    // added to the root's children here.
    loaded->SetParent(root.Get());
    EXPECT_EQ(loaded->GetPages().size(), 32u);
    EXPECT_EQ(loaded->GetCurrentIndex(), 4);
    EXPECT_EQ(loaded->GetPage(4)->GetChildCount(), 1);
    EXPECT_EQ(loaded->GetOverlay()->GetChildCount(), 1);
    EXPECT_TRUE(loaded->GetPage(2)->IsPinned());
    EXPECT_EQ(loaded->GetPage(2)->GetHotkey(), -1);
    EXPECT_TRUE(loaded->GetPage(4)->IsVisible());
    EXPECT_FALSE(loaded->GetPage(0)->IsVisible());
    EXPECT_EQ(Xli::Json::Write(loaded->Serialize()), text);
    EXPECT_EQ(loaded->GetBounds(), root->GetBounds()) << "a loaded manager follows the root it joins";
    root->SetBounds(Rect(0, 0, 640, 480));
    EXPECT_EQ(loaded->GetPage(31)->GetBounds(), Rect(0, 0, 640, 480));
}

TEST_F(Manager, LoadingBringsOddNodesToThirtyTwoPages)
{
    // The extra text is pasted in after the last member, so it has to bring its own leading comma.
    // The overlay argument below follows the same rule.
    auto pageNode = [](const char* extra) {
        return std::string("{\"type\": 300, \"bounds\": [0, 0, 10, 10], \"visible\": true, \"enabled\": true") + extra +
               "}";
    };
    auto managerNode = [&](int pages, const std::string& overlay, int current) {
        std::string children;
        for (int i = 0; i < pages; ++i)
        {
            if (i)
                children += ",";
            children += pageNode("");
        }
        return "{\"type\": 3, \"properties\": {\"current\": " + std::to_string(current) +
               "}, \"bounds\": [0, 0, 10, 10], \"visible\": true, \"enabled\": true, \"children\": [" + children + "]" +
               overlay + "}";
    };
    struct Case
    {
        int pages;
        std::string overlay;
        int current;
        int expectedCurrent;
    };
    // Too few pages are filled up to 32 and too many are cut. The current index is clamped: 35
    // becomes 31 and -4 becomes 0. An overlay node with another uiOrder still ends up as the last
    // child, and a missing overlay, or a node of another type in its place, still yields one.
    const Case cases[] = {
        {32, "", 3, 3},
        {3, ", \"overlay\": " + pageNode(", \"uiOrder\": 5"), 1, 1},
        {40, "", 35, 31},
        {0, ", \"overlay\": {\"type\": 1}", -4, 0},
    };
    for (const Case& c : cases)
    {
        auto m = CreateFromJsonAs<WorkSpaceManager>(Xli::Json::Parse(managerNode(c.pages, c.overlay, c.current)),
                                                    [](int id) { return id == TypeId::WorkSpaceManager; });
        ASSERT_TRUE(m);
        EXPECT_EQ(m->GetPages().size(), 32u) << c.pages;
        EXPECT_EQ(m->GetChildCount(), 33) << c.pages;
        ASSERT_TRUE(m->GetOverlay());
        EXPECT_EQ(m->GetChild(32), m->GetOverlay()) << "the overlay is the last child";
        EXPECT_EQ(m->GetCurrentIndex(), c.expectedCurrent);
        EXPECT_TRUE(m->GetPage(c.expectedCurrent)->IsVisible());
        // This includes the pages that had no node of their own, so filling up must also give them
        // a transition in each slot.
        for (auto& page : m->GetPages())
            for (int slot = 0; slot < TransitionSlot::Count; ++slot)
                EXPECT_TRUE(page->GetTransition(slot));
    }
}

TEST_F(Manager, AnUnknownConfiguredTransitionFallsBackToInstant)
{
    for (int id : {321, 999, 2, -1})
    {
        manager->CreateTransitions(id);
        for (int slot = 0; slot < TransitionSlot::Count; ++slot)
            EXPECT_EQ(manager->GetPage(9)->GetTransition(slot)->GetTypeId(), TypeId::SimpleTransition) << id;
    }
}

TEST_F(Transitions, ConstructTimingBySpeed)
{
    // The times fit a duration of 0.1 + 2 * (1 - speed) seconds, with the speed limited to 1: 0.5
    // gives 1.1, 1 gives 0.1, 0 gives 2.1, and 7 counts as 1. The incoming side takes 1.5 times as
    // long, so 1.1 becomes 1.65.
    struct Case
    {
        float speed;
        double outgoingGone; // 1 duration
        double incomingDone; // 1.5 durations
    };
    const Case cases[] = {{0.5f, 1.1, 1.65}, {1.0f, 0.1, 0.15}, {0.0f, 2.1, 3.15}, {7.0f, 0.1, 0.15}};
    int from = 0;
    for (const Case& c : cases)
    {
        Use(TypeId::Construct, c.speed);
        // Each case starts on the page where the previous one ended, so the cases walk from page 0
        // to page 4 and depend on their order.
        int to = from + 1;
        for (int i = 0; i < 3; ++i)
        {
            Add(i * 120.0f, 0, 100, 100, manager->GetPage(from));
            Add(i * 120.0f, 200, 100, 100, manager->GetPage(to));
        }
        double start = now;
        manager->SelectWorkSpace(to, ChangeSource::User);
        // Samples are taken 0.02 s before and 0.04 s after the expected moment, because states
        // change on frames about 0.0167 s apart. The later margin cannot grow much: at full speed
        // the outgoing page is checked at 0.14 s, and the incoming one must still be running then
        // although it ends at 0.15 s.
        RunTo(start + c.outgoingGone - 0.02);
        EXPECT_TRUE(manager->GetPage(from)->IsVisible()) << c.speed;
        manager->SelectWorkSpace(to + 1, ChangeSource::User);
        EXPECT_EQ(manager->GetCurrentIndex(), to) << "refused while the transition runs";
        RunTo(start + c.outgoingGone + 0.04);
        EXPECT_FALSE(manager->GetPage(from)->IsVisible()) << c.speed;
        EXPECT_TRUE(manager->GetPage(to)->IsTransitionRunning()) << c.speed;
        RunTo(start + c.incomingDone + 0.04);
        EXPECT_FALSE(manager->GetPage(to)->IsTransitionRunning()) << c.speed;
        for (auto& w : manager->GetPage(to)->GetChildren())
            EXPECT_FLOAT_EQ(w->GetOpacity(), 1.0f) << "incoming widgets end fully shown";
        EXPECT_EQ(VisiblePages(), std::vector<int>{to});
        from = to;
    }
}

TEST_F(Transitions, ConstructPlacesWidgetsAsDescribed)
{
    // Parameter 0: in place, unscaled, opaque. Parameter 1: 400 units slid,
    // 2000 flown, transparent.
    for (float factor : {0.8f, 1.0f, 1.2345f, 1.4999f})
    {
        auto rest = Construct::Place(0.0f, factor);
        EXPECT_EQ(rest.offset, glm::vec2(0.0f));
        EXPECT_FLOAT_EQ(rest.scale, 1.0f);
        EXPECT_FLOAT_EQ(rest.opacity, 1.0f);
        auto gone = Construct::Place(1.0f, factor);
        // The larger part of the offset is held against 2000 and the smaller against 400, both
        // without sign. The check therefore leaves open which axis and which direction carries
        // which distance.
        float slide = std::max(std::fabs(gone.offset.x), std::fabs(gone.offset.y));
        float fly = std::min(std::fabs(gone.offset.x), std::fabs(gone.offset.y));
        EXPECT_NEAR(slide, 2000.0f, 0.5f);
        EXPECT_NEAR(fly, 400.0f, 0.5f);
        EXPECT_NEAR(gone.scale, factor, 1e-5);
        EXPECT_NEAR(gone.opacity, 0.0f, 1e-6);
    }
}

TEST_F(Transitions, HackersSlotsScaleAndFade)
{
    struct Case
    {
        int slot;
        float scaleAt0, scaleAt1, opacityAt0, opacityAt1;
    };
    // Slots 0 and 2 fade in, 1 and 3 fade out. Scale 1 is the resting state: the incoming slots
    // end there and the outgoing ones start there. The direction flag, set for slots 1 and 2,
    // picks the far end of the scale, 10 instead of 0.
    const Case cases[] = {{0, 0, 1, 0, 1}, {1, 1, 10, 1, 0}, {2, 10, 1, 0, 1}, {3, 1, 0, 1, 0}};
    for (const Case& c : cases)
    {
        bool incoming = TransitionSlot::IsIncoming(c.slot);
        bool direction = c.slot == 1 || c.slot == 2;
        auto [s0, o0] = Hackers::Place(0.0f, incoming, direction);
        auto [s1, o1] = Hackers::Place(1.0f, incoming, direction);
        EXPECT_FLOAT_EQ(s0, c.scaleAt0) << c.slot;
        EXPECT_FLOAT_EQ(s1, c.scaleAt1) << c.slot;
        EXPECT_FLOAT_EQ(o0, c.opacityAt0) << c.slot;
        EXPECT_FLOAT_EQ(o1, c.opacityAt1) << c.slot;
    }
}

TEST_F(Transitions, HackersRunsToItsEnd)
{
    // Speed 0.5 stands for a duration of 1.1 s, so the wait below ends at 3.95 s. That is more
    // than one duration beyond the 2.5 durations named there, which keeps the random delays from
    // affecting the result.
    Use(TypeId::Hackers, 0.5f);
    Add(0, 0, 100, 100, manager->GetPage(0));
    Add(0, 0, 100, 100, manager->GetPage(1));
    manager->SelectWorkSpace(1, ChangeSource::User);
    // Random delays up to 2 durations, plus the incoming 0.5.
    RunTo(1.1 * 3.5 + 0.1);
    EXPECT_FALSE(manager->GetPage(1)->IsTransitionRunning());
    EXPECT_EQ(VisiblePages(), std::vector<int>{1});
    EXPECT_FLOAT_EQ(manager->GetPage(1)->GetChild(0)->GetOpacity(), 1.0f);
}

TEST_F(Transitions, AnimatesIdenticallyEveryTime)
{
    Use(TypeId::Construct, 0.5f);
    for (int i = 0; i < 3; ++i)
        Add(i * 120.0f, 0, 100, 100, manager->GetPage(1));
    auto sample = [&] {
        std::vector<float> opacities;
        manager->SelectWorkSpace(1, ChangeSource::User);
        // At 1.2 s the outgoing side is over (1.1 s) and the incoming one is not (1.65 s), so the
        // opacities are sampled while still under way. The two later waits let both directions
        // finish, which makes the second sample start from the same state as the first.
        RunTo(now + 1.2);
        for (auto& w : manager->GetPage(1)->GetChildren())
            opacities.push_back(w->GetOpacity());
        RunTo(now + 2.0);
        manager->SelectWorkSpace(0, ChangeSource::User);
        RunTo(now + 3.0);
        return opacities;
    };
    EXPECT_EQ(sample(), sample());
}

TEST_F(Transitions, SwitchingToAnEmptyPageAndStraightBackKeepsThePageVisible)
{
    for (int kind : {TypeId::Construct, TypeId::Hackers})
    {
        Use(kind, 0.5f);
        manager->SelectWorkSpace(0, ChangeSource::User);
        RunTo(now + 5.0);
        for (int i = 0; i < 3; ++i)
            Add(i * 120.0f, 0, 100, 100, manager->GetPage(0));
        manager->SelectWorkSpace(1, ChangeSource::User); // page 2 is empty
        Frame(now + 1.0 / 60.0);                         // the empty page finishes on its first draw
        EXPECT_FALSE(manager->GetPage(1)->IsTransitionRunning());
        manager->SelectWorkSpace(0, ChangeSource::User);
        EXPECT_EQ(manager->GetCurrentIndex(), 0);
        RunTo(now + 6.0); // long after the first run's animations would have ended
        EXPECT_TRUE(manager->GetPage(0)->IsVisible()) << kind;
        EXPECT_FALSE(manager->GetPage(1)->IsVisible()) << kind;
        EXPECT_FALSE(manager->GetPage(0)->IsTransitionRunning()) << kind;
        // The loop runs over a copy of the list because RemoveChild works on the page's own
        // children. Removing them leaves page 0 empty for the next kind.
        for (auto& w : WidgetList(manager->GetPage(0)->GetChildren()))
        {
            EXPECT_FLOAT_EQ(w->GetOpacity(), 1.0f) << kind;
            manager->GetPage(0)->RemoveChild(w);
        }
        // Gives the removals a frame to take effect before the next kind adds its widgets.
        Frame(now + 0.1);
    }
}

TEST_F(Transitions, EditingCommandsWaitForTheTransition)
{
    Use(TypeId::Construct, 0.5f);
    EditMode(true);
    WorkSpace& target = *manager->GetPage(1);
    auto a = Add(0, 0, 100, 100, &target);
    auto b = Add(200, 0, 100, 100, &target);
    target.SelectOnly(a);
    // Copy fills the clipboard and Duplicate leaves one undo entry, so Paste and Undo below would
    // have something to work on. Without this preparation, unchanged counts would prove nothing.
    target.Copy();
    target.Duplicate(); // one entry to undo
    Frame(now + 0.1);
    int entries = target.GetUndoHistory().GetUndoCount();
    int children = target.GetChildCount();
    WidgetList selection = target.GetSelection();

    manager->SelectWorkSpace(1, ChangeSource::User);
    ASSERT_TRUE(target.IsTransitionRunning());
    // Delete arrives as a key, the other commands as direct calls, so both ways in are covered.
    Key(Key::Delete);
    target.Paste();
    target.Duplicate();
    target.Cut();
    target.Undo();
    target.ReorderSelection(Widget::Reorder::SendToBack);
    // A frame is run before the counts are read, so that work put off to the next frame would
    // show. With 0.1 s it stays well inside the 1.65 s of the transition.
    Frame(now + 0.1);
    EXPECT_EQ(target.GetChildCount(), children);
    EXPECT_EQ(target.GetUndoHistory().GetUndoCount(), entries);
    EXPECT_EQ(target.GetSelection(), selection);

    RunTo(now + 2.0);
    ASSERT_FALSE(target.IsTransitionRunning());
    target.Undo();
    Frame(now + 0.1);
    EXPECT_EQ(target.GetChildCount(), children - 1) << "after the transition the undo runs";
}

TEST_F(Manager, AManagerTakenOutOfTheRootNoLongerFollowsIt)
{
    root->RemoveChild(manager);
    // Removal takes effect at the flush, so the parent is checked after it and the manager is
    // released after that.
    root->FlushRemovedChildren();
    EXPECT_EQ(manager->GetParent(), nullptr);
    manager = nullptr; // destroyed here
    root->SetBounds(Rect(0, 0, 300, 300));
    EXPECT_EQ(WorkSpaceManager::Instance(), nullptr);
}

TEST_F(Transitions, PagesDestroyedMidTransitionLeaveNothingBehind)
{
    Use(TypeId::Construct, 0.5f);
    for (int i = 0; i < 3; ++i)
    {
        Add(i * 120.0f, 0, 100, 100, manager->GetPage(0));
        Add(i * 120.0f, 0, 100, 100, manager->GetPage(1));
    }
    // The manager itself is in this count, which is why the final number is one lower once it has
    // been taken out.
    int baseline = root->GetChildCount();
    manager->SelectWorkSpace(1, ChangeSource::User);
    // 0.3 s falls in the middle of the run, before the outgoing side ends at 1.1 s, so animations
    // of both pages are still alive when the manager goes.
    RunTo(0.3);
    EXPECT_GT(root->GetChildCount(), baseline) << "the animations run as children of the root";
    root->RemoveChild(manager);
    root->FlushRemovedChildren();
    manager = nullptr;
    RunTo(5.0);
    EXPECT_EQ(root->GetChildCount(), baseline - 1) << "every animation ended with its page";
}

TEST_F(Transitions, RedoWaitsForTheTransition)
{
    Use(TypeId::Construct, 0.5f);
    EditMode(true);
    WorkSpace& target = *manager->GetPage(1);
    auto a = Add(0, 0, 100, 100, &target);
    target.SelectOnly(a);
    target.Duplicate();
    Frame(now + 0.1);
    // The undo has to happen before the switch, since it is refused during the transition. It
    // supplies the redo entry that this test is about.
    target.Undo();
    Frame(now + 0.1);
    ASSERT_EQ(target.GetUndoHistory().GetRedoCount(), 1);
    const int children = target.GetChildCount();

    manager->SelectWorkSpace(1, ChangeSource::User);
    ASSERT_TRUE(target.IsTransitionRunning());
    // A refused redo must neither change the page nor use up its entry; both are checked, and the
    // same entry is then redone after the run.
    target.Redo();
    Frame(now + 0.1);
    EXPECT_EQ(target.GetChildCount(), children);
    EXPECT_EQ(target.GetUndoHistory().GetRedoCount(), 1) << "the entry is kept for later";

    RunTo(now + 2.0);
    ASSERT_FALSE(target.IsTransitionRunning());
    target.Redo();
    Frame(now + 0.1);
    EXPECT_EQ(target.GetChildCount(), children + 1);
}
