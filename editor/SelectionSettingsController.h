#pragma once

// The property panel's body: the settings rows that every widget selected on
// a workspace shares, each control showing the first widget's value (dimmed
// when the others differ). A change writes every selected widget as one undo
// step, whose undo and redo find the widgets again by GUID and select them.
// The controller belongs to the workspace it was built for and writes only
// while that workspace is the active one.

#include "editor/SettingsController.h"

namespace Vantel
{
    class WorkSpace;

    class SelectionSettingsController : public SettingsController
    {
    public:
        // Built from the selection of the workspace (none: empty).
        SelectionSettingsController(Widget* parent, float x, float y, float width, WorkSpace* workspace);

        // Removes from the first tree every top-level row the other lacks.
        static void IntersectSettings(Settings& tree, const Settings& other);

        void SetSetting(PropertyId property, const Xli::Value& value) override;
        Xli::Value GetSetting(PropertyId property, bool* differs) override;

    private:
        // The selection while the workspace is still the active one, else empty.
        WidgetList Selection() const;

        Shared<WorkSpace> workspace_;
    };
}
