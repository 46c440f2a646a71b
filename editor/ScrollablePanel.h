#pragma once

// A panel whose children may be taller than itself: it clips them to its
// rectangle, shifts them up by a scroll position from 0 (top) to 1 (bottom)
// and draws a narrow scrollbar at its right edge that a pointer drags.
//
// The bar exists only while the children are taller than the panel: then it
// is drawn and takes presses, otherwise the offset is 0. One pointer drags
// it at a time, and only that pointer's release ends the drag.

#include "editor/Panel.h"

namespace Vantel
{
    class ScrollablePanel : public Panel
    {
    public:
        // Anchor 1 (centred), at the top, nothing captured.
        explicit ScrollablePanel(Widget* parent = nullptr);

        float GetScrollPosition() const { return position_; }
        void SetScrollPosition(float position);
        int GetCapturedPointer() const { return captured_; }

        // The height of the box holding every child's bounds (0 without children).
        float GetContentHeight() const;
        bool HasScrollbar() const;
        // Where the bar takes presses, on the screen: 25 wide from 15 inside
        // the right edge, a fifth of the height tall, over the top 80 %.
        Rect GetScrollbarRect() const;

        glm::vec2 GetScrollOffset() const override;
        void Draw(RenderContext& context, const glm::mat4& viewProj) override;
        // The bar's drag, before the routing to the children.
        void OnWindowEvent(WindowEvent& event) override;

    private:
        float position_ = 0.0f;
        int captured_ = -1;
        float lastY_ = 0.0f;
    };

    // What the scrollbar sets on its program.
    const std::vector<ShaderUse>& ScrollablePanelShaderUses();
}
