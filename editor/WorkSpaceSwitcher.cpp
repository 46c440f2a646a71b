/*
 * Shows and switches workspace pages, and mirrors three settings that live in the workspace
 * manager and its workspaces. The constructor makes the buttons and check boxes once; Draw then
 * calls Arrange on every visible frame to place them and copy the current settings into the boxes.
 * Changes go the other way: a click runs a handler that updates the manager or a workspace, and
 * the next draw shows the result. The page numbers are painted last, over the buttons.
 */
#include "editor/WorkSpaceSwitcher.h"

#include "editor/PanelManager.h"
#include "render/TextRenderer.h"
#include "widgets/WorkSpace.h"
#include "widgets/WorkSpaceManager.h"

#include <string>

namespace Vantel
{
    namespace
    {
        constexpr int ShowOverlayTag = 11;
        constexpr int EditOverlayTag = 10;
        constexpr int PinWidgetsTag = 9;
        constexpr float OptionGap = 5.0f;
        constexpr float Height = 70.0f;
    }

    WorkSpaceSwitcher::WorkSpaceSwitcher(Widget* parent, int anchor) : Panel(parent, anchor) { init(); }

    void WorkSpaceSwitcher::init()
    {
        WorkSpaceManager* manager = WorkSpaceManager::Instance();
        const int pages = manager ? int(manager->GetPages().size()) : 0;
        // The index travels as the event's sender, and OnPageButton casts it back to choose the
        // page, so button order must match page order. The bounds given here last only until
        // LayoutPageButtons sets them.
        for (int i = 0; i < pages; ++i)
        {
            auto button = New<Button>(this, 0.0f, 0.0f, 96.0f, 20.0f);
            button->SetLabel("", 17);
            button->SetBold(true);
            button->Clicked.SetSender(EventSender(i));
            button->Clicked.Subscribe(MakeFunc(this, &WorkSpaceSwitcher::OnPageButton));
            pageButtons_.push_back(button);
            AddChild(button);
        }
        showOverlay_ = AddOption(
            "SHOW OVERLAY:", ShowOverlayTag,
            [](bool state) {
                // Looked up at each change instead of captured, since the manager or its overlay
                // may be absent; the click then changes nothing.
                WorkSpaceManager* m = WorkSpaceManager::Instance();
                if (!m || !m->GetOverlay())
                    return;
                m->GetOverlay()->SetVisible(state);
                // The file stores whether the overlay is shown.
                m->GetOverlay()->SetModified();
            },
            showOverlayLabel_);
        editOverlay_ = AddOption(
            "EDIT OVERLAY:", EditOverlayTag,
            [](bool state) {
                if (WorkSpaceManager* m = WorkSpaceManager::Instance())
                    m->SetEditingOverlay(state);
            },
            editOverlayLabel_);
        pinWidgets_ = AddOption(
            "PIN WIDGETS:", PinWidgetsTag,
            [](bool state) {
                // Acts on whichever workspace is active at the click, so the one box stands for a
                // different page after each switch.
                if (WorkSpace* active = WorkSpaceManager::GetActive())
                    active->SetPinned(state);
            },
            pinWidgetsLabel_);
    }

    // Returns the box and hands the label back through the reference, because LayoutOptions needs
    // both later. The wrapper lambda drops the CheckBox argument, leaving apply with just the new
    // state.
    Shared<CheckBox> WorkSpaceSwitcher::AddOption(const char* caption, int tag, std::function<void(bool)> apply,
                                                  Shared<Label>& label)
    {
        auto box = New<CheckBox>(this, false, 0.0f, 0.0f);
        AddChild(box);
        box->ChangeHandlers.Add(this, tag, [apply](CheckBox*, bool state) { apply(state); });
        // Right-aligned and vertically centred, 30 high.
        label = New<Label>(this, caption, 20, 0.0f, 0.0f, 100.0f, 30.0f);
        label->fontSize = 20.0f;
        AddChild(label);
        label->SetBold(true);
        return box;
    }

    void WorkSpaceSwitcher::OnPageButton(EventSender sender, const WindowEvent&)
    {
        if (WorkSpaceManager* manager = WorkSpaceManager::Instance())
            manager->SelectWorkSpace(int(sender), ChangeSource::Local);
    }

    void WorkSpaceSwitcher::LayoutOptions()
    {
        const float w = GetBounds().Width();
        // Walks leftwards from the panel's right edge, so the list runs in reverse of the screen:
        // read from the left, the options are show, edit, pin.
        float x = w;
        // From the right edge leftwards: box, then its label 5 to the left.
        for (auto [box, label] : {std::pair{pinWidgets_.Get(), pinWidgetsLabel_.Get()},
                                  {editOverlay_.Get(), editOverlayLabel_.Get()},
                                  {showOverlay_.Get(), showOverlayLabel_.Get()}})
        {
            x -= box->GetBounds().Width();
            box->SetPosition({x, 5.0f});
            x -= OptionGap + label->GetBounds().Width();
            label->SetPosition({x, 5.0f});
        }
    }

    void WorkSpaceSwitcher::SyncOptions()
    {
        WorkSpaceManager* manager = WorkSpaceManager::Instance();
        if (!manager)
            return;
        const Shared<WorkSpace>& overlay = manager->GetOverlay();
        // The false keeps the change handlers quiet. With them running, a draw could write
        // settings back and mark the overlay modified without a click. A missing overlay or active
        // workspace shows as unchecked.
        showOverlay_->SetValue(Xli::Value(overlay && overlay->IsVisible()), false);
        editOverlay_->SetValue(Xli::Value(manager->IsEditingOverlay()), false);
        WorkSpace* active = manager->GetActiveWorkSpace();
        pinWidgets_->SetValue(Xli::Value(active && active->IsPinned()), false);
    }

    void WorkSpaceSwitcher::LayoutPageButtons()
    {
        float x = 5.0f;
        for (size_t i = 0; i < pageButtons_.size(); ++i)
        {
            // The number drawn is the index plus one, so index 9 is the first with two digits.
            // With ten pages the first nine boxes fill 5 to 230 and the tenth 230 to 265, inside a
            // width of 271.
            const float width = i < 9 ? 25.0f : 35.0f;
            pageButtons_[i]->SetBounds(Rect(x, 40, x + width, 70));
            x += width;
        }
    }

    void WorkSpaceSwitcher::Arrange()
    {
        // The size comes first because LayoutOptions measures from the panel's width.
        SetSize({WidthFor(int(pageButtons_.size())), Height});
        LayoutOptions();
        SyncOptions();
        LayoutPageButtons();
    }

    void WorkSpaceSwitcher::Draw(RenderContext& context, const glm::mat4& viewProj)
    {
        if (!IsVisible())
            return;
        Arrange();
        Panel::Draw(context, viewProj);

        const Rect r = GetScreenRect();
        const float o = GetEffectiveOpacity();
        // All four channels are scaled by the opacity, not alpha alone, so the text fades together
        // with the panel.
        const RgbaColor full(o, o, o, o);
        const RgbaColor half(o / 2, o / 2, o / 2, o / 2);
        TextRenderer& text = TextRenderer::Instance();
        text.DrawBoldText(viewProj, FloatRect{r.x0 + 10, r.y0 + 5, r.x1, r.y0 + 35}.Truncated(), full, Caption, 17,
                          glm::vec2(0.0f));

        WorkSpaceManager* manager = WorkSpaceManager::Instance();
        // Without a manager the index is -1, which matches no button, so every number is drawn at
        // half brightness.
        const int current = manager ? manager->GetCurrentIndex() : -1;
        for (size_t i = 0; i < pageButtons_.size(); ++i)
        {
            const Rect box = pageButtons_[i]->GetBounds();
            // Button bounds are relative to the panel, while text needs screen coordinates. With
            // the panel at 800, 900 the first box, 5 to 30 by 40 to 70, becomes 805 to 830 by 940
            // to 970.
            const FloatRect screen{r.x0 + box.x0, r.y0 + box.y0, r.x0 + box.x1, r.y0 + box.y1};
            text.DrawBoldText(viewProj, screen.Truncated(), int(i) == current ? full : half, std::to_string(i + 1), 18,
                              glm::vec2(0.0f));
        }
    }

    void InstallWorkSpaceSwitcher()
    {
        PanelManager::SetPanelKind(
            PanelManager::Slot::WorkSpaceSwitcher,
            {[](PanelManager& manager) -> Shared<Panel> { return New<WorkSpaceSwitcher>(&manager, 0); }, {}});
    }
}
