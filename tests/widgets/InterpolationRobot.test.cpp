/*
 * Tests FloatRobot and the fade helpers, which change a float over time while they sit in the root
 * as child widgets. Time moves only when a test sets FrameClock, mostly through Frame, which then
 * flushes removed children and updates the root. A running robot writes its value on each update,
 * completes on the first one past its end, and leaves the root at the next flush.
 */
#include "tests/widgets/WidgetSupport.h"

#include "widgets/InterpolationRobot.h"

#include <gtest/gtest.h>

using namespace VantelTest;

namespace
{
    struct Target : SerializableObject
    {
        // Lies outside the 0 to 1 range of most robots here, so -1 shows that nothing has been
        // written.
        float value = -1.0f;
    };

    class RobotTest : public ::testing::Test, protected RootFixture
    {
    protected:
        // One frame at time t: flush, then update, as the frame routine does.
        void Frame(double t)
        {
            FrameClock::Set(t);
            // Flushing comes before updating, so a robot that finishes in this frame stays in the
            // root until the next one.
            root->FlushRemovedChildren();
            root->Update(FrameClock::Now());
        }
        bool InRoot(const Widget* w) { return root->HasChild(w); }
    };
}

TEST_F(RobotTest, LinearValuesAtChosenTimes)
{
    struct Case
    {
        double duration, delay;
        std::vector<std::pair<double, float>> samples; // frame time -> expected value
    };
    // The delay counts in durations, not seconds. In the second row 1.0 times 0.5 is a wait of 0.5
    // s, so time 0.75 gives (0.75 - 0.5) / 0.5 = 0.5. In the third, 0.5 times 2.0 waits 1 s, and
    // time 2.0 gives 0.5. While waiting, the robot already writes its start value.
    const Case cases[] = {
        {0.5, 0.0, {{0.0, 0.0f}, {0.25, 0.5f}, {0.5, 1.0f}, {0.6, 1.0f}}},
        {0.5, 1.0, {{0.25, 0.0f}, {0.5, 0.0f}, {0.75, 0.5f}, {1.1, 1.0f}}},
        {2.0, 0.5, {{0.5, 0.0f}, {1.0, 0.0f}, {2.0, 0.5f}}},
    };
    for (const Case& c : cases)
    {
        auto target = New<Target>();
        FrameClock::Set(0.0);
        auto robot = New<FloatRobot>(target, &target->value, FloatRobot::Easing(&FloatRobot::Linear), 0.0f, 1.0f,
                                     c.duration, c.delay);
        robot->Start();
        for (auto [t, expected] : c.samples)
        {
            Frame(t);
            EXPECT_FLOAT_EQ(target->value, expected) << "duration " << c.duration << " delay " << c.delay << " t " << t;
        }
        // The first frame ends a robot that is still running, the second flushes it out, before
        // the next row sets the clock back to 0.
        Frame(100.0);
        Frame(100.1);
    }
}

TEST_F(RobotTest, CompletesExactlyOnceAndLeavesTheRoot)
{
    auto target = New<Target>();
    auto robot = New<FloatRobot>(target, &target->value, nullptr, 0.0f, 1.0f, 0.5, 0.0);
    int completions = 0;
    SerializableObject* owner = nullptr;
    robot->Completed.Subscribe(FuncL<SerializableObject*>(this, 1, [&](EventSender, SerializableObject* o) {
        ++completions;
        owner = o;
    }));
    robot->Start();
    EXPECT_TRUE(InRoot(robot.Get()));
    // Progress is 0.5 / 0.5, exactly 1, and completion needs more than that; 0.52 gives 1.04.
    Frame(0.5);
    EXPECT_EQ(completions, 0) << "t == 1 is still running";
    Frame(0.52);
    EXPECT_EQ(target->value, 1.0f);
    EXPECT_TRUE(robot->IsDone());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(owner, target.Get());
    EXPECT_TRUE(InRoot(robot.Get())) << "removal waits for the flush";
    // A value the robot would not write, so any late write in the next two frames would show.
    target->value = 5.0f;
    Frame(0.6);
    Frame(0.7);
    EXPECT_FALSE(InRoot(robot.Get()));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(target->value, 5.0f) << "a finished robot writes nothing more";
}

TEST_F(RobotTest, OwnerStaysAliveWhileTheRobotExists)
{
    auto target = New<Target>();
    auto robot = New<FloatRobot>(target, &target->value, nullptr, 0.0f, 1.0f, 0.5, 0.0);
    // One reference is the test's own, the other the robot's.
    EXPECT_EQ(target->GetRefCount(), 2);
    robot.Reset();
    EXPECT_EQ(target->GetRefCount(), 1) << "a robot that is never started changes nothing and holds nothing after";
    EXPECT_EQ(target->value, -1.0f);
}

TEST_F(RobotTest, PausedRobotNeverCompletes)
{
    auto target = New<Target>();
    auto robot = New<FloatRobot>(target, &target->value, nullptr, 0.0f, 1.0f, 0.5, 0.0);
    int completions = 0;
    robot->Completed.Subscribe(
        FuncL<SerializableObject*>(this, 1, [&](EventSender, SerializableObject*) { ++completions; }));
    robot->Start();
    // Paused before its first update, so not even the start value is written, although 5.0 is ten
    // times the duration.
    robot->SetPaused(true);
    Frame(0.25);
    Frame(5.0);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(target->value, -1.0f);
}

TEST_F(RobotTest, FadesStartFromTheCurrentOpacity)
{
    auto w = New<Widget>();
    w->SetOpacity(0.3f);
    FrameClock::Set(1.0);
    // The fade starts at once, at clock time 1.0. Half of its second later, 0.3 has fallen to
    // 0.15.
    auto out = FadeOut(*w, 1.0);
    Frame(1.5);
    EXPECT_FLOAT_EQ(w->GetOpacity(), 0.15f);
    Frame(2.5);
    EXPECT_FLOAT_EQ(w->GetOpacity(), 0.0f);
    // Starts at 2.5 from the 0 the first fade left, so 2.75 is halfway through 0.5 s and gives
    // 0.5.
    auto in = FadeIn(*w, 0.5);
    Frame(2.75);
    EXPECT_FLOAT_EQ(w->GetOpacity(), 0.5f);
}

TEST_F(RobotTest, ZeroDurationEndsAtTheFirstUpdate)
{
    auto target = New<Target>();
    // With no duration the first update, at zero elapsed time, must write the end value and
    // finish, unlike the timed robot that still runs at exactly 1.
    auto robot = New<FloatRobot>(target, &target->value, nullptr, 0.0f, 3.0f, 0.0, 0.0);
    robot->Start();
    Frame(0.0);
    EXPECT_EQ(target->value, 3.0f);
    EXPECT_TRUE(robot->IsDone());
}

TEST_F(RobotTest, RobotsNeverTakeTouches)
{
    auto target = New<Target>();
    auto robot = New<FloatRobot>(target, &target->value, nullptr, 0.0f, 1.0f, 1.0, 0.0);
    robot->Start();
    EXPECT_FALSE(robot->HitTest({10, 10}));
    // A started robot is a child of the root, so the root's own search must pass over it too.
    EXPECT_EQ(root->FindChildAt({10, 10}), nullptr);
}
