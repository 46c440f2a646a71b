#pragma once

// Animations: an InterpolationRobot moves one float of another object from a
// start value to an end value over time. While it runs it is a child of the
// root widget, whose per-frame Update drives it; once done it removes itself.

#include "widgets/Widget.h"

#include <functional>

namespace Vantel
{
    class InterpolationRobot : public Widget
    {
    public:
        InterpolationRobot();

        // Fired once, with the owner, when the animation reaches its end.
        Event<SerializableObject*> Completed;

        bool HitTest(glm::vec2) override { return false; }

        // While paused, Update does nothing.
        bool IsPaused() const { return paused_; }
        void SetPaused(bool paused) { paused_ = paused; }
        bool IsDone() const { return done_; }
        // Stops the animation for good: paused, and no longer a child of the
        // root widget, so its completion never fires.
        void Cancel();

        // Records the current frame time and joins the root widget's children.
        virtual void Start() = 0;

    protected:
        bool paused_ = false;
        bool done_ = false;
    };

    template <typename T>
    class InterpolationRobotT;

    template <>
    class InterpolationRobotT<float> final : public InterpolationRobot
    {
    public:
        using Easing = std::function<float(float from, float to, float t)>;

        static float Linear(float from, float to, float t) { return from + (to - from) * t; }

        // Animates *target (inside owner, which is kept alive meanwhile) from
        // `from` to `to` over `duration` seconds after `delay` durations.
        InterpolationRobotT(const Shared<SerializableObject>& owner, float* target, Easing easing, float from, float to,
                            double duration, double delay = 0.0);

        void Start() override;
        void Update(double now) override;

        float GetFrom() const { return from_; }
        float GetTo() const { return to_; }
        double GetStartTime() const { return startTime_; }

    private:
        Shared<SerializableObject> owner_;
        float* target_;
        Easing easing_;
        float from_;
        float to_;
        double rate_;
        double delay_;
        double startTime_ = 0.0;
        bool started_ = false;
    };

    using FloatRobot = InterpolationRobotT<float>;

    // Creates, starts and returns a linear animation of the widget's opacity
    // from its current value to 0 (FadeOut) or 1 (FadeIn).
    Shared<FloatRobot> FadeOut(Widget& widget, double seconds);
    Shared<FloatRobot> FadeIn(Widget& widget, double seconds);
}
