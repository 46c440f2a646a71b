#pragma once

// The value logic of the continuous controls, free of any widget: stepping
// of touch values, the glide toward a target that smoothing and return-to
// use, the short value text of "SHOW VALUE", and the touch brightness curve.
// The fader widgets hold one FaderMotion and feed it the frame time.

#include <optional>
#include <string>

namespace Vantel::Editable
{
    // floor(v * steps + 0.5) / steps. A step count below 1 means no stepping
    // (the value is returned unchanged), so a bad count from a file cannot
    // divide by zero or invert the value.
    float QuantiseFaderValue(float v, int steps);

    // "1.0" for 1 and above, ".NN" (the first two decimals, truncated) for
    // values from 0.01, ".00" below that and for negative values. Computed in
    // float, so 0.42 gives ".42".
    std::string FaderValueText(float v);

    // Speeds come from files and the pasteboard: brought into [0, 1]; a NaN reads as 0.
    float ClampFaderSpeed(float speed);

    // The glide rate in value units per second for a speed: 1 / (5.1 - 5 s).
    float FaderGlideRate(float speed);

    // Brightness of a touched control, t seconds after its touch began
    // (touching) or ended: clamp(rise * t) while touching, clamp(1 - 5 t) after.
    float TouchBrightness(double t, bool touching, float rise = 20.0f);

    class FaderMotion
    {
    public:
        explicit FaderMotion(double now = 0.0, float target = 0.5f) : lastUpdate_(now), target_(target) {}

        float GetTarget() const { return target_; }
        void SetTarget(float target) { target_ = target; }
        double GetLastUpdate() const { return lastUpdate_; }

        // Advances to the frame time `now`. When `active`, returns the next
        // value of a glide from `current` toward the target at `speed`
        // (snapping within 0.01 and on overshoot; speed 1 jumps), or nothing
        // when the value stays. A frame time earlier than the last one counts
        // as no time passed.
        std::optional<float> Advance(double now, float current, float speed, bool active);

    private:
        double lastUpdate_;
        float target_;
    };
}
