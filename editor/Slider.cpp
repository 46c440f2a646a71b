/*
 * Turns a pointer's x into a value and a value into a drawn fill. A press or drag goes through
 * FractionAt and ValueAt to SetValue; drawing goes the other way, through FillOf to DrawBar. The
 * helpers are shared with the integer sliders.
 */
#include "editor/Slider.h"

#include "core/TypeIds.h"
#include "editor/ControlPrograms.h"
#include "render/RenderContext.h"

#include <algorithm>
#include <cmath>

namespace Vantel
{
    float SliderBase::FractionAt(const Rect& screen, float x)
    {
        const float span = screen.Width() - 30.0f;
        // Written as a negated test so that a NaN width is caught as well as a bar too narrow to
        // have a live part. For a bar from 100 to 330 the span is 200, and x = 215 gives (215 -
        // 115) / 200 = 0.5.
        if (!(span > 0.0f))
            return 0.0f;
        const float t = (x - (screen.x0 + 15.0f)) / span;
        return std::isfinite(t) ? std::clamp(t, 0.0f, 1.0f) : 0.0f;
    }

    float SliderBase::FillOf(const Xli::Value& value, float min, float max)
    {
        if (!value.IsNumber())
            return 0.0f;
        const double fill = (value.ToDouble() - double(min)) / (double(max) - double(min));
        // An empty range divides by zero, and the result is turned into 0 here. The fill is not
        // clamped: 300 in a range of 0 to 150 gives 2.
        return std::isfinite(fill) ? float(fill) : 0.0f;
    }

    void SliderBase::DrawBar(const glm::mat4& viewProj, float fill)
    {
        ProgramInstance& program = ControlPrograms::Get().slider;
        RgbaColor base = ControlPaletteColor();
        base.a = GetEffectiveOpacity() * DifferAlpha();
        RenderContext& context = GetRenderContext();
        program.Bind(context);
        program.SetViewProj(context, viewProj);
        program.SetFloat(context, "fill", fill);
        program.SetVec4(context, "baseColor", base);
        program.SetRect(context, ToFloatRect(GetScreenRect()));
        context.DrawUnitQuad();
    }

    int Slider::GetTypeId() const { return TypeId::EditorSlider; }

    void Slider::SetRange(float min, float max)
    {
        // The stored value is left alone; the new range affects the next draw and the next touch.
        min_ = min;
        max_ = max;
    }

    float Slider::ValueAt(float x) const { return min_ + FractionAt(GetScreenRect(), x) * (max_ - min_); }

    void Slider::Draw(RenderContext&, const glm::mat4& viewProj)
    {
        if (IsVisible())
            DrawBar(viewProj, FillOf(GetValue(), min_, max_));
    }

    void Slider::OnTouchEvent(const WindowEvent& event)
    {
        // Holds a reference for the whole call, because listeners of SetValue may drop the panel
        // that owns this slider.
        Shared<Widget> self(this);
        Widget::OnTouchEvent(event);
        if (!IsVisible())
            return;
        const bool down = event.type == WindowEventType::PointerDown;
        // A move counts as a drag only with the focus, so a pointer passing over the bar changes
        // nothing.
        const bool drag = event.type == WindowEventType::PointerMove && HasFocus();
        if (down || drag)
            SetValue(Xli::Value(double(ValueAt(event.x))), true);
    }

    int PaddingSlider::GetTypeId() const { return TypeId::PaddingSlider; }
    int MarginSlider::GetTypeId() const { return TypeId::MarginSlider; }
    int FontSizeSlider::GetTypeId() const { return TypeId::FontSizeSlider; }
    int SizeSlider::GetTypeId() const { return TypeId::SizeSlider; }
    int StepsSlider::GetTypeId() const { return TypeId::StepsSlider; }
    int PianoSizeSlider::GetTypeId() const { return TypeId::PianoSizeSlider; }
}
