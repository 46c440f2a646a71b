// The editing commands of edit mode that act on the active workspace's
// selection: delete and move, each recorded in the workspace's undo history,
// and the keys that run them.

#include "core/UserConfig.h"
#include "platform/os/Platform.h"
#include "widgets/EditorHooks.h"
#include "widgets/RootWidget.h"
#include "widgets/Widget.h"
#include "widgets/WorkSpace.h"
#include "widgets/WorkSpaceManager.h"

#include <vector>

namespace Vantel
{
    namespace
    {
        using MoveRecord = std::vector<std::pair<Xli::String, glm::vec2>>;

        // Moves every child with a recorded GUID to its recorded position and
        // selects them; returns the positions they had before.
        MoveRecord ApplyMoves(WorkSpace* ws, const MoveRecord& record)
        {
            // Filled with each widget's position just before it is moved, so applying the result
            // as a record in turn reverses this call.
            MoveRecord before;
            WidgetList found;
            for (auto& [guid, position] : record)
            {
                // Loops over a copy of the child list, so the iteration doesn't depend on what a
                // position change does to the live list.
                for (auto& child : WidgetList(ws->GetChildren()))
                {
                    // A removed widget can still be in the list while its removal is pending,
                    // beside a restored one with the same GUID; it must not be moved or selected.
                    if (WorkSpace::GuidOf(*child) != guid || ws->IsPendingRemoval(child.Get()))
                        continue;
                    before.emplace_back(guid, child->GetPosition());
                    child->SetPosition(position);
                    found.push_back(child);
                }
            }
            ws->SetSelection(found);
            return before;
        }

        // Undoes a move and builds the redo from what it found. If the record says (10, 10) and
        // the widget now stands at (42, 10), the widget goes back to (10, 10) and the redo entry
        // holds (42, 10).
        RedoEntry MoveUndo(WorkSpace* ws, const MoveRecord& record)
        {
            MoveRecord redo = ApplyMoves(ws, record);
            return [redo](WorkSpace* w) { ApplyMoves(w, redo); };
        }

        // Keeps palette samples out of both delete and move, even when they are part of the
        // selection.
        bool Editable(const Widget& w) { return !EditorHooks::IsPaletteSample(&w); }
    }

    void Widget::DeleteWidgets(DeleteConfirm confirm)
    {
        WorkSpace* ws = WorkSpaceManager::GetActive();
        // While a transition runs the page ignores RemoveChild, so going on would record the undo
        // of a deletion that did not happen.
        if (!ws || ws->GetSelection().empty() || !ws->CanEdit())
            return;
        // Cut passes Never and so skips the question whatever the user's setting is.
        if (confirm == DeleteConfirm::IfEnabled && UserConfig::Instance()->confirm_widget_delete)
        {
            int answer = MessageBox(nullptr, "Confirm Delete", "Are you sure you want to delete this widget?",
                                    MessageBoxKind::YesNo);
            if (answer != MessageBoxResult::Yes)
                return;
        }

        // This has to be a copy: GetSelection returns a reference to the list that ClearSelection
        // empties below.
        WidgetList selected = ws->GetSelection();
        Xli::Value nodes = Xli::Value::MakeArray();
        // The nodes are serialized while the widgets are still on the page. If none qualifies, no
        // undo entry is pushed.
        for (auto& w : selected)
            if (Editable(*w) && w->GetTypeId() != TypeId::None)
                nodes.Append(w->Serialize());
        if (nodes.Count() > 0)
        {
            Xli::Value record = Xli::Value::MakeObject();
            record.Set("children", nodes);
            // The entry holds serialized nodes and GUIDs instead of widget pointers, so it still
            // works after the deleted widgets are gone. Undo recreates and selects them; redo
            // finds them again by GUID.
            ws->GetUndoHistory().PushAction([record](WorkSpace* w) -> RedoEntry {
                WidgetList restored;
                w->DeserializeChildren(record, &restored);
                std::vector<Xli::String> guids;
                // A node stores its properties under the decimal text of the property number,
                // hence the conversion.
                for (const Xli::Value& node : record["children"].Items())
                    guids.push_back(node["properties"].Get(std::to_string(Property::GUID)).ToString());
                w->SetSelection(restored);
                return [guids](WorkSpace* again) { again->RemoveByGuids(guids); };
            });
        }
        // Cleared first: no removal then looks through the selection, so
        // deleting many widgets stays linear.
        ws->ClearSelection();
        for (auto& w : selected)
            if (Editable(*w))
                ws->RemoveChild(w);
    }

    void Widget::MoveWidgets(glm::vec2 offset, Xli::Value& state)
    {
        WorkSpace* ws = WorkSpaceManager::GetActive();
        if (!ws)
            return;
        WidgetList selected;
        for (auto& w : ws->GetSelection())
            if (Editable(*w))
                selected.push_back(w);
        if (selected.empty())
            return;

        // A caller that passes "moved" as true gets no new undo entry, so the later steps of one
        // continuous move can share the entry of the first step. The flag is read here but not
        // set.
        bool moved = state.IsObject() && state.ContainsKey("moved") && state["moved"].ToBool();
        if (!EditorHooks::PaletteDragging() && !moved)
        {
            MoveRecord record;
            // Positions are recorded before the loop below changes them; the undo entry needs the
            // old ones.
            for (auto& w : selected)
                record.emplace_back(WorkSpace::GuidOf(*w), w->GetPosition());
            ws->GetUndoHistory().PushAction([record](WorkSpace* w) { return MoveUndo(w, record); });
        }
        for (auto& w : selected)
            w->SetPosition(w->GetScreenRect().Position() + offset);
    }

    // Returns true when the key was consumed. Outside edit mode, with the on-screen keyboard
    // showing, or on a pinned page, the key is left to others.
    bool Widget::HandleEditingKey(const WindowEvent& event)
    {
        RootWidget* root = GetRootWidget();
        if (!root || !root->IsEditMode() || EditorHooks::KeyboardVisible())
            return false;
        WorkSpace* ws = WorkSpaceManager::GetActive();
        if (!ws || ws->IsPinned())
            return false;

        if (event.key == Key::Backspace || event.key == Key::Delete)
        {
            // The key counts as handled even if nothing is selected or the user answers no.
            DeleteWidgets(DeleteConfirm::IfEnabled);
            return true;
        }
        glm::vec2 direction(0.0f);
        switch (event.key)
        {
        case Key::Left: direction = {-1, 0}; break;
        case Key::Up: direction = {0, -1}; break;
        case Key::Right: direction = {1, 0}; break;
        case Key::Down: direction = {0, 1}; break;
        default: return false;
        }
        // A fresh state for each key press, so every arrow step is undone by itself. With a grid
        // size of 8, Left passes an offset of (-8, 0).
        Xli::Value state = Xli::Value::MakeObject();
        state.Set("moved", Xli::Value(false));
        MoveWidgets(direction * static_cast<float>(root->GetGridSize()), state);
        return true;
    }
}
