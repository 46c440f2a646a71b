#pragma once

// The rotary fader: a ring sweeping 5 rad with the gap at the bottom, set by
// the angle of a touch on the ring, or by a sideways drag that begins on the
// centre. Looks: circular, circular two-way, hexagonal (five steps).

#include "controls/Fader.h"

namespace Vantel::Editable
{
    class Dial : public Fader
    {
    public:
        Dial();

        int GetTypeId() const override;
        Xli::String GetTypeName() const override { return "DIAL"; }
        void Draw(RenderContext& context, const glm::mat4& viewProj) override;
        bool PlayHitTest(glm::vec2 point) override;
        void OnPlayTouchDown(const WindowEvent& e, glm::vec2 position, double time, Xli::Value& state) override;
        void OnPlayTouchMove(const WindowEvent& e, glm::vec2 position, double time, Xli::Value& state) override;
        void OnPlayTouchUp(const WindowEvent& e, glm::vec2 position, double time, Xli::Value& state) override;
        Shared<Settings> ExposeSettings() override;

        float GetSweepAngle() const { return sweep_; }
        // Property::Circular reads as 1 (Bool true counts as 1).
        bool IsCircular() const;

    private:
        float sweep_;
    };
}
