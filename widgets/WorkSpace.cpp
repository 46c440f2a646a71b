// A workspace, in sections: Selection, Commands, Transitions, Widget
// overrides.

#include "widgets/WorkSpace.h"

#include "core/ClassRegistry.h"
#include "kit/Exception.h"
#include "kit/Json.h"
#include "platform/os/Platform.h"
#include "widgets/KeptWidget.h"
#include "widgets/Pasteboard.h"
#include "widgets/Project.h"
#include "widgets/RootWidget.h"
#include "widgets/WorkSpaceManager.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

namespace Vantel
{
    namespace
    {
        // Reads a field of a pasted copy as text. Undefined values, arrays and objects give an
        // empty string instead of reaching ToString.
        Xli::String TextOf(const Xli::Value& v)
        {
            if (v.IsUndefined() || v.IsArray() || v.IsObject())
                return {};
            return v.ToString();
        }
    }

    // Each page gets a new GUID when constructed, which pasting uses to tell whether a copy came
    // from this page. The empty slots are filled by the manager or, failing that, by
    // StartTransition.
    WorkSpace::WorkSpace() : Widget(nullptr, 0.0f, 0.0f, 64.0f, 64.0f), guid_(NewUuidString()) {}

    WorkSpace::WorkSpace(Widget* parent) : Widget(parent, 0.0f, 0.0f, 64.0f, 64.0f), guid_(NewUuidString())
    {
        // Pages start hidden because the manager shows just the current one.
        SetVisible(false);
        for (auto& slot : slots_)
            slot = CreateDefaultTransition();
        hotkey_ = -1;
    }

    WorkSpace::~WorkSpace()
    {
        // Transitions may outlive the page (their animations hold them): end
        // the running one and let none of them point back here.
        if (IsTransitionRunning())
            active_->Stop();
        // The active transition is handled apart from the slots: SetTransition may have replaced
        // its slot since it started, and then the loop below would miss it.
        if (active_)
            active_->SetPage(nullptr);
        for (auto& slot : slots_)
            if (slot)
                slot->SetPage(nullptr);
    }

    // Gives null when the page has no parent or its parent is not a manager, so callers have to
    // test the result.
    WorkSpaceManager* WorkSpace::GetManager() const { return dynamic_cast<WorkSpaceManager*>(GetParent()); }

    Xli::String WorkSpace::GuidOf(const Widget& widget)
    {
        Xli::Value guid;
        if (!widget.TryGetValue(Property::GUID, guid))
            return {};
        return guid.ToString();
    }

    // ---- Selection ----

    int WorkSpace::IndexInSelection(const Widget* widget) const
    {
        // Compares addresses, not GUIDs, in a linear search. Code that handles many widgets at
        // once uses hash containers instead.
        for (size_t i = 0; i < selection_.size(); ++i)
            if (selection_[i].Get() == widget)
                return static_cast<int>(i);
        return -1;
    }

    bool WorkSpace::IsSelected(const Widget* widget) const { return IndexInSelection(widget) >= 0; }

    void WorkSpace::Select(const Shared<Widget>& widget)
    {
        if (!widget || widget->GetTypeId() == TypeId::None)
            return;
        // A widget that is already selected is not added a second time, but the event still fires.
        if (!IsSelected(widget.Get()))
            selection_.push_back(widget);
        FireSelectionChanged();
    }

    // Fires the event even if the widget was not selected, which is why RemoveChild asks
    // IsSelected first.
    void WorkSpace::Deselect(const Widget* widget)
    {
        int i = IndexInSelection(widget);
        if (i >= 0)
            selection_.erase(selection_.begin() + i);
        FireSelectionChanged();
    }

    void WorkSpace::ToggleSelection(const Shared<Widget>& widget)
    {
        if (IsSelected(widget.Get()))
            Deselect(widget.Get());
        else
            Select(widget);
    }

    void WorkSpace::ClearSelection()
    {
        selection_.clear();
        FireSelectionChanged();
    }

    void WorkSpace::SelectOnly(const Shared<Widget>& widget)
    {
        // Clears the list directly instead of through ClearSelection, so replacing one widget by
        // another fires one event and not two.
        selection_.clear();
        Select(widget);
    }

    // Flips each listed widget and fires a single event at the end. A widget listed twice is
    // flipped twice: with A and B selected, the list B, C, C drops B, adds C and drops it again,
    // leaving A. Null entries are skipped.
    void WorkSpace::ToggleSelectionList(const WidgetList& widgets)
    {
        // Places of the selected widgets, so that toggling many costs linear time.
        std::unordered_map<const Widget*, size_t> places;
        for (size_t i = 0; i < selection_.size(); ++i)
            places.emplace(selection_[i].Get(), i);
        std::vector<bool> dropped(selection_.size(), false);
        for (auto& w : widgets)
        {
            if (!w)
                continue;
            auto it = places.find(w.Get());
            if (it != places.end())
            {
                dropped[it->second] = true;
                // Forgetting the place lets a further mention of the same widget add it again at
                // the end.
                places.erase(it);
            }
            else
            {
                // The new widget's index is the size before the push. The dropped list grows along
                // with the selection, so both keep the same length.
                places.emplace(w.Get(), selection_.size());
                selection_.push_back(w);
                dropped.push_back(false);
            }
        }
        // Closes the gaps in place and keeps the order. The write index never passes the read
        // index, so no entry is overwritten before it has been read.
        size_t kept = 0;
        for (size_t i = 0; i < selection_.size(); ++i)
            if (!dropped[i])
                selection_[kept++] = selection_[i];
        selection_.resize(kept);
        FireSelectionChanged();
    }

    // Toggling from an empty selection adds each listed widget, so the result follows the order
    // given. A widget listed twice would end up unselected.
    void WorkSpace::SetSelection(const WidgetList& widgets)
    {
        selection_.clear();
        ToggleSelectionList(widgets);
    }

    void WorkSpace::SelectAll()
    {
        WidgetList all;
        for (auto& child : GetChildren())
            if (child->GetTypeId() != TypeId::None && !IsPendingRemoval(child.Get()))
                all.push_back(child);
        SetSelection(all);
    }

    // Without the command key the widgets hit replace the selection; with it they are toggled in
    // the existing one.
    void WorkSpace::SelectInRect(const WindowEvent& event, glm::vec2 a, glm::vec2 b)
    {
        if (!event.command)
            selection_.clear();
        // The corners may come in any order, and fractions are cut off. A drag from (50.7, 20) to
        // (10.2, 40) gives left 10, right 50, top 20 and bottom 40.
        float left = std::trunc(std::min(a.x, b.x)), top = std::trunc(std::min(a.y, b.y));
        float right = std::trunc(std::max(a.x, b.x)), bottom = std::trunc(std::max(a.y, b.y));
        WidgetList taken;
        for (auto& child : GetChildren())
        {
            if (child->GetTypeId() == TypeId::None || IsPendingRemoval(child.Get()))
                continue;
            Rect r = child->GetScreenRect();
            // The comparisons include equality, so a widget that merely touches the edge is taken.
            if (r.x0 <= right && r.x1 >= left && r.y0 <= bottom && r.y1 >= top)
                taken.push_back(child);
        }
        ToggleSelectionList(taken);
    }

    // ---- Commands ----

    Shared<Widget> WorkSpace::FindChildByGuid(const Xli::String& guid) const
    {
        // GuidOf gives an empty text for a widget without a GUID, so an empty search text would
        // otherwise match the first such widget.
        if (guid.empty())
            return nullptr;
        for (auto& child : GetChildren())
            if (!IsPendingRemoval(child.Get()) && GuidOf(*child) == guid)
                return child;
        return nullptr;
    }

    void WorkSpace::ReorderSelection(Reorder kind)
    {
        if (!CanEdit())
            return;
        // Visit the selected children so that their stacking among themselves
        // is kept: in child order for BringToFront and SendBackward, in
        // reverse child order for SendToBack and BringForward.
        WidgetList targets;
        for (auto& child : GetChildren())
            if (IsSelected(child.Get()))
                targets.push_back(child);
        if (targets.empty())
            return;
        if (kind == Reorder::SendToBack || kind == Reorder::BringForward)
            std::reverse(targets.begin(), targets.end());

        // Indices are noted before anything moves. Widgets are named by GUID because undoing a
        // deletion creates new objects, which a stored pointer would not find.
        std::vector<std::pair<Xli::String, int>> records;
        for (auto& w : targets)
            records.emplace_back(GuidOf(*w), IndexOfChild(w.Get()));

        // Serves both as the command itself and as its redo. It captures the records by value
        // because it outlives this call inside the history, and it skips widgets that are no
        // longer on the page.
        auto apply = [records, kind](WorkSpace* ws) {
            for (auto& [guid, index] : records)
                if (auto w = ws->FindChildByGuid(guid))
                    ws->ReorderChild(w, kind);
        };
        UndoEntry undo = [records, apply](WorkSpace* ws) -> RedoEntry {
            // Take every recorded widget out, then put each back at its
            // recorded index in ascending order: this restores the exact
            // order whatever order the widgets were moved in.
            std::vector<std::pair<int, Shared<Widget>>> found;
            for (auto& [guid, index] : records)
                if (auto w = ws->FindChildByGuid(guid))
                    found.emplace_back(index, w);
            // Ascending order matters: every lower place is already right when a widget goes in,
            // so later insertions don't shift it. If A and C belong at 0 and 2 among A, B, C, D,
            // taking them out leaves B, D, A, C; putting A at 0 gives A, B, D, C, and C at 2 gives
            // A, B, C, D.
            std::sort(found.begin(), found.end(), [](auto& a, auto& b) { return a.first < b.first; });
            for (auto& [index, w] : found)
                ws->MoveChildTo(w, ws->GetChildCount());
            for (auto& [index, w] : found)
                ws->MoveChildTo(w, index);
            ws->SortChildren();
            return apply;
        };
        history_.PushAction(undo);
        apply(this);
    }

    // Builds the copy as a value without touching the pasteboard, which lets Duplicate use it too.
    // An undefined result means there was nothing to copy or serializing failed; callers test for
    // that.
    Xli::Value WorkSpace::MakeCopy() const
    {
        if (selection_.empty())
            return {};
        try
        {
            Xli::Value children = Xli::Value::MakeArray();
            std::unordered_set<const Widget*> selected;
            for (auto& w : selection_)
                selected.insert(w.Get());
            for (auto& child : GetChildren()) // child order: pastes keep the stacking
                if (selected.contains(child.Get()) && child->GetTypeId() != TypeId::None)
                    children.Append(child->Serialize());
            if (children.Count() == 0)
                return {};
            Xli::Value copy = Xli::Value::MakeObject();
            // A new GUID for each copy lets pasting notice when the same copy is pasted again.
            copy.Set("copyGUID", Xli::Value(NewUuidString()));
            copy.Set("workspaceGUID", Xli::Value(guid_));
            copy.Set("process", Xli::Value(int32_t(GetProcessId())));
            copy.Set("children", children);
            return copy;
        }
        catch (const Xli::Exception&)
        {
            return {};
        }
    }

    void WorkSpace::Copy() const
    {
        Xli::Value copy = MakeCopy();
        if (!copy.IsUndefined())
            WriteWidgetsToPasteboard(Xli::Json::Write(copy));
    }

    // Writes the copy to the pasteboard before deleting, and deletes nothing when no copy could be
    // made. DeleteWidgets works on the manager's active workspace, not on this object, so Cut
    // relies on being called for the active page.
    void WorkSpace::Cut()
    {
        if (pinWidgets_ || !CanEdit())
            return;
        Xli::Value copy = MakeCopy();
        if (copy.IsUndefined())
            return;
        // The mark lets the first paste put the widgets back where they were, without an offset.
        copy.Set("cut", Xli::Value(true));
        WriteWidgetsToPasteboard(Xli::Json::Write(copy));
        DeleteWidgets(DeleteConfirm::Never);
    }

    void WorkSpace::Paste()
    {
        if (pinWidgets_ || !CanEdit())
            return;
        Xli::String text = ReadWidgetsFromPasteboard();
        if (text.empty())
            return;
        try
        {
            DeserializeWidgetsFromCopy(Xli::Json::Parse(text), Undoable::Yes, Mode::Paste);
        }
        catch (const Xli::Exception&)
        {
            // Not a copy of ours: nothing is pasted.
        }
    }

    // Pastes a copy directly and leaves the pasteboard alone. Each call makes a new copy of this
    // page's own widgets, so the offset is one step; since the pasted widgets become the
    // selection, repeated calls step away from one another by 32.
    void WorkSpace::Duplicate()
    {
        if (pinWidgets_ || selection_.empty() || !CanEdit())
            return;
        Xli::Value copy = MakeCopy();
        if (!copy.IsUndefined())
            DeserializeWidgetsFromCopy(copy, Undoable::Yes, Mode::Paste);
    }

    // Shared by paste, duplicate and the redo of a paste. It checks the copy, decides on an
    // offset, creates and adds the widgets, selects them and, if asked, records the undo.
    void WorkSpace::DeserializeWidgetsFromCopy(const Xli::Value& copy, Undoable undoable, Mode mode)
    {
        if (!copy.IsObject() || !CanEdit())
            return;
        // A copy names itself, its page and its process: one that lacks any
        // of them is not a copy of ours, and the offset rule could not hold.
        for (const char* key : {"copyGUID", "workspaceGUID", "process"})
            if (!copy.ContainsKey(key))
                return;
        Xli::String copyGuid = TextOf(copy.Get("copyGUID"));
        Xli::String sourceGuid = TextOf(copy.Get("workspaceGUID"));
        // An unreadable process number becomes -1, so the copy is treated as coming from
        // elsewhere.
        const int64_t process = copy.Get("process").AsInt64().value_or(-1);
        const bool cut = copy.Get("cut").AsBool().value_or(false);
        Xli::Value children = copy.Get("children");
        if (!children.IsArray())
            return;

        // Keeps pasted widgets from covering their originals. Copying here and pasting three times
        // shifts by 32, 64 and 96. After a cut, or for a copy from another page, the first paste
        // keeps the positions and the second shifts by 32.
        bool offset = false;
        if (mode == Mode::Paste)
        {
            if (copyGuid == lastPastedCopyGuid_)
            {
                ++pasteCounter_;
                offset = true;
            }
            else if (sourceGuid == guid_ && process == GetProcessId() && !cut)
            {
                pasteCounter_ = 1;
                offset = true;
            }
            else
                pasteCounter_ = 0;
            // Set in paste mode alone, so a redo doesn't disturb the count for the next paste.
            lastPastedCopyGuid_ = copyGuid;
        }

        WidgetList pasted;
        auto accept = [this](int typeId) { return AcceptsChildType(typeId); };
        // The GUIDs in use, gathered once: a paste of many widgets stays linear.
        std::unordered_set<Xli::String> guids;
        // Widgets pending removal don't count as users of their GUID, so pasting right after a cut
        // can keep the original GUIDs.
        for (auto& child : GetChildren())
            if (!IsPendingRemoval(child.Get()))
                guids.insert(GuidOf(*child));
        for (const Xli::Value& node : children.Items())
        {
            Shared<Widget> w;
            try
            {
                if (node.IsObject())
                    w = CreateChildWidget(node, accept);
            }
            catch (const Xli::Exception&)
            {
                // One node that can't be created is skipped and the rest are still pasted.
                continue;
            }
            if (!w)
                continue;
            const Xli::String guid = GuidOf(*w);
            // Undo entries find widgets by GUID, so no two on a page may share one. A GUID that is
            // free is kept, which lets older entries find a widget again after a redo.
            if (!guid.empty() && guids.contains(guid))
                w->SetProperty(Property::GUID, Xli::Value(NewUuidString()), ChangeSource::Local);
            guids.insert(GuidOf(*w));
            w->SetParent(this);
            AddChild(w);
            // The same shift applies to both axes.
            if (offset)
                w->SetPosition(w->GetPosition() + glm::vec2(PasteOffset * pasteCounter_));
            pasted.push_back(w);
        }
        SortChildren();
        if (!pasted.empty())
            SetSelection(pasted);

        // A redo passes No, since its entry belongs to the history already and must not add
        // another.
        if (undoable == Undoable::Yes && !pasted.empty())
        {
            // Collected after any replacement above, so these are the GUIDs the widgets really
            // carry.
            std::vector<Xli::String> guids;
            for (auto& w : pasted)
                guids.push_back(GuidOf(*w));
            history_.PushAction([guids](WorkSpace* ws) -> RedoEntry {
                Xli::Value removed = ws->RemoveByGuids(guids);
                // The widgets may have gone by other means in the meantime; the redo then does
                // nothing.
                if (removed.IsUndefined())
                    return [](WorkSpace*) {};
                removed.Set("copyGUID", Xli::Value(NewUuidString()));
                return [removed](WorkSpace* ws2) { ws2->DeserializeWidgetsFromCopy(removed, Undoable::No, Mode::Redo); };
            });
        }
    }

    // Removes the children with the given GUIDs and returns them in the same form as MakeCopy, so
    // that the result can be handed to DeserializeWidgetsFromCopy. The value is undefined if none
    // was found. Nodes follow the order of the GUIDs given, not the child order.
    Xli::Value WorkSpace::RemoveByGuids(const std::vector<Xli::String>& guids)
    {
        // Each GUID's children, found in one pass over the list.
        std::unordered_map<Xli::String, WidgetList> byGuid;
        for (const Xli::String& guid : guids)
            byGuid.try_emplace(guid);
        for (auto& child : GetChildren())
        {
            if (IsPendingRemoval(child.Get()))
                continue;
            auto it = byGuid.find(GuidOf(*child));
            if (it != byGuid.end())
                it->second.push_back(child);
        }
        // Cleared first, so that no removal looks through the selection.
        selection_.clear();
        Xli::Value nodes = Xli::Value::MakeArray();
        for (const Xli::String& guid : guids)
        {
            auto it = byGuid.find(guid);
            if (it == byGuid.end())
                continue;
            for (auto& child : it->second)
            {
                // Serialized first, while the child still belongs to the page.
                nodes.Append(child->Serialize());
                RemoveChild(child);
            }
            // A GUID listed twice finds no entry the second time, so its widgets are not
            // serialized again.
            byGuid.erase(it);
        }
        selection_.clear();
        // One event for the whole removal, however many widgets went.
        FireSelectionChanged();
        if (nodes.Count() == 0)
            return {};
        Xli::Value copy = Xli::Value::MakeObject();
        copy.Set("copyGUID", Xli::Value(NewUuidString()));
        copy.Set("workspaceGUID", Xli::Value(guid_));
        copy.Set("process", Xli::Value(int32_t(GetProcessId())));
        copy.Set("children", nodes);
        return copy;
    }

    void WorkSpace::Undo()
    {
        // Entries add and remove children, which the page ignores while a transition runs, so the
        // history must not step then.
        if (CanEdit())
            history_.Undo();
    }

    void WorkSpace::Redo()
    {
        if (CanEdit())
            history_.Redo();
    }

    // ---- Transitions ----

    void WorkSpace::SetTransition(int slot, const Shared<WorkSpaceTransition>& transition)
    {
        if (slot >= 0 && slot < TransitionSlot::Count)
            slots_[slot] = transition;
    }

    Shared<WorkSpaceTransition> WorkSpace::GetTransition(int slot) const
    {
        return (slot >= 0 && slot < TransitionSlot::Count) ? slots_[slot] : nullptr;
    }

    // Makes the slot's transition the active one and starts it, after stopping whichever is still
    // running.
    void WorkSpace::StartTransition(int slot, double delay)
    {
        if (slot < 0 || slot >= TransitionSlot::Count)
            return;
        if (IsTransitionRunning())
            active_->Stop();
        // Pages made by the registry's constructor begin with empty slots, so a missing transition
        // is created on first use.
        if (!slots_[slot])
            slots_[slot] = CreateDefaultTransition();
        // Shares ownership, so the running transition stays alive even if SetTransition replaces
        // the slot meanwhile.
        active_ = slots_[slot];
        if (!active_)
        {
            // No transition class is registered: switch at once.
            SetVisible(TransitionSlot::IsIncoming(slot));
            return;
        }
        active_->SetPage(this);
        active_->Begin(slot, delay);
    }

    // The active transition is kept after it ends, so having one is not enough; it must also be
    // unfinished.
    bool WorkSpace::IsTransitionRunning() const { return active_ && !active_->IsFinished(); }

    // ---- Widget overrides ----

    bool WorkSpace::IsVisible() const
    {
        // While the overlay is being edited it shows even if its own flag says hidden, for example
        // after an OSC message switched it off. Otherwise it could not be worked on.
        if (overlay_)
        {
            RootWidget* root = GetRootWidget();
            WorkSpaceManager* manager = GetManager();
            if (root && root->IsEditMode() && manager && manager->IsEditingOverlay())
                return true;
        }
        return Widget::IsVisible();
    }

    // The page is hit just where one of its children is; empty areas let the point through.
    bool WorkSpace::HitTest(glm::vec2 point) { return IsVisible() && FindChildAt(point) != nullptr; }

    void WorkSpace::Update(double now)
    {
        if (!IsVisible())
            return;
        // The transition is advanced before the children are.
        if (IsTransitionRunning())
            active_->Update(now);
        Widget::Update(now);
    }

    void WorkSpace::Draw(RenderContext& context, const glm::mat4& viewProj)
    {
        if (!IsVisible())
            return;
        if (IsTransitionRunning())
        {
            // A local reference keeps the transition alive until Draw returns, even if the active
            // one is replaced during the call.
            Shared<WorkSpaceTransition> running = active_;
            running->Draw(context, viewProj);
            return;
        }
        Widget::Draw(context, viewProj);
    }

    void WorkSpace::AddChild(const Shared<Widget>& child)
    {
        // The child list is frozen while a transition runs: the transition
        // keeps per-child state by index.
        if (IsTransitionRunning() || !child)
            return;
        // A page holding a widget hides the hint drawn over an empty project.
        if (Project* project = Project::GetCurrent())
            project->SetHasWidgets();
        Widget::AddChild(child);
    }

    void WorkSpace::RemoveChild(const Shared<Widget>& child)
    {
        // A refused call gives no sign to the caller, so commands check CanEdit before they start.
        if (IsTransitionRunning() || !child)
            return;
        Widget::RemoveChild(child);
        // A widget leaving the page leaves the selection too.
        if (IsSelected(child.Get()))
            Deselect(child.Get());
    }

    void WorkSpace::SetPinned(bool pinned)
    {
        // Setting the same value again neither marks the page modified nor fires the event.
        if (pinWidgets_ == pinned)
            return;
        pinWidgets_ = pinned;
        SetModified();
        PinnedChanged.Invoke(pinned);
    }

    Xli::Value WorkSpace::Serialize() const
    {
        Xli::Value node = Widget::Serialize();
        Xli::Value transitions = Xli::Value::MakeArray();
        // Empty slots are left out, so an entry's position in the array need not be its slot
        // number.
        for (auto& slot : slots_)
            if (slot)
                transitions.Append(slot->Serialize());
        node.Set("transitions", transitions);
        node.Set("hotkey", Xli::Value(int32_t(hotkey_)));
        node.Set("pinWidgets", Xli::Value(pinWidgets_));
        return node;
    }

    // Restores the pin state directly, without marking the page modified or firing PinnedChanged.
    // The stored transitions are not read here: after a load the manager fills the slots from the
    // user's setting.
    void WorkSpace::Deserialize(const Xli::Value& node)
    {
        Widget::Deserialize(node);
        Xli::Value pin;
        if (node.TryGetValue("pinWidgets", pin))
            pinWidgets_ = pin.ToBool();
        hotkey_ = -1;
    }
}
