#pragma once

// The node of the widget tree: a rectangle in its parent's coordinates,
// visibility, enabling, focus, child list with deferred removal, routing of
// input events down the tree, per-pointer touch tracking with gesture
// callbacks, and the JSON node form of a widget.

#include "core/SerializableObject.h"
#include "core/WindowEvent.h"
#include "widgets/Event.h"
#include "widgets/Rect.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include <climits>
#include <map>
#include <vector>

namespace Vantel
{
    class RenderContext;
    class Widget;

    using WidgetList = std::vector<Shared<Widget>>;

    struct TouchState
    {
        glm::vec2 position{0.0f};
        glm::vec2 previous{0.0f};
        Xli::Value state;
    };

    using TouchMap = std::map<int, TouchState>;

    class Widget : public SerializableObject
    {
    public:
        static constexpr int UnsetUiOrder = INT_MIN;
        // A release closer than this to the press is a tap.
        static constexpr float TapDistance = 10.0f;

        enum class Reorder : int
        {
            BringToFront = 0,
            SendToBack = 1,
            BringForward = 2,
            SendBackward = 3,
        };

        enum class DeleteConfirm : int
        {
            Never = 0,
            IfEnabled = 1,
        };

        Widget();
        Widget(Widget* parent, float x, float y, float width, float height);
        Widget(Widget* parent, glm::vec2 position, glm::vec2 size);
        ~Widget() override;

        // Events. Their sender is the Event's own address.
        Event<const WidgetList&> ChildrenChanged;
        Event<Widget*> ParentChanged;
        Event<const Rect&> BoundsChanged;
        Event<const glm::vec2&> Moved;
        Event<const glm::vec2&> Resized;
        Event<bool> VisibilityChanged;

        // Tree.
        virtual void PropagateToChildren();
        virtual void Update(double now);
        virtual void Draw(RenderContext& context, const glm::mat4& viewProj);
        virtual void FlushRemovedChildren();
        virtual void SetParent(Widget* parent);
        // Appends the child (the caller sets its parent first). A child whose
        // uiOrder is unset gets the last child's + 1, or 0.
        virtual void AddChild(const Shared<Widget>& child);
        // Queues the child; it leaves the list at the next flush.
        virtual void RemoveChild(const Shared<Widget>& child);
        // Whether a node of this type id may be read as a child of this widget
        // (placeable widgets by default).
        virtual bool AcceptsChildType(int typeId) const;

        Widget* GetParent() const { return parent_; }
        int GetChildCount() const { return static_cast<int>(children_.size()); }
        Shared<Widget> GetChild(int index) const;
        const WidgetList& GetChildren() const { return children_; }
        bool HasChild(const Widget* child) const;
        int IndexOfChild(const Widget* child) const;
        bool IsPendingRemoval(const Widget* child) const;
        void SortChildren();
        void ReorderChild(const Shared<Widget>& child, Reorder kind);
        void MoveChildTo(const Shared<Widget>& child, int index);
        void ResetUiOrder() { uiOrder_ = UnsetUiOrder; }
        int GetUiOrder() const { return uiOrder_; }
        void SetUiOrder(int order) { uiOrder_ = order; }
        static Rect GetChildrenBounds(const WidgetList& widgets);

        // Geometry.
        virtual Rect GetBounds() const { return bounds_; }
        virtual void SetBounds(const Rect& bounds);
        virtual void SetPosition(glm::vec2 position);
        virtual void SetSize(glm::vec2 size);
        virtual glm::vec2 GetScrollOffset() const { return {0.0f, 0.0f}; }
        glm::vec2 GetPosition() const { return GetBounds().Position(); }
        glm::vec2 GetSize() const { return GetBounds().Size(); }
        Rect GetScreenRect() const;
        float GetOpacity() const { return opacity_; }
        void SetOpacity(float opacity) { opacity_ = opacity; }
        // The widget's opacity field, for animations.
        float* GetOpacityTarget() { return &opacity_; }
        // The widget's rectangle, for animations that move its edges without
        // the bounds Event.
        Rect* GetBoundsTarget() { return &bounds_; }
        float GetEffectiveOpacity() const;
        glm::vec2 GetDockOffset() const { return dockOffset_; }
        void SetDockOffset(glm::vec2 offset) { dockOffset_ = offset; }

        // State.
        virtual bool IsInPanelManager() const;
        virtual bool IsVisible() const;
        // The widget's own visibility flag, whatever its ancestors'.
        bool GetVisibleFlag() const { return visible_; }
        virtual void SetVisible(bool visible);
        virtual bool IsEnabled() const { return enabled_; }
        virtual void SetEnabled(bool enabled);
        bool IsPassive() const { return passive_; }
        void SetPassive(bool passive) { passive_ = passive; }

        // Focus: the chain of the last Focus call holds the focus.
        virtual bool HasFocus() const;
        virtual void Focus();
        virtual void Unfocus();

        // Hit testing and input.
        virtual Widget* FindChildAt(glm::vec2 point);
        virtual bool HitTest(glm::vec2 point);
        virtual void OnWindowEvent(WindowEvent& event);
        virtual void OnTouchEvent(const WindowEvent& event);
        virtual void OnClick(const WindowEvent& e, glm::vec2 position, double time, Xli::Value& state);
        virtual void OnTap(const WindowEvent& e, glm::vec2 position, double time, Xli::Value& state);
        virtual void OnDrag(const WindowEvent& e, glm::vec2 position, double time, Xli::Value& state);
        virtual void OnTouchDown(const WindowEvent& e, glm::vec2 position, double time, Xli::Value& state);
        virtual void OnTouchMove(const WindowEvent& e, glm::vec2 position, double time, Xli::Value& state);
        virtual void OnTouchUp(const WindowEvent& e, glm::vec2 position, double time, Xli::Value& state);

        // Sends a release for every tracked pointer, unfocuses, then does the
        // same for every descendant.
        void CancelTouches();
        void CopyTouchesFrom(const Widget& other);
        void SetTouches(TouchMap touches) { touches_ = std::move(touches); }
        void ClearTouches() { touches_.clear(); }
        const TouchMap& GetTouches() const { return touches_; }
        bool TracksPointer(int pointer) const { return touches_.count(pointer) != 0; }

        // Serialization.
        Xli::Value Serialize() const override;
        void Deserialize(const Xli::Value& node) override;
        virtual Xli::Value SerializeChildren() const;
        // Creates, parents and adds the children of the node's "children"
        // array, appending each to `created` when given; then sorts by uiOrder.
        // Elements of type 4, of types this widget does not accept, of
        // unregistered types and non-widget classes are skipped.
        void DeserializeChildren(const Xli::Value& node, WidgetList* created = nullptr);

        // Editing commands on the selection of the active workspace, each
        // recorded in its undo history. Delete asks first when confirm is
        // IfEnabled and the settings say so.
        static void DeleteWidgets(DeleteConfirm confirm);
        // Moves the selection by the offset; records one undo entry unless the
        // state object says the gesture has already moved.
        static void MoveWidgets(glm::vec2 offset, Xli::Value& state);

        // The process-wide focus counter.
        static int GetFocusCounter();

    protected:
        // The editing keys of edit mode (delete, arrows); true when consumed.
        bool HandleEditingKey(const WindowEvent& event);

    private:
        void RouteToAllChildren(WindowEvent& event);
        void NotifyFocusChanged();

        bool visible_ = true;
        bool enabled_ = true;
        bool passive_ = false;
        int focusStamp_ = 0;
        int uiOrder_ = UnsetUiOrder;
        Widget* parent_ = nullptr;
        WidgetList children_;
        WidgetList pendingRemovals_;
        // The parent whose list holds this widget, and whether that parent
        // takes it out at its next flush: membership tests in constant time.
        const Widget* listedIn_ = nullptr;
        bool removalPending_ = false;
        float opacity_ = 1.0f;
        Rect bounds_;
        glm::vec2 dockOffset_{0.0f};
        TouchMap touches_;
    };
}
