#pragma once

// The widget palette, docked at the top left of the editor overlay beside
// the system menu: a disabled sample of every placeable widget class, in the
// order of the registry's widget list, each with its type name under it.
// Dragging a sample out creates a selected copy on the active workspace that
// takes over the drag and follows the pointer; the creation is one undo
// step. While that copy is being placed (the drag flag) the palette takes no
// input and offers no child for hit tests.

#include "editor/Label.h"
#include "editor/Panel.h"

#include <vector>

namespace Vantel
{
    class WorkSpace;

    class WidgetPalette : public Panel
    {
    public:
        static constexpr float SampleSize = 64.0f;
        static constexpr float Gap = 20.0f;
        static constexpr float CaptionHeight = 15.0f;
        static constexpr float CaptionSize = 12.0f;
        static constexpr int CaptionFlags = 18;
        static constexpr double ChildFadeTime = 1.0;

        WidgetPalette(Widget* parent, int anchor);
        ~WidgetPalette() override;

        // Creates the samples and captions at their own sizes.
        void Layout();
        // Lays the samples out at the scale (at most 1).
        void SetScale(float scale);

        bool IsDragging() const { return dragging_; }
        void ClearDragging() { dragging_ = false; }
        const std::vector<Shared<Widget>>& GetSamples() const { return samples_; }
        const std::vector<Shared<Label>>& GetCaptions() const { return captions_; }

        void Deserialize(const Xli::Value& node) override;
        void Draw(RenderContext& context, const glm::mat4& viewProj) override;
        // Plain removal, without the fade-out.
        void RemoveChild(const Shared<Widget>& child) override { Widget::RemoveChild(child); }
        Widget* FindChildAt(glm::vec2 point) override;
        void OnWindowEvent(WindowEvent& event) override;
        // A pointer move with a focused sample drops a copy of it.
        void OnTouchEvent(const WindowEvent& event) override;

    private:
        void LayoutSamples();
        void Drop(Widget& sample, WorkSpace& workspace);

        bool dragging_ = false;
        std::vector<Shared<Widget>> samples_;
        std::vector<Shared<Label>> captions_;
    };

    // Every new panel manager gets a widget palette beside its system menu,
    // and the widget tree learns the palette's drag flag and samples.
    void InstallWidgetPalette();
}
