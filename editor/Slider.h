#pragma once

// The editor's sliders: a horizontal bar dragged to set one number. The
// first and last 15 units of the bar are dead ends giving the range's ends;
// a bar 30 wide or less always gives the minimum. `Slider` sets a Double
// within its range (computed in float, then widened, so a repeated drag to
// the same place sets an equal value); `IntegerSlider` sets an Integer,
// truncating, so its maximum is reached only at the right end.

#include "editor/Controller.h"

namespace Vantel
{
    class SliderBase : public Controller
    {
    public:
        SliderBase() = default;

        // The fraction 0..1 of the bar at screen x.
        static float FractionAt(const Rect& screen, float x);
        // The value's place in the range, 0 when the value is not a finite number.
        static float FillOf(const Xli::Value& value, float min, float max);

    protected:
        // The bar at the fill fraction, tinted with palette colour 0.
        void DrawBar(const glm::mat4& viewProj, float fill);
    };

    class Slider : public SliderBase
    {
    public:
        // Range 0..1.
        Slider() = default;
        Slider(float min, float max) : min_(min), max_(max) {}

        int GetTypeId() const override;
        void SetRange(float min, float max);
        float GetMin() const { return min_; }
        float GetMax() const { return max_; }
        // min + t (max - min) at screen x, in float.
        float ValueAt(float x) const;

        void Draw(RenderContext& context, const glm::mat4& viewProj) override;
        void OnTouchEvent(const WindowEvent& event) override;

    private:
        float min_ = 0.0f;
        float max_ = 1.0f;
    };

    template <int Min, int Max>
    class IntegerSlider : public SliderBase
    {
    public:
        static constexpr int MinValue = Min;
        static constexpr int MaxValue = Max;

        int ValueAt(float x) const { return int(FractionAt(GetScreenRect(), x) * float(Max - Min)) + Min; }

        void Draw(RenderContext&, const glm::mat4& viewProj) override
        {
            if (IsVisible())
                DrawBar(viewProj, FillOf(GetValue(), float(Min), float(Max)));
        }
        void OnTouchDown(const WindowEvent& e, glm::vec2 position, double time, Xli::Value& state) override
        {
            SliderBase::OnTouchDown(e, position, time, state);
            OnDrag(e, position, time, state);
        }
        void OnDrag(const WindowEvent&, glm::vec2 position, double, Xli::Value&) override
        {
            SetValue(Xli::Value(int32_t(ValueAt(position.x))), true);
        }
    };

    class PaddingSlider : public Slider
    {
    public:
        PaddingSlider() : Slider(0.0f, 150.0f) {}
        int GetTypeId() const override;
    };

    class MarginSlider : public Slider
    {
    public:
        MarginSlider() : Slider(0.0f, 60.0f) {}
        int GetTypeId() const override;
    };

    class FontSizeSlider : public Slider
    {
    public:
        FontSizeSlider() : Slider(14.0f, 250.0f) {}
        int GetTypeId() const override;
    };

    class SizeSlider : public IntegerSlider<1, 32>
    {
    public:
        int GetTypeId() const override;
    };

    class StepsSlider : public IntegerSlider<1, 16>
    {
    public:
        int GetTypeId() const override;
    };

    class PianoSizeSlider : public IntegerSlider<1, 42>
    {
    public:
        int GetTypeId() const override;
    };
}
