#pragma once

// The property panel, docked at the top right of the editor overlay: the
// settings shared by every widget selected on the active workspace, and
// below them the delete, duplicate and stacking buttons (none on a page that
// pins its widgets). It is rebuilt from scratch whenever the selection
// changes and whenever the active workspace changes or is pinned, so its
// controls always act on what they show; hidden while nothing is selected.

#include "editor/Button.h"
#include "editor/Panel.h"

#include <vector>

namespace Vantel
{
    class SelectionSettingsController;
    class WorkSpace;
    class WorkSpaceManager;

    class WidgetProperties : public Panel
    {
    public:
        static constexpr float Width = 400.0f;
        static constexpr float ButtonWidth = 180.0f;
        static constexpr float ButtonHeight = 30.0f;
        static constexpr float ButtonTextSize = 18.0f;
        // The room the four buttons take below the controls.
        static constexpr float ButtonRoom = 65.0f;

        // Hidden, 400 x 106, listening to the current workspace manager.
        WidgetProperties(Widget* parent, int anchor);
        ~WidgetProperties() override;

        // Rebuilds the panel for the active workspace's selection.
        void Rebuild();

        float GetBackgroundAlpha() const override { return 1.0f; }
        void Deserialize(const Xli::Value&) override { SetAnchor(10); }

        // The body and the buttons of the last rebuild (none while hidden).
        SelectionSettingsController* GetController() const { return controller_.Get(); }
        const std::vector<Shared<Button>>& GetButtons() const { return buttons_; }

    private:
        void OnSelectionChanged(EventSender sender, const WidgetList& selection);
        void OnActiveChanged(EventSender sender, WorkSpace* workspace);
        void AddButtons(float y, size_t selected);
        void AddButton(const char* caption, float x, float y, std::function<void()> action);

        Shared<WorkSpaceManager> manager_;
        Shared<SelectionSettingsController> controller_;
        std::vector<Shared<Button>> buttons_;
    };

    // Every new panel manager gets a property panel in its top-right slot.
    void InstallWidgetProperties();
}
