/*
 * Runs a float animation from Start to its end. Start stamps the frame time and joins the root
 * widget, and Update turns the elapsed time into a progress value t and writes the eased result
 * through the target pointer. Once t passes 1 it writes the end value, fires Completed and leaves
 * the root. The fades at the bottom are linear runs of this on a widget's opacity.
 */
#include "widgets/InterpolationRobot.h"

#include "core/FrameClock.h"
#include "widgets/RootWidget.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vantel
{
    InterpolationRobot::InterpolationRobot() : Widget(nullptr, 0.0f, 0.0f, 64.0f, 64.0f) {}

    void InterpolationRobot::Cancel()
    {
        paused_ = true;
        if (RootWidget* root = GetRootWidget())
            root->RemoveChild(Shared<Widget>(this));
    }

    InterpolationRobotT<float>::InterpolationRobotT(const Shared<SerializableObject>& owner, float* target,
                                                    Easing easing, float from, float to, double duration, double delay)
        : owner_(owner), target_(target), easing_(easing ? std::move(easing) : Easing(&Linear)), from_(from), to_(to),
          // A zero or negative duration ends at the first update.
          rate_(duration > 0.0 ? 1.0 / duration : std::numeric_limits<double>::infinity()),
          delay_(delay > 0.0 ? delay : 0.0)
    {}

    void InterpolationRobotT<float>::Start()
    {
        startTime_ = FrameClock::Now();
        started_ = true;
        if (RootWidget* root = GetRootWidget())
            root->AddChild(Shared<Widget>(this));
    }

    void InterpolationRobotT<float>::Update(double now)
    {
        if (paused_ || done_ || !started_)
            return;
        double elapsed = now - startTime_;
        // t counts in durations: with 2 seconds and a delay of 0.5, t is 0 after 1 second and
        // reaches 1 after 3. An infinite rate is handled apart, since infinity times an elapsed 0
        // would be NaN.
        double t = std::isinf(rate_) ? (elapsed >= 0.0 ? 2.0 : 0.0) : elapsed * rate_ - delay_;
        if (t <= 1.0)
        {
            if (target_)
                *target_ = easing_(from_, to_, static_cast<float>(std::max(t, 0.0)));
            return;
        }
        // The end value is written as given, so no rounding of the easing remains.
        if (target_)
            *target_ = to_;
        done_ = true;
        // Holds the robot alive through the handler and its own removal from the root.
        Shared<Widget> self(this);
        Completed.Invoke(owner_.Get());
        if (RootWidget* root = GetRootWidget())
            root->RemoveChild(self);
    }

    namespace
    {
        Shared<FloatRobot> Fade(Widget& widget, double seconds, float to)
        {
            auto robot = New<FloatRobot>(Shared<SerializableObject>(&widget), widget.GetOpacityTarget(),
                                         FloatRobot::Easing(&FloatRobot::Linear), widget.GetOpacity(), to, seconds, 0.0);
            robot->Start();
            return robot;
        }
    }

    Shared<FloatRobot> FadeOut(Widget& widget, double seconds) { return Fade(widget, seconds, 0.0f); }
    Shared<FloatRobot> FadeIn(Widget& widget, double seconds) { return Fade(widget, seconds, 1.0f); }
}
