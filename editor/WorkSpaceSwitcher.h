#pragma once

// The docked panel at the bottom centre in edit mode: one numbered box per
// workspace page, the current one bright, a click switching page; a caption
// with the OSC address that selects pages remotely; and three check boxes at
// the right that show the overlay, route editing to the overlay and pin the
// active workspace's widgets.

#include "editor/Button.h"
#include "editor/CheckBox.h"
#include "editor/Label.h"
#include "editor/Panel.h"

#include <vector>

namespace Vantel
{
    class WorkSpaceSwitcher : public Panel
    {
    public:
        static constexpr const char* Caption = "OSC: /Vantel/Workspace/Select";

        WorkSpaceSwitcher(Widget* parent, int anchor);

        // Arrange, then the background, the children, the caption and the
        // page numbers.
        void Draw(RenderContext& context, const glm::mat4& viewProj) override;
        // Sizes the panel for its pages, places the page buttons and the
        // check boxes, and sets each box to the state it stands for without
        // running its handlers. Each draw does this, so the buttons follow
        // the layout of the frame before.
        void Arrange();

        // The width for n pages: one-digit boxes are 25 wide, the others 35.
        static float WidthFor(int pages) { return float(pages - 9) * 35.0f + 236.0f; }

        const std::vector<Shared<Button>>& GetPageButtons() const { return pageButtons_; }
        CheckBox* GetShowOverlayBox() const { return showOverlay_.Get(); }
        CheckBox* GetEditOverlayBox() const { return editOverlay_.Get(); }
        CheckBox* GetPinWidgetsBox() const { return pinWidgets_.Get(); }

    private:
        void init();
        void OnPageButton(EventSender sender, const WindowEvent& event);
        Shared<CheckBox> AddOption(const char* caption, int tag, std::function<void(bool)> apply, Shared<Label>& label);
        void LayoutOptions();
        void SyncOptions();
        void LayoutPageButtons();

        std::vector<Shared<Button>> pageButtons_;
        Shared<CheckBox> showOverlay_, editOverlay_, pinWidgets_;
        Shared<Label> showOverlayLabel_, editOverlayLabel_, pinWidgetsLabel_;
    };

    // Every new panel manager gets a workspace switcher at the bottom centre.
    void InstallWorkSpaceSwitcher();
}
