/*
 * The children's offset and the bar's place are both worked out from the scroll position and the
 * current sizes on each call, so neither is stored. A press on the bar captures the pointer, its
 * moves change the position and its release frees the bar. When the content shrinks to fit, the
 * offset becomes 0 but the position is kept, and applies again once the content outgrows the
 * panel.
 */
#include "editor/ScrollablePanel.h"

#include "editor/ControlPrograms.h"
#include "render/RenderContext.h"

#include <algorithm>

namespace Vantel
{
    namespace
    {
        // Shared by every scrollable panel; made on the first draw.
        ProgramInstance& ScrollbarProgram()
        {
            static ProgramInstance program("Scrollbar", BlendMode::Alpha(), Resource<GLProgram>("button"));
            return program;
        }

        constexpr float BarInset = 15.0f;
        constexpr float BarOutset = 10.0f;
        // Travel and length add up to 1, so at position 1 the bar ends at the panel's bottom edge.
        // At position 0.5 in a panel 200 high, it runs from 80 to 120 below the top.
        constexpr float BarTravel = 0.8f;
        constexpr float BarLength = 0.2f;
        constexpr float DrawnShare = 0.3f;
    }

    ScrollablePanel::ScrollablePanel(Widget* parent) : Panel(parent, Centred) {}

    void ScrollablePanel::SetScrollPosition(float position) { position_ = std::clamp(position, 0.0f, 1.0f); }

    float ScrollablePanel::GetContentHeight() const { return GetChildrenBounds(GetChildren()).Height(); }

    bool ScrollablePanel::HasScrollbar() const { return GetContentHeight() > GetBounds().Height(); }

    Rect ScrollablePanel::GetScrollbarRect() const
    {
        const Rect r = GetScreenRect();
        const float H = r.Height();
        const float top = r.y0 + BarTravel * H * position_;
        return Rect(r.x1 - BarInset, top, r.x1 + BarOutset, top + BarLength * H);
    }

    glm::vec2 ScrollablePanel::GetScrollOffset() const
    {
        const float excess = GetContentHeight() - GetBounds().Height();
        if (excess <= 0.0f)
            return {0.0f, 0.0f};
        // Content 500 high in a panel of 200 has an excess of 300, so position 0.5 shifts it up by
        // 150.
        return {0.0f, -position_ * excess};
    }

    void ScrollablePanel::Draw(RenderContext& context, const glm::mat4& viewProj)
    {
        if (!IsVisible())
            return;
        const Rect screen = GetScreenRect();
        {
            // The clip ends with this block, before the bar is drawn.
            ClipScope clip(context, FloatRect{screen.x0, screen.y0, screen.x1, screen.y1}.Truncated());
            Panel::Draw(context, viewProj);
        }
        if (GetContentHeight() <= screen.Height())
            return;
        const Rect bar = GetScrollbarRect();
        // The bar is drawn narrower than the area that takes presses: 7.5 of its 25, from 11.25 to
        // 3.75 inside the right edge.
        const float w = DrawnShare * bar.Width();
        BoxLook look{1.0f, RgbaColor(1.0f, 1.0f, 1.0f, GetEffectiveOpacity()), {0.0f, 1.0f}, 1.0f};
        DrawBox(ScrollbarProgram(), viewProj, FloatRect{bar.x0 + w / 2.0f, bar.y0, bar.x0 + w / 2.0f + w, bar.y1}, look);
    }

    void ScrollablePanel::OnWindowEvent(WindowEvent& event)
    {
        Shared<Widget> self(this);
        const glm::vec2 p(event.x, event.y);
        switch (event.type)
        {
        case WindowEventType::PointerDown:
            if (captured_ < 0 && HasScrollbar() && GetScrollbarRect().Contains(p))
            {
                captured_ = event.pointer;
                lastY_ = p.y;
                Focus();
            }
            break;
        case WindowEventType::PointerMove:
            if (event.pointer == captured_)
            {
                const float previous = lastY_;
                // Updated even while the position is held at an end, so the bar follows as soon as
                // the pointer turns back.
                lastY_ = p.y;
                const float h = GetBounds().Height();
                // A move of 50 in a panel 200 high adds 0.25; a panel without height would divide
                // by zero.
                if (h > 0.0f)
                    SetScrollPosition(position_ + (p.y - previous) / h);
            }
            break;
        case WindowEventType::PointerUp:
            if (event.pointer == captured_)
                captured_ = -1;
            break;
        default: break;
        }
        // Events the bar has used are passed on as well.
        Panel::OnWindowEvent(event);
    }

    const std::vector<ShaderUse>& ScrollablePanelShaderUses()
    {
        using T = gpu::DataType;
        static const std::vector<ShaderUse> uses = {
            {"Scrollbar", "button.vert", "button.frag", ButtonProgramUniforms(), {}, {{"Position", T::Float2}}},
        };
        return uses;
    }
}
