#pragma once

// The overlay widget of a project's editor: it holds the docked panels and
// every open pop-up, lays them out by anchor code for the window size each
// frame, shows and hides with a fade, and lives in window points: input
// reaches it divided by the UI scale factor, so it multiplies positions back
// before routing them, and only the panels themselves take touches.
//
// Its five panels come from the subsystems that build them: each registers
// how its panel is made (SetPanelKind), and the manager makes the registered
// ones in the fixed order of the slots, which decides the stacking of panels
// that share a corner. Missing panels are simply absent.

#include "editor/Panel.h"

#include <array>
#include <functional>

namespace Vantel
{
    class PanelManager : public Widget
    {
    public:
        // In the order the panels are made and stacked.
        enum class Slot : int
        {
            SystemMenu = 0,         // anchor 6, top left
            WidgetPalette = 1,      // anchor 6, right of the system menu, dock offset (30, 0)
            WidgetProperties = 2,   // anchor 10, top right
            WorkSpaceSwitcher = 3,  // anchor 0, bottom centre
            PaletteEditorPanel = 4, // anchor 8, bottom right
        };
        static constexpr int SlotCount = 5;
        static constexpr float PaletteDockOffset = 30.0f;
        static constexpr float MinTopLeftScale = 0.6f;
        static constexpr double ScaleDeadBand = 0.03;
        static constexpr double FirstShowFadeTime = 0.4;
        static constexpr double ShowFadeTime = 0.2;
        static constexpr double HideFadeTime = 0.2;

        struct PanelKind
        {
            // Makes the panel with the manager as its parent.
            std::function<Shared<Panel>(PanelManager& manager)> create;
            // The two top-left panels lay themselves out at a scale (1 at full size).
            std::function<void(Panel& panel, float scale)> setScale;
        };

        // How the panel of a slot is made from now on; an empty kind removes it.
        static void SetPanelKind(Slot slot, PanelKind kind);
        // The next show is faded in as the first one of the run (tests).
        static void ForgetEverShown();

        // Hidden, with the registered panels.
        explicit PanelManager(Widget* parent = nullptr);

        Panel* GetPanel(Slot slot) const { return panels_[int(slot)].Get(); }
        Panel* GetWidgetPalette() const { return GetPanel(Slot::WidgetPalette); }
        Panel* GetSystemMenu() const { return GetPanel(Slot::SystemMenu); }
        // System menu width + widget palette width + 30 at construction; 0
        // without either.
        float GetNaturalWidth() const { return naturalWidth_; }
        float GetTopLeftScale() const { return topLeftScale_; }

        // Scales the system menu and the widget palette for the width: W /
        // natural width, at least 0.6; a change below 0.03 is ignored, except
        // back to exactly 1.
        void FitTopLeftPanels(float width);

        // A show fades in (0.4 s the first time in the run, then 0.2 s) and
        // cancels a running hide; a hide fades out over 0.2 s, once.
        void SetVisible(bool visible) override;
        bool IsHiding() const { return hideFade_ && !hideFade_->IsDone(); }

        bool IsInPanelManager() const override { return true; }
        // Scaled by the UI scale; true only over a panel.
        bool HitTest(glm::vec2 point) override;
        // Routes a copy scaled by the UI scale.
        void OnWindowEvent(WindowEvent& event) override;

        // Never written.
        Xli::Value Serialize() const override { return Xli::Value(); }
        void Deserialize(const Xli::Value&) override {}

    private:
        std::array<Shared<Panel>, SlotCount> panels_;
        std::array<std::function<void(Panel&, float)>, SlotCount> scalers_;
        Shared<FloatRobot> hideFade_;
        float naturalWidth_ = 0.0f;
        float topLeftScale_ = 0.0f;
    };

    // Lays the container's panels out for the size: the container takes
    // (0, 0, size), the top-left panels are fitted (when it is the panel
    // manager), then each panel is placed by its anchor code.
    void LayoutDocked(Widget& container, glm::vec2 size);

    // The current project's panel manager as the editor's type, or null.
    PanelManager* GetEditorPanelManager();

    // Every new project's root widget gets a panel manager.
    void InstallPanelManager();
}
