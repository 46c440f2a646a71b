// The widget base, in sections: Tree, Geometry, State, Focus, Hit testing
// and routing, Serialization.

#include "widgets/Widget.h"

#include "core/ClassRegistry.h"
#include "core/FrameClock.h"
#include "core/TypeIds.h"
#include "core/ValueVec2.h"
#include "kit/Exception.h"
#include "widgets/KeptWidget.h"
#include "widgets/RootWidget.h"

#include <algorithm>
#include <limits>
#include <cmath>

namespace Vantel
{
    namespace
    {
        int& FocusCounter()
        {
            // This one value is shared by the whole process. A widget has focus when its own stamp
            // equals it, so raising it takes focus from every widget not stamped with the new
            // value.
            static int counter = 0;
            return counter;
        }

        // Coordinates from files are kept finite and within a sane range.
        float ReadCoordinate(const Xli::Value& v)
        {
            constexpr double limit = 1.0e7;
            double d = v.ToDouble();
            // The finite test has to come first, because std::clamp hands NaN back unchanged and
            // would turn infinity into the limit instead of 0. A finite 2.0e7 comes out as 1.0e7.
            if (!std::isfinite(d))
                return 0.0f;
            return static_cast<float>(std::clamp(d, -limit, limit));
        }

        bool IsEditMode()
        {
            // With no root widget the answer is false, so passive widgets are then left out of hit
            // tests.
            RootWidget* root = GetRootWidget();
            return root && root->IsEditMode();
        }
    }

    Widget::Widget() = default;

    // Width and height are turned into edges: x 10, y 20, width 30, height 40 gives the rectangle
    // 10, 20, 40, 60. Only the parent pointer is set here; the widget enters the parent's child
    // list through AddChild.
    Widget::Widget(Widget* parent, float x, float y, float width, float height)
        : parent_(parent), bounds_(x, y, x + width, y + height)
    {}

    Widget::Widget(Widget* parent, glm::vec2 position, glm::vec2 size)
        : Widget(parent, position.x, position.y, size.x, size.y)
    {}

    Widget::~Widget()
    {
        // Children that outlive this widget (held elsewhere) must not point
        // back; SetParent lets them drop what they hold on this widget.
        for (auto& child : children_)
        {
            // AddChild refuses a child whose listedIn_ is set, so a surviving child could not join
            // another parent if this stayed.
            child->listedIn_ = nullptr;
            child->removalPending_ = false;
            // The parent pointer and the list membership are set separately, so a listed child may
            // already name another parent. That link is left alone.
            if (child->parent_ == this)
                child->SetParent(nullptr);
        }
        for (auto& child : pendingRemovals_)
            if (child->parent_ == this)
                child->SetParent(nullptr);
    }

    int Widget::GetFocusCounter() { return FocusCounter(); }

    // ---- Tree ----

    void Widget::PropagateToChildren()
    {
        // The copy holds a reference to each child, so a call may change children_ without
        // breaking the loop or destroying a child still to be visited. A child added meanwhile
        // waits for the next pass. Update and Draw iterate the same way.
        WidgetList snapshot = children_;
        for (auto& child : snapshot)
            child->PropagateToChildren();
    }

    void Widget::Update(double now)
    {
        if (!IsVisible())
            return;
        WidgetList snapshot = children_;
        for (auto& child : snapshot)
            child->Update(now);
    }

    void Widget::Draw(RenderContext& context, const glm::mat4& viewProj)
    {
        if (!IsVisible())
            return;
        WidgetList snapshot = children_;
        for (auto& child : snapshot)
            child->Draw(context, viewProj);
    }

    void Widget::FlushRemovedChildren()
    {
        WidgetList queue;
        // Swapping first leaves pendingRemovals_ empty, so a removal requested by a handler during
        // this flush is queued for the next one. The local queue also keeps the removed children
        // alive until their links are cleared and handlers have run.
        queue.swap(pendingRemovals_);
        // One pass over the list takes every marked child out, so removing
        // many children costs no more than removing one.
        size_t removed = 0;
        for (auto& child : queue)
            if (child->removalPending_ && child->listedIn_ == this)
            {
                child->removalPending_ = false;
                // Clearing listedIn_ is the mark that the erase below looks for, so every child to
                // be removed must be marked before the list is filtered.
                child->listedIn_ = nullptr;
                ++removed;
            }
            else
                child->removalPending_ = false;
        if (removed)
            std::erase_if(children_, [this](const Shared<Widget>& c) { return c->listedIn_ != this; });
        for (auto& child : queue)
        {
            // A handler run for an earlier queue entry may have added this child again. It is then
            // a current child and keeps its parent.
            if (child->listedIn_ == this)
                continue;
            if (child->parent_ == this)
                child->SetParent(nullptr);
            if (removed-- > 0)
                ChildrenChanged.Invoke(children_);
        }
        // Drops the queue's references before the flush descends, so a child that nothing else
        // holds is destroyed here.
        queue.clear();
        WidgetList snapshot = children_;
        for (auto& child : snapshot)
            child->FlushRemovedChildren();
    }

    // Changes the pointer only. Membership in a child list is tracked by listedIn_ and changed by
    // AddChild and the flush, so code that moves a widget has to take care of both.
    void Widget::SetParent(Widget* parent) { parent_ = parent; }

    void Widget::AddChild(const Shared<Widget>& child)
    {
        if (!child || child.Get() == this)
            return;
        if (HasChild(child.Get()))
        {
            // Adding a child that waits for removal keeps it; never list it twice.
            if (child->removalPending_)
            {
                child->removalPending_ = false;
                std::erase(pendingRemovals_, child);
            }
            // The child never left the list, so its position and order stay as they were and no
            // event is raised.
            return;
        }
        // A widget is listed by one parent at a time.
        if (child->listedIn_)
            return;
        child->listedIn_ = this;
        if (child->uiOrder_ == UnsetUiOrder)
        {
            // After the last child; a file's largest order is shared rather
            // than overflowed, and the stable sort keeps the list order of ties.
            const int last = children_.empty() ? -1 : children_.back()->uiOrder_;
            // If the last child has order 4 the new one gets 5, and in an empty list it gets -1 +
            // 1 = 0. A child that already has an order is still appended at the end; its order
            // takes effect at the next SortChildren.
            child->uiOrder_ = last == std::numeric_limits<int>::max() ? last : last + 1;
        }
        children_.push_back(child);
        // Handlers run after the list and listedIn_ are updated, so they already find the child in
        // place.
        ChildrenChanged.Invoke(children_);
        child->ParentChanged.Invoke(this);
    }

    void Widget::RemoveChild(const Shared<Widget>& child)
    {
        if (!child || !HasChild(child.Get()) || child->removalPending_)
            return;
        // The child stays in children_ until FlushRemovedChildren, so indexes and counts do not
        // change while a caller is iterating. The flag also keeps a second request from queuing it
        // twice.
        child->removalPending_ = true;
        pendingRemovals_.push_back(child);
    }

    bool Widget::AcceptsChildType(int typeId) const { return TypeId::IsPlaceableWidget(typeId); }

    Shared<Widget> Widget::GetChild(int index) const
    {
        if (index < 0 || index >= GetChildCount())
            return nullptr;
        return children_[index];
    }

    int Widget::IndexOfChild(const Widget* child) const
    {
        for (size_t i = 0; i < children_.size(); ++i)
            if (children_[i].Get() == child)
                return static_cast<int>(i);
        return -1;
    }

    bool Widget::HasChild(const Widget* child) const { return child && child->listedIn_ == this; }

    bool Widget::IsPendingRemoval(const Widget* child) const { return HasChild(child) && child->removalPending_; }

    void Widget::SortChildren()
    {
        // Stability matters because files may hold equal orders. Orders 5, 2, 5 sort to 2, 5, 5
        // with the two fives in their former sequence, and are then renumbered 0, 1, 2.
        std::stable_sort(children_.begin(), children_.end(),
                         [](const Shared<Widget>& a, const Shared<Widget>& b) { return a->uiOrder_ < b->uiOrder_; });
        for (size_t i = 0; i < children_.size(); ++i)
            children_[i]->uiOrder_ = static_cast<int>(i);
    }

    void Widget::ReorderChild(const Shared<Widget>& child, Reorder kind)
    {
        int index = IndexOfChild(child.Get());
        if (index < 0)
            return;
        int last = GetChildCount() - 1;
        int target = index;
        // The end of the list is the front: later children are drawn later and FindChildAt asks
        // them first. The min and max keep a child already at either end where it is.
        switch (kind)
        {
        case Reorder::BringToFront: target = last; break;
        case Reorder::SendToBack: target = 0; break;
        case Reorder::BringForward: target = std::min(index + 1, last); break;
        case Reorder::SendBackward: target = std::max(index - 1, 0); break;
        }
        MoveChildTo(child, target);
    }

    void Widget::MoveChildTo(const Shared<Widget>& child, int index)
    {
        int from = IndexOfChild(child.Get());
        if (from < 0)
            return;
        // Keeps the child alive between the erase and the insert, even if the list held the only
        // other reference.
        Shared<Widget> held = children_[from];
        children_.erase(children_.begin() + from);
        // The range is taken after the erase, so index means the final position. Moving A to 2 in
        // A, B, C leaves B, C, then inserts at 2 and gives B, C, A.
        index = std::clamp(index, 0, GetChildCount());
        children_.insert(children_.begin() + index, held);
        for (size_t i = 0; i < children_.size(); ++i)
            children_[i]->uiOrder_ = static_cast<int>(i);
    }

    Rect Widget::GetChildrenBounds(const WidgetList& widgets)
    {
        if (widgets.empty())
            return Rect();
        // Starting from the first widget's bounds keeps the result to the given widgets alone. The
        // bounds are each relative to a parent, so the union makes sense for siblings.
        Rect r = widgets.front()->GetBounds();
        for (auto& w : widgets)
            r = r.United(w->GetBounds());
        return r;
    }

    // ---- Geometry ----

    void Widget::SetBounds(const Rect& bounds)
    {
        bounds_ = bounds;
        BoundsChanged.Invoke(bounds_);
    }

    void Widget::SetPosition(glm::vec2 position)
    {
        // The size is read before the bounds change, so the rectangle moves without being resized.
        // BoundsChanged fires before Moved, and both fire even if the position is the same.
        glm::vec2 size = GetBounds().Size();
        SetBounds(Rect::FromPositionSize(position, size));
        Moved.Invoke(position);
    }

    void Widget::SetSize(glm::vec2 size)
    {
        Rect b = GetBounds();
        if (b.Size() == size)
            return;
        SetBounds(Rect::FromPositionSize(b.Position(), size));
        Resized.Invoke(size);
    }

    Rect Widget::GetScreenRect() const
    {
        Rect b = GetBounds();
        if (!parent_)
            return b;
        // The parent's screen rectangle already includes its own ancestors' positions and
        // scrolling. A child at (10, 10) in a parent at screen (100, 50) with scroll offset (0,
        // -20) lands at (110, 40).
        return b.Translated(parent_->GetScreenRect().Position() + parent_->GetScrollOffset());
    }

    // Opacities multiply up the chain: 0.5 inside a parent of 0.5 gives 0.25.
    float Widget::GetEffectiveOpacity() const { return parent_ ? opacity_ * parent_->GetEffectiveOpacity() : opacity_; }

    // ---- State ----

    bool Widget::IsInPanelManager() const { return parent_ ? parent_->IsInPanelManager() : false; }

    bool Widget::IsVisible() const
    {
        // One hidden ancestor hides the whole subtree, while each widget's own flag is kept for
        // when the ancestor is shown again.
        if (parent_ && !parent_->IsVisible())
            return false;
        return visible_;
    }

    void Widget::SetVisible(bool visible)
    {
        if (visible_ == visible)
            return;
        visible_ = visible;
        VisibilityChanged.Invoke(visible);
    }

    void Widget::SetEnabled(bool enabled)
    {
        enabled_ = enabled;
        // This overwrites the flag of every child, so enabling a parent again also enables
        // children that had been disabled on their own.
        for (auto& child : children_)
            child->SetEnabled(enabled);
    }

    // ---- Focus ----

    bool Widget::HasFocus() const { return focusStamp_ == FocusCounter(); }

    void Widget::Focus()
    {
        int stamp = FocusCounter() + 1;
        // The whole chain up to the top is stamped before the counter moves. With the counter at 4
        // the chain gets 5, then the counter becomes 5, and a widget still stamped 4 loses focus
        // without being visited.
        for (Widget* w = this; w; w = w->parent_)
            w->focusStamp_ = stamp;
        ++FocusCounter();
        NotifyFocusChanged();
    }

    void Widget::Unfocus()
    {
        if (!HasFocus())
            return;
        // Any stamp other than the counter means no focus. Ancestors keep theirs, and children
        // without focus return at once from their own Unfocus.
        focusStamp_ = FocusCounter() - 1;
        WidgetList snapshot = children_;
        for (auto& child : snapshot)
            child->Unfocus();
        NotifyFocusChanged();
    }

    void Widget::NotifyFocusChanged()
    {
        if (RootWidget* root = GetRootWidget())
            root->FocusChanged.Invoke();
    }

    // ---- Hit testing and routing ----

    bool Widget::HitTest(glm::vec2 point)
    {
        if (!IsVisible())
            return false;
        // Passive widgets let the pointer through to what lies below them, except in edit mode,
        // where they can be picked.
        if (passive_ && !IsEditMode())
            return false;
        return GetScreenRect().Contains(point);
    }

    Widget* Widget::FindChildAt(glm::vec2 point)
    {
        // Walks backwards so that of overlapping children the one drawn last wins. It looks one
        // level down only; the child found repeats the search when the event reaches it.
        for (auto it = children_.rbegin(); it != children_.rend(); ++it)
            if ((*it)->HitTest(point))
                return it->Get();
        return nullptr;
    }

    void Widget::RouteToAllChildren(WindowEvent& event)
    {
        // Handlers may add or reorder children: route over a copy that keeps
        // every child alive until the routing ends.
        WidgetList snapshot = children_;
        for (auto& child : snapshot)
            child->OnWindowEvent(event);
    }

    void Widget::OnWindowEvent(WindowEvent& event)
    {
        Shared<Widget> self(this); // a handler may drop the last other reference
        // Event coordinates are passed down untranslated, and every level compares them with
        // screen rectangles.
        glm::vec2 p(event.x, event.y);
        switch (event.type)
        {
        case WindowEventType::PointerDown:
            if (Widget* child = FindChildAt(p))
            {
                Shared<Widget> held(child);
                held->OnWindowEvent(event);
            }
            else if (!TracksPointer(event.pointer))
            {
                // The entry must exist before OnTouchEvent, which reads its state from the map. A
                // press that lands on a child is not tracked here.
                touches_[event.pointer] = TouchState{p, glm::vec2(0.0f), Xli::Value()};
                Focus();
                OnTouchEvent(event);
            }
            break;

        case WindowEventType::PointerMove: {
            // A pointer that enters without a press is tracked too, with an undefined state.
            // OnTouchMove gives it a state without "hit", so it never leads to a drag, tap or
            // click.
            if (!TracksPointer(event.pointer) && HitTest(p))
                touches_[event.pointer] = TouchState{p, p, Xli::Value()};
            auto it = touches_.find(event.pointer);
            if (it != touches_.end())
            {
                it->second.previous = it->second.position;
                it->second.position = p;
                OnTouchEvent(event);
            }
            Widget* hit = FindChildAt(p);
            Shared<Widget> held(hit);
            WidgetList snapshot = children_;
            // Children that track the pointer or have focus get the move even when it is outside
            // them, so a drag continues past a widget's edge.
            for (auto& child : snapshot)
                if (child.Get() == hit || child->TracksPointer(event.pointer) || child->HasFocus())
                    child->OnWindowEvent(event);
            break;
        }

        case WindowEventType::PointerUp: {
            auto it = touches_.find(event.pointer);
            if (it != touches_.end())
            {
                // The release is reported at the last tracked position, and the children routed to
                // below see these coordinates too.
                event.x = it->second.position.x;
                event.y = it->second.position.y;
                OnTouchEvent(event);
                // Erased by key, because a callback may already have removed the entry and left
                // the iterator invalid.
                touches_.erase(event.pointer);
            }
            RouteToAllChildren(event);
            break;
        }

        case WindowEventType::KeyDown:
            if (HandleEditingKey(event))
                break;
            RouteToAllChildren(event);
            break;

        case WindowEventType::KeyUp: break;

        case WindowEventType::Text: RouteToAllChildren(event); break;
        }
    }

    void Widget::OnTouchEvent(const WindowEvent& event)
    {
        glm::vec2 p(event.x, event.y);
        double time = FrameClock::Now();
        // Work on a handle of the state: a callback may end the tracking.
        Xli::Value state = touches_[event.pointer].state;
        switch (event.type)
        {
        case WindowEventType::PointerUp: OnTouchUp(event, p, time, state); break;
        case WindowEventType::PointerDown: OnTouchDown(event, p, time, state); break;
        case WindowEventType::PointerMove: OnTouchMove(event, p, time, state); break;
        default: break;
        }
        // Looked up again without creating an entry; indexing the map here would bring back
        // tracking that a callback has ended.
        auto it = touches_.find(event.pointer);
        if (it != touches_.end())
            it->second.state = state;
    }

    void Widget::OnTouchDown(const WindowEvent&, glm::vec2 position, double time, Xli::Value& state)
    {
        Rect screen = GetScreenRect();
        state = Xli::Value::MakeObject();
        state.Set("position", Vec2Value(position));
        state.Set("touchToTopLeft", Vec2Value(glm::vec2(screen.x0 - position.x, screen.y0 - position.y)));
        state.Set("time", Xli::Value(time));
        // This key marks a gesture that began with a press on this widget; moves and releases
        // without it are ignored.
        state.Set("hit", Xli::Value(true));
    }

    void Widget::OnTouchMove(const WindowEvent& e, glm::vec2 position, double time, Xli::Value& state)
    {
        if (!state.IsObject())
        {
            state = Xli::Value::MakeObject();
            state.Set("position", Vec2Value(position));
            state.Set("time", Xli::Value(time));
            return;
        }
        if (!state.ContainsKey("hit"))
            return;
        OnDrag(e, position, time, state);
        // Set after OnDrag, so the first drag call of a gesture sees no "moved" and later ones do.
        // The check is repeated because OnDrag may replace the state.
        if (state.IsObject())
            state.Set("moved", Xli::Value(true));
    }

    void Widget::OnTouchUp(const WindowEvent& e, glm::vec2 position, double time, Xli::Value& state)
    {
        if (!state.IsObject() || !state.ContainsKey("hit"))
            return;
        glm::vec2 start = ValueVec2(state["position"]);
        glm::vec2 d = position - start;
        // Measured from the press to the release: an offset of (6, 7) is about 9.2 and counts as a
        // tap, while (6, 8) is exactly 10 and does not. A click depends only on the release being
        // inside, so one release can raise both, tap first.
        if (std::sqrt(d.x * d.x + d.y * d.y) < TapDistance)
            OnTap(e, position, time, state);
        if (HitTest(position))
            OnClick(e, position, time, state);
    }

    void Widget::OnClick(const WindowEvent&, glm::vec2, double, Xli::Value&) {}
    void Widget::OnTap(const WindowEvent&, glm::vec2, double, Xli::Value&) {}
    void Widget::OnDrag(const WindowEvent&, glm::vec2, double, Xli::Value&) {}

    void Widget::CancelTouches()
    {
        Shared<Widget> self(this);
        // Each replayed release erases its entry from touches_, so the pointers are collected
        // before any is sent.
        std::vector<std::pair<int, glm::vec2>> tracked;
        for (auto& [pointer, touch] : touches_)
            tracked.emplace_back(pointer, touch.position);
        for (auto& [pointer, position] : tracked)
        {
            WindowEvent up;
            up.type = WindowEventType::PointerUp;
            up.x = position.x;
            up.y = position.y;
            up.pointer = pointer;
            OnWindowEvent(up);
        }
        Unfocus();
        WidgetList snapshot = children_;
        for (auto& child : snapshot)
            child->CancelTouches();
    }

    void Widget::CopyTouchesFrom(const Widget& other) { touches_ = other.touches_; }

    // ---- Serialization ----

    Xli::Value Widget::Serialize() const
    {
        Xli::Value node = SerializableObject::Serialize();
        Rect b = GetBounds();
        Xli::Value bounds = Xli::Value::MakeArray();
        // The four numbers are edges, not a position and size, in the order Deserialize reads
        // them.
        for (float c : {b.x0, b.y0, b.x1, b.y1})
            bounds.Append(Xli::Value(static_cast<double>(c)));
        node.Set("bounds", bounds);
        node.Set("visible", Xli::Value(visible_));
        node.Set("enabled", Xli::Value(enabled_));
        node.Set("uiOrder", Xli::Value(int32_t(uiOrder_)));
        node.Set("children", SerializeChildren());
        return node;
    }

    Xli::Value Widget::SerializeChildren() const
    {
        Xli::Value list = Xli::Value::MakeArray();
        for (auto& child : children_)
            if (child->GetTypeId() != TypeId::None)
                list.Append(child->Serialize());
        return list;
    }

    void Widget::Deserialize(const Xli::Value& node)
    {
        SerializableObject::Deserialize(node);

        const Xli::Value& bounds = node["bounds"];
        if (!bounds.IsArray() || bounds.Count() < 4)
            XLI_THROW("\"bounds\" must be an array of four numbers");
        SetBounds(Rect(ReadCoordinate(bounds[0]), ReadCoordinate(bounds[1]), ReadCoordinate(bounds[2]),
                       ReadCoordinate(bounds[3])));
        SetVisible(node["visible"].ToBool());
        // Written directly because SetEnabled would also push the value to the children; each
        // child reads its own flag from its node.
        enabled_ = node["enabled"].ToBool();
        Xli::Value order;
        // Without the key the current order stays, and an unset one is filled in by AddChild.
        if (node.TryGetValue("uiOrder", order))
            uiOrder_ = order.ToInt();
        DeserializeChildren(node);
    }

    void Widget::DeserializeChildren(const Xli::Value& node, WidgetList* created)
    {
        Xli::Value list = node.Get("children");
        if (list.IsUndefined())
            return;
        if (!list.IsArray())
            XLI_THROW("\"children\" must be an array");
        auto accept = [this](int typeId) { return typeId != TypeId::Skipped && AcceptsChildType(typeId); };
        for (const Xli::Value& element : list.Items())
        {
            if (!element.IsObject())
                continue;
            Shared<Widget> child = CreateChildWidget(element, accept);
            if (!child)
                continue;
            // The parent is set first because AddChild raises ParentChanged, whose handlers may
            // ask the child for its parent.
            child->SetParent(this);
            AddChild(child);
            if (created)
                created->push_back(child);
        }
        // Children were appended in file order, so the stored orders take effect only here, once
        // all are in the list.
        SortChildren();
    }
}
