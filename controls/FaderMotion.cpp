/*
 * Plain float arithmetic for a control's value, plus one piece with state: the glide, which holds
 * a target and the time of its last step. The owner sets the target, calls Advance with each frame
 * time and stores the value it returns; the current value is passed in, not kept here.
 */
#include "controls/FaderMotion.h"

#include <algorithm>
#include <cmath>

namespace Vantel::Editable
{
    namespace
    {
        float Sign(float v) { return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f); }
    }

    float QuantiseFaderValue(float v, int steps)
    {
        if (steps < 1)
            return v;
        float n = static_cast<float>(steps);
        // Rounds to the nearest step: 0.3 with 4 steps gives floor(1.7) / 4 = 0.25.
        return std::floor(v * n + 0.5f) / n;
    }

    std::string FaderValueText(float v)
    {
        // Kept in float on purpose: (int)(0.42f * 100.0f) is 42, while the
        // same product in double is 41.99... and truncates to 41.
        // Only 1..99 is ever converted: a value from a file may be NaN or
        // far beyond any int.
        float scaled = v * 100.0f;
        if (v == 1.0f || scaled >= 100.0f)
            return "1.0";
        // Written as a negation so that NaN, which fails every comparison, also ends here and not
        // in the cast.
        if (!(scaled >= 1.0f))
            return ".00";
        int k = static_cast<int>(scaled);
        std::string text = ".";
        text += static_cast<char>('0' + k / 10);
        text += static_cast<char>('0' + k % 10);
        return text;
    }

    float ClampFaderSpeed(float speed)
    {
        // std::clamp would return a NaN unchanged.
        if (std::isnan(speed))
            return 0.0f;
        return std::clamp(speed, 0.0f, 1.0f);
    }

    float FaderGlideRate(float speed) { return 1.0f / (5.1f - 5.0f * ClampFaderSpeed(speed)); }

    float TouchBrightness(double t, bool touching, float rise)
    {
        float ft = static_cast<float>(t);
        float b = touching ? rise * ft : 1.0f - 5.0f * ft;
        return std::clamp(b, 0.0f, 1.0f);
    }

    std::optional<float> FaderMotion::Advance(double now, float current, float speed, bool active)
    {
        double dt = std::max(0.0, now - lastUpdate_);
        // The clock moves on while inactive too, so a glide that starts later does not take the
        // idle time as one large step.
        lastUpdate_ = now;
        if (!active)
            return std::nullopt;
        float s = ClampFaderSpeed(speed);
        float next;
        if (s == 1.0f)
            next = target_;
        else
        {
            float d = target_ - current;
            // A NaN value would otherwise get rate 0 and stay NaN; this way it lands on the
            // target.
            if (std::fabs(d) < 0.01f || std::isnan(d))
                next = target_;
            else
            {
                float rate = Sign(d) / (5.1f - 5.0f * s);
                float moved = current + static_cast<float>(dt) * rate;
                // Keeps the step only while the target is still ahead. From 0.5 to 0.8 at speed 0,
                // 0.1 s gives about 0.52; 2 s would give 0.89, so 0.8 is returned.
                next = Sign(target_ - moved) == Sign(rate) ? moved : target_;
            }
        }
        if (next == current)
            return std::nullopt;
        return next;
    }
}
