/*
 * Keeps the 32 numbered pages and the overlay, decides which of them is active and switches
 * between pages. The current index lives in a property, while the page list mirrors the children
 * without the overlay; the overlay must stay the last child, because hiding and serializing pass
 * over the last one. Commands and OSC messages meet in SelectWorkSpace, which stores the index,
 * tells listeners and then starts the two transitions. Loading rebuilds the page list first and
 * sets visibility and transitions after it. Each new manager makes itself the global instance.
 */
#include "widgets/WorkSpaceManager.h"

#include "core/ClassRegistry.h"
#include "core/UserConfig.h"
#include "messaging/Osc.h"
#include "widgets/RootWidget.h"

#include <algorithm>

namespace Vantel
{
    namespace
    {
        // Returns a reference so that callers can also replace the pointer. It does not own the
        // manager; the destructor resets it.
        WorkSpaceManager*& CurrentManager()
        {
            static WorkSpaceManager* manager = nullptr;
            return manager;
        }

        const char* const SelectAddress = "/Workspace/Select";
        const char* const VantelSelectAddress = "/Vantel/Workspace/Select";
        const char* const OverlayShowAddress = "/Vantel/Overlay/Show";

        // Tag of the delegates the manager subscribes on its pages and parent.
        constexpr int ForwardTag = 1;
    }

    WorkSpaceManager* WorkSpaceManager::Instance() { return CurrentManager(); }
    // Lets an existing manager take over again after a newer one has made itself the instance.
    void WorkSpaceManager::MakeInstance() { CurrentManager() = this; }

    WorkSpace* WorkSpaceManager::GetActive()
    {
        WorkSpaceManager* m = Instance();
        return m ? m->GetActiveWorkSpace() : nullptr;
    }

    // Used for loading: there are no pages or overlay until Deserialize builds them.
    WorkSpaceManager::WorkSpaceManager() : Widget(nullptr, 0.0f, 0.0f, 64.0f, 64.0f) { InitCommon(); }

    // The base gets no parent, so that the SetParent call below runs this class's version and
    // subscribes to the parent's bounds.
    WorkSpaceManager::WorkSpaceManager(Widget* parent) : Widget(nullptr, 0.0f, 0.0f, 64.0f, 64.0f)
    {
        SetParent(parent);
        InitCommon();
        for (int i = 0; i < PageCount; ++i)
        {
            auto page = New<WorkSpace>(this);
            pages_.push_back(page);
            AddChild(page);
        }
        // Comes after the loop so that the overlay ends up as the last child.
        EnsureOverlay();
        CreateTransitions(UserConfig::Instance()->transition);
        SetProperty(Property::Current, Xli::Value(int32_t(0)), ChangeSource::Local);
        ShowCurrentOnly();
        // Needed after ShowCurrentOnly, which hides every numbered page, the current one included.
        pages_[0]->SetVisible(true);
        // SetParent applied the bounds before any page existed; this second call gives them to the
        // pages.
        if (parent)
            FollowParentBounds(parent->GetBounds());
    }

    // Takes back every handler and delegate that holds this object, since the endpoints, the
    // parent and the pages may live on. The delegates carry no function here because owner and tag
    // identify them.
    WorkSpaceManager::~WorkSpaceManager()
    {
        for (int i = 0; i < Osc::EndpointCount; ++i)
        {
            Osc* endpoint = Osc::Get(i);
            endpoint->RemoveHandler(SelectAddress, this, SelectHandlerId);
            endpoint->RemoveHandler(VantelSelectAddress, this, VantelSelectHandlerId);
            endpoint->RemoveHandler(OverlayShowAddress, this, OverlayShowHandlerId);
        }
        if (Widget* parent = GetParent())
            parent->BoundsChanged.Unsubscribe(FuncL<const Rect&>(this, ForwardTag, {}));
        for (auto& child : GetChildren())
            if (auto* page = dynamic_cast<WorkSpace*>(child.Get()))
            {
                page->SelectionChanged.Unsubscribe(FuncL<const WidgetList&>(this, ForwardTag, {}));
                page->PinnedChanged.Unsubscribe(FuncL<bool>(this, ForwardTag, {}));
            }
        // A newer manager may have become the instance by now and must stay it.
        if (CurrentManager() == this)
            CurrentManager() = nullptr;
    }

    void WorkSpaceManager::InitCommon()
    {
        CurrentManager() = this;
        editOverlay_ = false;
        for (int i = 0; i < Osc::EndpointCount; ++i)
        {
            Osc* endpoint = Osc::Get(i);
            // One handler serves all three addresses; HandleOsc tells them apart by the address it
            // receives.
            auto handler = [this](Osc* osc, const Xli::String& address, const Xli::Value& value) {
                HandleOsc(osc, address, value);
            };
            endpoint->AddHandler(SelectAddress, this, SelectHandlerId, handler);
            endpoint->AddHandler(VantelSelectAddress, this, VantelSelectHandlerId, handler);
            endpoint->AddHandler(OverlayShowAddress, this, OverlayShowHandlerId, handler);
        }
    }

    // The manager follows the bounds of the widget it is placed in (the root
    // widget), so pages keep the root's size whichever root it joins.
    void WorkSpaceManager::SetParent(Widget* parent)
    {
        // Without this the former parent would go on resizing the pages.
        if (Widget* old = GetParent())
            old->BoundsChanged.Unsubscribe(FuncL<const Rect&>(this, ForwardTag, {}));
        Widget::SetParent(parent);
        if (parent)
        {
            parent->BoundsChanged.Subscribe(FuncL<const Rect&>(
                this, ForwardTag, [this](EventSender, const Rect& bounds) { FollowParentBounds(bounds); }));
            // The event reports later changes, so the present bounds are applied at once.
            FollowParentBounds(parent->GetBounds());
        }
    }

    void WorkSpaceManager::FollowParentBounds(const Rect& bounds)
    {
        SetBounds(bounds);
        for (auto& child : WidgetList(GetChildren()))
            child->SetBounds(bounds);
    }

    // Makes any stored value usable as an index: a missing or unreadable one gives 0, 40 gives 31
    // and -3 gives 0.
    int WorkSpaceManager::GetCurrentIndex() const
    {
        Xli::Value v;
        if (!TryGetValue(Property::Current, v))
            return 0;
        const std::optional<int> read = v.AsInt();
        return read ? std::clamp(*read, 0, PageCount - 1) : 0;
    }

    WorkSpace* WorkSpaceManager::GetPage(int index) const
    {
        // Tests the real size of the list, not PageCount, because a manager made for loading has
        // no pages yet.
        if (index < 0 || index >= static_cast<int>(pages_.size()))
            return nullptr;
        return pages_[index].Get();
    }

    WorkSpace* WorkSpaceManager::GetActiveWorkSpace() const
    {
        // While the overlay is edited it takes the place of the current page for all editing
        // commands.
        if (editOverlay_ && overlay_)
            return overlay_.Get();
        return GetPage(GetCurrentIndex());
    }

    void WorkSpaceManager::SetEditingOverlay(bool editing)
    {
        if (editOverlay_ == editing)
            return;
        editOverlay_ = editing;
        ActiveChanged.Invoke(GetActiveWorkSpace());
    }

    // Stores the index as it is, with no range check and no transition; SelectWorkSpace is the way
    // to switch pages.
    void WorkSpaceManager::SetCurrentIndex(int index, ChangeSource source)
    {
        SetProperty(Property::Current, Xli::Value(int32_t(index)), source);
    }

    void WorkSpaceManager::SelectWorkSpace(int index, ChangeSource source)
    {
        int c = GetCurrentIndex();
        // Out-of-range indices are ignored, so SelectPrevious on the first page and SelectNext on
        // the last do nothing instead of wrapping round.
        if (index < 0 || index >= PageCount || index == c || index >= static_cast<int>(pages_.size()))
            return;
        WorkSpace* old = GetPage(c);
        // A switch asked for while the current page is still in transition is dropped, not queued.
        if (old && old->IsTransitionRunning())
            return;
        // Stored before the events fire, so listeners that ask for the active page get the new
        // one.
        SetCurrentIndex(index, source);
        PageChanged.Invoke(index);
        ActiveChanged.Invoke(GetActiveWorkSpace());
        UserConfig* config = UserConfig::Instance();
        double delay = config->transition_delay;
        double stagger = config->transition_stagger;
        // Going from page 2 to page 5 counts as up: page 2 starts OutgoingUp and page 5
        // IncomingUp. With a delay of 0.5 and a stagger of 0.25 the incoming page starts at 0.75.
        bool up = c < index;
        if (old)
            old->StartTransition(up ? TransitionSlot::OutgoingUp : TransitionSlot::OutgoingDown, delay);
        if (WorkSpace* next = GetPage(index))
            next->StartTransition(up ? TransitionSlot::IncomingUp : TransitionSlot::IncomingDown, delay + stagger);
    }

    void WorkSpaceManager::SelectPrevious(ChangeSource source) { SelectWorkSpace(GetCurrentIndex() - 1, source); }
    void WorkSpaceManager::SelectNext(ChangeSource source) { SelectWorkSpace(GetCurrentIndex() + 1, source); }

    void WorkSpaceManager::HandleOsc(Osc*, const Xli::String& address, const Xli::Value& value)
    {
        int32_t n;
        if (!ReadOscInt(value, n))
            return;
        if (address == VantelSelectAddress || address == SelectAddress)
        {
            int c = GetCurrentIndex();
            // Numbers from outside start at 1. Unlike SelectPrevious and SelectNext, -1 and -2
            // wrap round: from index 0, (0 - 1 + 32) % 32 is 31, and from 31, 32 % 32 is 0. Adding
            // PageCount keeps the remainder from going negative. Other numbers, 0 among them, are
            // ignored.
            if (n >= 1 && n <= PageCount)
                SelectWorkSpace(n - 1, ChangeSource::Osc);
            else if (n == -1)
                SelectWorkSpace((c - 1 + PageCount) % PageCount, ChangeSource::Osc);
            else if (n == -2)
                SelectWorkSpace((c + 1) % PageCount, ChangeSource::Osc);
        }
        else if (address == OverlayShowAddress)
        {
            if (overlay_)
                overlay_->SetVisible(n > 0);
        }
    }

    void WorkSpaceManager::CreateTransitions(int typeId)
    {
        auto fill = [typeId](WorkSpace& ws) {
            // Creates a transition for each slot of each page instead of sharing one, because a
            // transition is tied to a single page while it runs.
            for (int slot = 0; slot < TransitionSlot::Count; ++slot)
                ws.SetTransition(slot, CreateTransition(typeId));
        };
        for (auto& page : pages_)
            fill(*page);
        if (overlay_)
            fill(*overlay_);
    }

    void WorkSpaceManager::EnsureOverlay()
    {
        if (!overlay_)
        {
            auto overlay = New<WorkSpace>();
            overlay->SetParent(this);
            overlay->SetUiOrder(OverlayUiOrder);
            overlay->SetVisible(true);
            overlay_ = overlay;
            AddChild(overlay);
        }
        // Set on a loaded overlay too, since the workspace doesn't serialize this flag.
        overlay_->SetOverlay(true);
    }

    // Hides every child but the last, the current page included; callers show the current page
    // afterwards.
    void WorkSpaceManager::ShowCurrentOnly()
    {
        const WidgetList& children = GetChildren();
        if (children.size() <= 1)
            return;
        for (size_t i = 0; i + 1 < children.size(); ++i)
            children[i]->SetVisible(false);
    }

    void WorkSpaceManager::AddChild(const Shared<Widget>& child)
    {
        if (auto* page = dynamic_cast<WorkSpace*>(child.Get()))
        {
            // Selection changes are passed on from whichever page they occur on, pin changes from
            // the active page alone.
            page->SelectionChanged.Subscribe(
                FuncL<const WidgetList&>(this, ForwardTag, [this](EventSender, const WidgetList& selection) {
                    SelectionChanged.Invoke(selection);
                }));
            page->PinnedChanged.Subscribe(FuncL<bool>(this, ForwardTag, [this, page](EventSender, bool) {
                if (page == GetActiveWorkSpace())
                    ActiveChanged.Invoke(page);
            }));
        }
        Widget::AddChild(child);
    }

    void WorkSpaceManager::RemoveChild(const Shared<Widget>& child)
    {
        if (auto* page = dynamic_cast<WorkSpace*>(child.Get()))
        {
            // The page may outlive its place here, and its events must not reach the manager any
            // more.
            page->SelectionChanged.Unsubscribe(FuncL<const WidgetList&>(this, ForwardTag, {}));
            page->PinnedChanged.Unsubscribe(FuncL<bool>(this, ForwardTag, {}));
        }
        Widget::RemoveChild(child);
        // Keeps the page list and the overlay pointer in step with the children.
        auto it = std::find(pages_.begin(), pages_.end(), child);
        if (it != pages_.end())
            pages_.erase(it);
        if (overlay_ == child)
            overlay_ = nullptr;
    }

    Widget* WorkSpaceManager::FindChildAt(glm::vec2 point)
    {
        RootWidget* root = GetRootWidget();
        // In edit mode the active page alone can be hit, so widgets on the overlay don't get in
        // the way of editing a page, or the reverse.
        if (root && root->IsEditMode())
        {
            WorkSpace* active = GetActiveWorkSpace();
            return (active && active->HitTest(point)) ? active : nullptr;
        }
        return Widget::FindChildAt(point);
    }

    bool WorkSpaceManager::HitTest(glm::vec2 point) { return Widget::HitTest(point) && FindChildAt(point) != nullptr; }

    Xli::Value WorkSpaceManager::SerializeChildren() const
    {
        Xli::Value list = Xli::Value::MakeArray();
        const WidgetList& children = GetChildren();
        // Leaves out the last child, the overlay, which Serialize stores under its own key.
        for (size_t i = 0; i + 1 < children.size(); ++i)
            if (children[i]->GetTypeId() != TypeId::None)
                list.Append(children[i]->Serialize());
        return list;
    }

    Xli::Value WorkSpaceManager::Serialize() const
    {
        Xli::Value node = Widget::Serialize();
        if (overlay_)
            node.Set("overlay", overlay_->Serialize());
        return node;
    }

    void WorkSpaceManager::Deserialize(const Xli::Value& node)
    {
        Widget::Deserialize(node);

        Xli::Value overlayNode;
        if (node.IsObject() && node.TryGetValue("overlay", overlayNode) && overlayNode.IsObject())
        {
            // The filter accepts nothing but a workspace, so another type under this key can't
            // become the overlay.
            auto overlay = CreateFromJsonAs<WorkSpace>(overlayNode, [](int id) { return id == TypeId::WorkSpace; });
            if (overlay)
            {
                overlay->SetParent(this);
                if (overlay_)
                    RemoveChild(overlay_);
                overlay_ = overlay;
                AddChild(overlay);
            }
        }
        // Must come first: the calls below need the overlay as last child and a full page list.
        RebuildPageList();
        ShowCurrentOnly();
        CreateTransitions(UserConfig::Instance()->transition);
        // Writes the clamped index back, so that a missing or out-of-range stored value is
        // replaced by a valid one.
        SetProperty(Property::Current, Xli::Value(int32_t(GetCurrentIndex())), ChangeSource::Local);
        if (WorkSpace* current = GetPage(GetCurrentIndex()))
            current->SetVisible(true);
    }

    // Brings a loaded manager into its normal state: the overlay last, then
    // exactly 32 pages before it (extra pages dropped, missing ones added).
    void WorkSpaceManager::RebuildPageList()
    {
        pages_.clear();
        EnsureOverlay();
        // The overlay must be the last child.
        MoveChildTo(overlay_, GetChildCount());
        // Loops over a copy because children are removed on the way.
        for (auto& child : WidgetList(GetChildren()))
        {
            if (child == overlay_ || IsPendingRemoval(child.Get()))
                continue;
            auto page = SharedCast<WorkSpace>(child);
            if (!page || static_cast<int>(pages_.size()) >= PageCount)
            {
                Widget::RemoveChild(child);
                continue;
            }
            pages_.push_back(page);
        }
        while (static_cast<int>(pages_.size()) < PageCount)
        {
            auto page = New<WorkSpace>(this);
            pages_.push_back(page);
            AddChild(page);
            // AddChild may put the page behind the overlay, which has to stay last.
            MoveChildTo(page, IndexOfChild(overlay_.Get())); // before the overlay
        }
        // Children still pending removal would otherwise take up indices in the numbering below.
        FlushRemovedChildren();
        for (size_t i = 0; i < GetChildren().size(); ++i)
            GetChildren()[i]->SetUiOrder(static_cast<int>(i));
        // The loop numbered the overlay like a page, so its own order is set again.
        overlay_->SetUiOrder(OverlayUiOrder);
    }
}
