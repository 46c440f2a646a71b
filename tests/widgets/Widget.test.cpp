/*
 * Checks how a widget tree orders its children, routes input, tracks focus and survives saving,
 * with Probe widgets that log the events they handle. Input enters at the root through Send, and
 * the logs then show which widgets it reached and in what order. RemoveChild only marks a child
 * for removal and FlushRemovedChildren takes it out, so several tests look at the tree on both
 * sides of that call. The child list runs from back to front, and the uiOrder numbers are expected
 * to match the positions in it.
 */
#include "tests/widgets/WidgetSupport.h"

#include "kit/Exception.h"
#include "kit/Json.h"

#include <gtest/gtest.h>

using namespace VantelTest;
using Xli::Value;

namespace
{
    class WidgetTest : public ::testing::Test, protected RootFixture
    {
    protected:
        void SetUp() override { RegisterProbe(); }

        std::vector<Widget*> Order(const Widget& w)
        {
            std::vector<Widget*> out;
            for (auto& c : w.GetChildren())
                out.push_back(c.Get());
            return out;
        }
        // Reads the numbers in list order, so a result of 0, 1, 2 and so on shows that each
        // child's number equals its position.
        std::vector<int> UiOrders(const Widget& w)
        {
            std::vector<int> out;
            for (auto& c : w.GetChildren())
                out.push_back(c->GetUiOrder());
            return out;
        }
    };
}

TEST_F(WidgetTest, AddChildNumbersAndReorderMovesAsAsked)
{
    struct Case
    {
        int child;
        Widget::Reorder kind;
        // The children's original indices in their new order, back to front: {1, 0, 2, 3} means
        // that child 0 and child 1 changed places.
        std::vector<int> order;
    };
    // Each kind is tried twice: on a child that can move, and on one already at that end, where
    // the order has to stay as it was. In a move to the front or back the other children keep
    // their relative order, as in {0, 2, 3, 1}.
    const Case cases[] = {
        {0, Widget::Reorder::BringForward, {1, 0, 2, 3}}, {3, Widget::Reorder::BringForward, {0, 1, 2, 3}},
        {1, Widget::Reorder::BringToFront, {0, 2, 3, 1}}, {3, Widget::Reorder::BringToFront, {0, 1, 2, 3}},
        {2, Widget::Reorder::SendToBack, {2, 0, 1, 3}},   {0, Widget::Reorder::SendToBack, {0, 1, 2, 3}},
        {2, Widget::Reorder::SendBackward, {0, 2, 1, 3}}, {0, Widget::Reorder::SendBackward, {0, 1, 2, 3}},
    };
    for (const Case& c : cases)
    {
        // A new parent for every case, because the expected indices refer to the order in which
        // the children were added.
        auto parent = New<Widget>();
        std::vector<Shared<Probe>> kids;
        for (int i = 0; i < 4; ++i)
            kids.push_back(Attach(*parent, New<Probe>()));
        EXPECT_EQ(UiOrders(*parent), (std::vector<int>{0, 1, 2, 3}));
        parent->ReorderChild(kids[c.child], c.kind);
        std::vector<Widget*> expected;
        for (int i : c.order)
            expected.push_back(kids[i].Get());
        EXPECT_EQ(Order(*parent), expected) << "child " << c.child << " kind " << int(c.kind);
        // The numbers are dealt out again after a move; a child does not take its old number
        // along.
        EXPECT_EQ(UiOrders(*parent), (std::vector<int>{0, 1, 2, 3}));
    }
}

TEST_F(WidgetTest, ReorderingAWidgetThatIsNotAChildChangesNothing)
{
    auto parent = New<Widget>();
    auto a = Attach(*parent, New<Probe>());
    auto stranger = New<Probe>();
    // The stranger has no parent. Neither call may adopt it, so the count below stays at 1.
    parent->ReorderChild(stranger, Widget::Reorder::BringToFront);
    parent->MoveChildTo(stranger, 0);
    EXPECT_EQ(parent->GetChildCount(), 1);
}

TEST_F(WidgetTest, RemovedChildStaysUntilTheFlush)
{
    auto parent = Attach(*root, New<Probe>(0, 0, 500, 500));
    auto child = Attach(*parent, New<Probe>(10, 10, 50, 50));
    int changes = 0;
    parent->ChildrenChanged.Subscribe(
        FuncL<const WidgetList&>(this, 1, [&](EventSender, const WidgetList&) { ++changes; }));

    parent->RemoveChild(child);
    // The repeated call checks that a child marked twice is still taken out once and reported with
    // a single event.
    parent->RemoveChild(child);
    EXPECT_TRUE(parent->HasChild(child.Get()));
    // The child covers 10 to 60 on both axes, so the point is well inside it.
    EXPECT_EQ(parent->FindChildAt({20, 20}), child.Get()) << "still hit before the flush";
    EXPECT_EQ(changes, 0);

    root->FlushRemovedChildren();
    EXPECT_FALSE(parent->HasChild(child.Get()));
    EXPECT_EQ(changes, 1) << "one event per child taken out";
    EXPECT_EQ(child->GetParent(), nullptr) << "a removed child no longer points at its old parent";
    // The count also shows that the list of pending removals let go of the child during the flush.
    EXPECT_EQ(child->GetRefCount(), 1) << "only the test holds it now";
}

TEST_F(WidgetTest, RemovalDuringAnEventDispatchIsDeferred)
{
    auto page = Attach(*root, New<Probe>(0, 0, 500, 500));
    auto a = Attach(*page, New<Probe>(0, 0, 100, 100));
    // Covers the same area as a but is added later, so it lies on top and receives the pointer.
    auto b = Attach(*page, New<Probe>(0, 0, 100, 100));
    // Releasing over b makes it remove itself and its sibling during the routing.
    b->onClick = [&](Probe& self) {
        // This runs while the root is still routing the release. Taking the widgets out right here
        // would change child lists in the middle of that routing, and could free a widget whose
        // handler is running.
        page->RemoveChild(Shared<Widget>(&self));
        page->RemoveChild(a);
    };
    Send(*root, Pointer(WindowEventType::PointerDown, 50, 50));
    Send(*root, Pointer(WindowEventType::PointerUp, 50, 50));
    EXPECT_EQ(b->log, (std::vector<std::string>{"touch-down", "touch-up", "tap", "click"}));
    EXPECT_EQ(page->GetChildCount(), 2) << "both still listed until the flush";
    // A second pointer in the same frame still reaches them.
    Send(*root, Pointer(WindowEventType::PointerDown, 50, 50, 1));
    // A widget marked for removal goes on receiving input until the flush, so handlers must cope
    // with events that arrive after RemoveChild.
    EXPECT_EQ(b->log.back(), "touch-down");
    root->FlushRemovedChildren();
    EXPECT_EQ(page->GetChildCount(), 0);
}

TEST_F(WidgetTest, InputRouting)
{
    // parent covers 0..400; child covers 100..200 inside it.
    auto parent = Attach(*root, New<Probe>(0, 0, 400, 400));
    auto child = Attach(*parent, New<Probe>(100, 100, 100, 100));
    auto sibling = Attach(*root, New<Probe>(600, 600, 100, 100));

    // Down on the child: only the deepest hit widget handles it.
    Send(*root, Pointer(WindowEventType::PointerDown, 150, 150));
    EXPECT_EQ(child->log, (std::vector<std::string>{"touch-down"}));
    EXPECT_TRUE(parent->log.empty());
    Send(*root, Pointer(WindowEventType::PointerUp, 150, 150));
    // Cleared so that the next checks see only what the second gesture adds.
    child->log.clear();

    // Down on the parent's empty part, then move over the child: both track.
    Send(*root, Pointer(WindowEventType::PointerDown, 20, 20, 3));
    // The pointer stays inside the parent, which has tracked it since the press, and enters the
    // child, which begins to track it now. Only the parent, where the press landed, logs a drag.
    Send(*root, Pointer(WindowEventType::PointerMove, 150, 150, 3));
    EXPECT_TRUE(parent->TracksPointer(3));
    EXPECT_TRUE(child->TracksPointer(3));
    EXPECT_EQ(parent->log, (std::vector<std::string>{"touch-down", "touch-move", "drag"}));
    EXPECT_EQ(child->log, (std::vector<std::string>{"touch-move"})) << "entering starts tracking";
    Send(*root, Pointer(WindowEventType::PointerUp, 150, 150, 3));
    // Counted rather than compared with the last entry, since the parent may log more after the
    // release. For the child, touch-up has to be the last entry: it was never pressed, so no click
    // follows.
    EXPECT_EQ(std::count(parent->log.begin(), parent->log.end(), "touch-up"), 1);
    EXPECT_EQ(child->log.back(), "touch-up");
    EXPECT_FALSE(parent->TracksPointer(3));
    EXPECT_FALSE(child->TracksPointer(3));

    // Keys: key up goes nowhere, key down and text reach every widget.
    parent->log.clear();
    sibling->log.clear();
    WindowEvent key;
    // The key up is sent first, while both logs are empty, so a stray entry from it would show at
    // once.
    key.type = WindowEventType::KeyUp;
    key.key = 65;
    Send(*root, key);
    EXPECT_TRUE(parent->log.empty());
    key.type = WindowEventType::KeyDown;
    Send(*root, key);
    key.type = WindowEventType::Text;
    key.text = 'a';
    Send(*root, key);
    // One entry for the key down and one for the text, in the parent as well as in the sibling,
    // although no pointer is on either.
    EXPECT_EQ(parent->log.size(), 2u);
    EXPECT_EQ(sibling->log.size(), 2u);
}

TEST_F(WidgetTest, TapAndClick)
{
    struct Case
    {
        const char* name;
        glm::vec2 release;
        std::vector<std::string> expected;
    };
    // The press is at (100, 100) in a widget that covers 50 to 150. A tap needs less than 10 units
    // between press and release: 9.9 passes, exactly 10 does not. A click only needs the release
    // to be inside, so (110, 100) still clicks and (400, 400) gives neither.
    const Case cases[] = {
        {"9.9 units away", {109.9f, 100}, {"tap", "click"}},
        {"10 units away", {110, 100}, {"click"}},
        {"outside after a drag", {400, 400}, {}},
    };
    for (const Case& c : cases)
    {
        auto w = Attach(*root, New<Probe>(50, 50, 100, 100));
        Send(*root, Pointer(WindowEventType::PointerDown, 100, 100));
        Send(*root, Pointer(WindowEventType::PointerMove, c.release.x, c.release.y));
        Send(*root, Pointer(WindowEventType::PointerUp, c.release.x, c.release.y));
        std::vector<std::string> got;
        // The touch and drag entries differ between the cases and are left out, so that only taps
        // and clicks are compared.
        for (auto& s : w->log)
            if (s == "tap" || s == "click")
                got.push_back(s);
        EXPECT_EQ(got, c.expected) << c.name;
        root->RemoveChild(w);
        // Without the flush the widget would stay in the tree at the same place as the one of the
        // next case.
        root->FlushRemovedChildren();
    }
}

TEST_F(WidgetTest, TouchStateKeys)
{
    auto w = Attach(*root, New<Probe>(50, 60, 100, 100));
    FrameClock::Set(2.5);
    Send(*root, Pointer(WindowEventType::PointerDown, 70, 90));
    const Value& s = w->GetTouches().at(0).state;
    EXPECT_EQ(s["position"][0].ToFloat(), 70);
    // The offset runs from the touch to the widget's corner, hence the negative sign: 50 - 70 =
    // -20 across and 60 - 90 = -30 down.
    EXPECT_EQ(s["touchToTopLeft"][0].ToFloat(), -20);
    EXPECT_EQ(s["touchToTopLeft"][1].ToFloat(), -30);
    EXPECT_EQ(s["time"].ToDouble(), 2.5);
    EXPECT_TRUE(s["hit"].ToBool());
    Send(*root, Pointer(WindowEventType::PointerMove, 75, 95));
    EXPECT_TRUE(w->GetTouches().at(0).state["moved"].ToBool());
    // The point before the latest move, not the current one at (75, 95).
    EXPECT_EQ(w->GetTouches().at(0).previous, glm::vec2(70, 90));
}

TEST_F(WidgetTest, PassiveWidgetsAreHitOnlyInEditMode)
{
    auto w = Attach(*root, New<Probe>(0, 0, 10, 10));
    w->SetPassive(true);
    EXPECT_FALSE(w->HitTest({5, 5}));
    root->SetEditMode(true);
    EXPECT_TRUE(w->HitTest({5, 5}));
    EXPECT_TRUE(w->HitTest({10, 10})) << "edges included";
    w->SetVisible(false);
    // Edit mode is still on here, so a hidden widget is not hit even then.
    EXPECT_FALSE(w->HitTest({5, 5}));
}

TEST_F(WidgetTest, FocusMovesBetweenChains)
{
    auto a = Attach(*root, New<Probe>());
    auto a1 = Attach(*a, New<Probe>());
    auto b = Attach(*root, New<Probe>());
    int notified = 0;
    // Counts one notification for each change of focus as a whole, however many widgets it
    // touches. Focusing a1 gives 1 although a and the root gain focus too, moving to b gives 2
    // although the other chain loses it, and unfocusing b gives 3.
    root->FocusChanged.Add(this, 1, [&](RootWidget*) { ++notified; });
    a1->Focus();
    EXPECT_TRUE(a1->HasFocus());
    EXPECT_TRUE(a->HasFocus());
    EXPECT_TRUE(root->HasFocus());
    b->Focus();
    EXPECT_FALSE(a->HasFocus());
    EXPECT_FALSE(a1->HasFocus());
    EXPECT_TRUE(b->HasFocus());
    a->Unfocus(); // not focused: no effect, no notification
    EXPECT_EQ(notified, 2);
    b->Unfocus();
    EXPECT_FALSE(b->HasFocus());
    EXPECT_EQ(notified, 3);
}

TEST_F(WidgetTest, CancelTouchesReleasesEveryTrackedPointer)
{
    auto w = Attach(*root, New<Probe>(0, 0, 100, 100));
    Send(*root, Pointer(WindowEventType::PointerDown, 10, 10, 1));
    Send(*root, Pointer(WindowEventType::PointerDown, 20, 20, 2));
    root->CancelTouches();
    EXPECT_TRUE(w->GetTouches().empty());
    // One touch-up for each of the two pointers, so a widget can finish both gestures as if the
    // fingers had been lifted.
    EXPECT_EQ(std::count(w->log.begin(), w->log.end(), "touch-up"), 2);
    EXPECT_FALSE(w->HasFocus());
}

TEST_F(WidgetTest, GeometryVisibilityAndEnabling)
{
    auto parent = Attach(*root, New<Probe>(100, 50, 300, 300));
    auto child = Attach(*parent, New<Probe>(10, 20, 30, 40));
    // Bounds are relative to the parent: 100 + 10 = 110 and 50 + 20 = 70 give the corner, and the
    // size of 30 by 40 is added to it.
    EXPECT_EQ(child->GetScreenRect(), Rect(110, 70, 140, 110));
    parent->SetOpacity(0.5f);
    child->SetOpacity(0.5f);
    // Opacities multiply down the tree: 0.5 * 0.5.
    EXPECT_FLOAT_EQ(child->GetEffectiveOpacity(), 0.25f);

    int resized = 0, moved = 0;
    child->Resized.Subscribe(FuncL<const glm::vec2&>(this, 1, [&](EventSender, const glm::vec2&) { ++resized; }));
    child->Moved.Subscribe(FuncL<const glm::vec2&>(this, 1, [&](EventSender, const glm::vec2&) { ++moved; }));
    child->SetSize({30, 40});
    EXPECT_EQ(resized, 0) << "an equal size does nothing";
    child->SetSize({60, 40});
    child->SetPosition({0, 0});
    EXPECT_EQ(child->GetBounds(), Rect(0, 0, 60, 40));
    // One Resized from the new size and one Moved from the new position; neither change may raise
    // the other event as well.
    EXPECT_EQ(resized + moved, 2);

    parent->SetVisible(false);
    // The child itself was never hidden. IsVisible also asks the parents, and IsEnabled below does
    // the same.
    EXPECT_FALSE(child->IsVisible());
    parent->SetEnabled(false);
    EXPECT_FALSE(child->IsEnabled());
    EXPECT_EQ(Widget::GetChildrenBounds({}), Rect());
    // The union of the bounds as each widget stores them, with no parent offset added: (100, 50,
    // 400, 350) and (0, 0, 60, 40) give (0, 0, 400, 350). An empty list gives the default
    // rectangle.
    EXPECT_EQ(Widget::GetChildrenBounds({parent, child}), Rect(0, 0, 400, 350));
}

TEST_F(WidgetTest, TreeRoundTripsThroughItsNode)
{
    auto page = New<Probe>(0, 0, 800, 600);
    auto a = Attach(*page, New<Probe>(10, 20, 30, 40));
    a->SetProperty(Property::Name, Value("A"));
    a->SetEnabled(false);
    auto b = Attach(*page, New<Probe>(50, 60, 70, 80));
    b->SetVisible(false);
    Attach(*b, New<Probe>(1, 2, 3, 4));
    Attach(*b, New<Unsaved>()); // never written
    // Moves a behind b in the list, so the saved order differs from the order of creation and a
    // load that ignored it would be noticed.
    page->ReorderChild(a, Widget::Reorder::BringToFront);

    std::string text = Xli::Json::Write(page->Serialize());
    auto back = New<Probe>();
    back->Deserialize(Xli::Json::Parse(text));
    // Comparing the texts catches any value that is written but not read back. What is never
    // written would go unnoticed, so the checks below look at the loaded widgets themselves.
    EXPECT_EQ(Xli::Json::Write(back->Serialize()), text);
    EXPECT_EQ(text.find("\"type\": -1"), std::string::npos);
    ASSERT_EQ(back->GetChildCount(), 2);
    EXPECT_EQ(back->GetChild(1)->GetProperty(Property::Name).ToString(), "A") << "stacking order kept";
    EXPECT_FALSE(back->GetChild(1)->IsEnabled());
    EXPECT_FALSE(back->GetChild(0)->IsVisible());
    // b had two children; the one of type Unsaved was left out of the node.
    EXPECT_EQ(back->GetChild(0)->GetChildCount(), 1);
    // Loading also has to set the parent pointers at every depth, not only fill the child lists.
    EXPECT_EQ(back->GetChild(0)->GetChild(0)->GetParent(), back->GetChild(0).Get());
}

TEST_F(WidgetTest, LoadedUiOrderDecidesTheOrderAndIsRenumbered)
{
    // The nodes stand in the order 5, 2, 9, unsorted and with gaps. Loading has to sort them to 2,
    // 5, 9 and then close the gaps to 0, 1, 2, so that later reordering starts from numbers that
    // match the positions.
    auto page = New<Probe>();
    page->Deserialize(Xli::Json::Parse(R"({"type": 320, "bounds": [0, 0, 1, 1], "visible": true, "enabled": true,
        "children": [
          {"type": 320, "properties": {"196608": "five"}, "bounds": [0, 0, 1, 1], "visible": true, "enabled": true, "uiOrder": 5},
          {"type": 320, "properties": {"196608": "two"}, "bounds": [0, 0, 1, 1], "visible": true, "enabled": true, "uiOrder": 2},
          {"type": 320, "properties": {"196608": "nine"}, "bounds": [0, 0, 1, 1], "visible": true, "enabled": true, "uiOrder": 9}]})"));
    std::vector<std::string> names;
    for (auto& c : page->GetChildren())
        names.push_back(c->GetProperty(Property::Name).ToString());
    EXPECT_EQ(names, (std::vector<std::string>{"two", "five", "nine"}));
    EXPECT_EQ(UiOrders(*page), (std::vector<int>{0, 1, 2}));
}
