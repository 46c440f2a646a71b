#pragma once

// The two-axis controller: a touch sets X and Y in 0..1 (13 units of dead
// margin along every edge), and a third channel says whether it is touched.
// Each channel has its own OSC address and range; X and Y also MIDI bindings
// with their own MIDI ranges.

#include "core/Resource.h"
#include "render/GLTexture.h"
#include "widgets/EditableWidget.h"

namespace Vantel::Editable
{
    class Pad : public EditableWidget
    {
    public:
        static constexpr PropertyId X = Property::Value;
        static constexpr PropertyId Y = Property::Value | 1;
        static constexpr PropertyId Touched = Property::Value | 2;

        Pad();

        int GetTypeId() const override;
        Xli::String GetTypeName() const override { return "PAD"; }
        // From OSC every property is clamped into [0, 1].
        void SetProperty(PropertyId id, const Xli::Value& value, ChangeSource source = ChangeSource::Local) override;
        void Draw(RenderContext& context, const glm::mat4& viewProj) override;
        bool CanSendString(PropertyId id) const override;
        bool IsToggleProperty(PropertyId id) const override;
        bool SendsEmptyOnValue(PropertyId id) const override;
        uint8_t ToMidiValue(PropertyId bindingProperty, float value) override;
        void OnPlayDrag(const WindowEvent& e, glm::vec2 position, double time, Xli::Value& state) override;
        void OnPlayTouchDown(const WindowEvent& e, glm::vec2 position, double time, Xli::Value& state) override;
        void OnPlayTouchUp(const WindowEvent& e, glm::vec2 position, double time, Xli::Value& state) override;
        Shared<Settings> ExposeSettings() override;

        bool IsTouching() const { return touching_; }
        // The brightness of the touch light at the frame time (10 t rising, 1 - 5 t falling).
        float GetTouchBrightness() const;

    protected:
        // The pad's own rows, from "OSC SOCKET" on.
        void ExposePadRows(Settings& settings);

    private:
        bool IsReadOnly() const;
        void MapPoint(glm::vec2 p);

        Resource<GLTexture> probe_;
        bool touching_ = false;
        double lastTouchChange_;
    };
}
