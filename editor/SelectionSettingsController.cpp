/*
 * Builds one settings panel for a whole selection and routes its edits into the workspace's undo
 * history. The constructor starts from the first widget's settings tree, strikes out the rows the
 * other widgets lack, and hands the rest to Build, which calls GetSetting for the starting values.
 * Later control changes arrive at SetSetting. Reads and writes both go through Selection, so a
 * workspace that is no longer active yields no widgets and the panel has no effect.
 */
#include "editor/SelectionSettingsController.h"

#include "widgets/EditableWidget.h"
#include "widgets/WorkSpace.h"
#include "widgets/WorkSpaceManager.h"

#include <utility>
#include <vector>

namespace Vantel
{
    namespace
    {
        using ValueRecord = std::vector<std::pair<Xli::String, Xli::Value>>;

        // The value of the row's property itself: a row may name a value
        // channel or an endpoint (OSC SOCKET B), which the store's read by
        // kind would take as channel 0.
        Xli::Value Read(const Widget& widget, PropertyId property)
        {
            return widget.GetProperty(property, Property::ChannelOf(property));
        }

        // Sets the recorded values on the workspace's direct children with
        // those GUIDs, selects them, and returns their values from before.
        ValueRecord Apply(WorkSpace& workspace, PropertyId property, const ValueRecord& record)
        {
            ValueRecord before;
            WidgetList found;
            // The child list is copied before the loop because SetProperty runs inside it and may
            // cause changes to the workspace's children. A GUID with no match is skipped, so a
            // deleted widget drops out of the returned record too.
            for (const auto& [guid, value] : record)
                for (const Shared<Widget>& child : WidgetList(workspace.GetChildren()))
                    if (WorkSpace::GuidOf(*child) == guid)
                    {
                        before.emplace_back(guid, Read(*child, property));
                        child->SetProperty(property, value, ChangeSource::Local);
                        found.push_back(child);
                    }
            workspace.SetSelection(found);
            return before;
        }

        UndoEntry MakeUndo(PropertyId property, ValueRecord record)
        {
            // The closures hold values and GUIDs, not widgets, and take the workspace as an
            // argument when they run. With A = 1 and B = 2 both set to 5, the record is A 1, B 2;
            // undo writes those back and returns a redo holding A 5, B 5.
            return [property, record](WorkSpace* workspace) -> RedoEntry {
                if (!workspace)
                    return {};
                ValueRecord redo = Apply(*workspace, property, record);
                return [property, redo](WorkSpace* w) {
                    if (w)
                        Apply(*w, property, redo);
                };
            };
        }

        Shared<Settings> Expose(Widget& widget)
        {
            // A widget that is not editable gives an empty tree, so one of them in the selection
            // leaves the panel without rows.
            auto* editable = dynamic_cast<EditableWidget*>(&widget);
            return editable ? editable->ExposeSettings() : New<Settings>();
        }
    }

    SelectionSettingsController::SelectionSettingsController(Widget* parent, float x, float y, float width,
                                                             WorkSpace* workspace)
        : SettingsController(parent, x, y, width), workspace_(workspace)
    {
        const WidgetList selection = Selection();
        if (selection.empty())
            return;
        Shared<Settings> tree = Expose(*selection.front());
        for (size_t i = 1; i < selection.size(); ++i)
            IntersectSettings(*tree, *Expose(*selection[i]));
        // Build calls the virtual GetSetting, so it must run here, once this class's part exists
        // and workspace_ is set, and not in the base constructor.
        Build(tree);
    }

    void SelectionSettingsController::IntersectSettings(Settings& tree, const Settings& other)
    {
        size_t i = 0;
        while (i < tree.GetChildren().size())
        {
            const Settings& row = *tree.GetChildren()[i];
            bool kept = false;
            for (const Shared<Settings>& candidate : other.GetChildren())
                if (Settings::Equals(row, *candidate))
                {
                    kept = true;
                    break;
                }
            // After a removal the next row moves into index i, so i stays. With rows A, B, C
            // against A, C: B goes at index 1, then C is tested at index 1.
            if (kept)
                ++i;
            else
                tree.RemoveChildAt(i);
        }
    }

    WidgetList SelectionSettingsController::Selection() const
    {
        if (!workspace_ || workspace_.Get() != WorkSpaceManager::GetActive())
            return {};
        return workspace_->GetSelection();
    }

    Xli::Value SelectionSettingsController::GetSetting(PropertyId property, bool* differs)
    {
        const WidgetList selection = Selection();
        if (selection.empty())
            return Xli::Value(int32_t(0));
        const Xli::Value first = Read(*selection.front(), property);
        // Comparing with the first value is enough, since any disagreement shows up as a
        // difference from it. The flag is set to true but not cleared, so the caller must start it
        // at false.
        for (size_t i = 1; i < selection.size(); ++i)
            if (!(first == Read(*selection[i], property)))
            {
                if (differs)
                    *differs = true;
                break;
            }
        return first;
    }

    void SelectionSettingsController::SetSetting(PropertyId property, const Xli::Value& value)
    {
        const WidgetList selection = Selection();
        if (selection.empty())
            return;
        ValueRecord record;
        for (const Shared<Widget>& widget : selection)
            record.emplace_back(WorkSpace::GuidOf(*widget), Read(*widget, property));
        // The old values are recorded before any write, or undo would restore the new ones. A
        // non-empty selection also proves workspace_ is not null here.
        workspace_->GetUndoHistory().PushAction(MakeUndo(property, std::move(record)));
        for (const Shared<Widget>& widget : selection)
            widget->SetProperty(property, value, ChangeSource::User);
    }
}
