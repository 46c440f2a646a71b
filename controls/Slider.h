#pragma once

// The linear fader: a vertical (or quarter-turned horizontal) bar whose fill
// shows the value, dragged absolutely (jump to the touched point) or
// relatively (by the distance dragged).

#include "controls/Fader.h"

namespace Vantel::Editable
{
    class Slider : public Fader
    {
    public:
        Slider();

        int GetTypeId() const override;
        Xli::String GetTypeName() const override { return "SLIDER"; }
        void Draw(RenderContext& context, const glm::mat4& viewProj) override;
        void OnPlayTouchDown(const WindowEvent& e, glm::vec2 position, double time, Xli::Value& state) override;
        void OnPlayTouchMove(const WindowEvent& e, glm::vec2 position, double time, Xli::Value& state) override;
        void OnPlayTouchUp(const WindowEvent& e, glm::vec2 position, double time, Xli::Value& state) override;
        Shared<Settings> ExposeSettings() override;

        // False for the slider matrix, so that only its cells react.
        virtual bool AcceptsTouch() const { return true; }

        // The value at a point for the given screen rectangle; not clamped.
        float MapTouchToValue(glm::vec2 p, const Rect& r, bool horizontal) const;

    private:
        bool IgnoresTouch() const;
        void RelativeDrag(glm::vec2 position, const Xli::Value& state);
    };
}
