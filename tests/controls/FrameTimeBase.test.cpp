// The running frame routine keeps every duration when the application
// starts well after the program (its start time is not 0): a toggle's
// re-sends, the edit-mode curtain and a CONSTRUCT page switch measure their
// times on the one base that Update gets.

#include "tests/controls/HeadlessProjectSupport.h"

#include "messaging/Osc.h"
#include "widgets/RootWidget.h"

using namespace VantelTest;

namespace
{
    constexpr double FrameStep = 1.0 / 60.0;
    constexpr double Slack = 1e-4;

    class FrameTimeBase : public HeadlessProjectTest
    {
    protected:
        // Starts at 1 s of program time on the given project and passes the splash.
        void Open(const std::string& path)
        {
            StartUp();
            ASSERT_GE(app.startTime, 0.5);
            CommandLine({path});
            PassSplash();
        }

        void Tab()
        {
            GetHandler()->OnKeyDown(window.Get(), 9, 0);
            GetHandler()->OnKeyUp(window.Get(), 9, 0);
        }
    };
}

TEST_F(FrameTimeBase, AToggleResendsOneIntervalApart)
{
    const std::string path = SaveButtonProject("resend.plt", "/resend", [](Editable::Button& b) {
        b.SetProperty(Property::Toggle, Xli::Value(true), ChangeSource::User);
        b.SetProperty(Property::OscResendInterval, Xli::Value(0.5), ChangeSource::User);
        b.SetProperty(Property::OscLoopback, Xli::Value(true), ChangeSource::User);
    });
    Open(path);
    std::vector<double> sends;
    Osc::Get(0)->AddHandler("/resend", this, 24,
                            [&](Osc*, const Xli::String&, const Xli::Value&) { sends.push_back(now); });
    GetHandler()->OnTouchDown(window.Get(), 1, 0, 200, 160);
    NextFrame();
    GetHandler()->OnTouchUp(window.Get(), 1, 0, 200, 160);
    const double end = now + 2.2;
    while (now < end)
        NextFrame();
    Osc::Get(0)->RemoveHandler("/resend", this, 24);

    ASSERT_GE(sends.size(), 5u) << "the press and a re-send each half second";
    for (size_t i = 1; i < sends.size(); ++i)
    {
        const double gap = sends[i] - sends[i - 1];
        EXPECT_GE(gap, 0.5 - Slack) << i;
        EXPECT_LE(gap, 0.5 + FrameStep + Slack) << i;
    }
}

TEST_F(FrameTimeBase, TheCurtainStaysWithinItsRangeAndTakesHalfASecond)
{
    Open(SaveButtonProject("curtain.plt", "/curtain"));
    RootWidget::PlayDrag* curtain = RootWidget::GetCurrent()->GetPlayDrag();
    struct Case
    {
        PlayDragState moving, settled;
        float end;
    };
    for (const Case& c : {Case{PlayDragState::Entering, PlayDragState::Edit, 1.0f},
                          Case{PlayDragState::Leaving, PlayDragState::Play, 0.0f}})
    {
        Tab();
        NextFrame();
        const double began = now;
        ASSERT_EQ(curtain->GetState(), c.moving);
        while (now - began < 0.5 + FrameStep + Slack)
        {
            NextFrame();
            const float v = curtain->GetV();
            EXPECT_GE(v, 0.0f) << now - began;
            EXPECT_LE(v, 1.0f) << now - began;
            if (now - began < 0.5 - Slack)
            {
                EXPECT_EQ(curtain->GetState(), c.moving) << now - began;
                EXPECT_NE(v, c.end) << "still moving at " << now - began;
            }
        }
        EXPECT_EQ(curtain->GetState(), c.settled);
        EXPECT_EQ(curtain->GetV(), c.end);
    }
}

TEST_F(FrameTimeBase, AConstructSwitchEndsWhenItsRobotsDo)
{
    const std::string path = SaveButtonProject("switch.plt", "/switch", [this](Editable::Button&) {
        PlaceButton(*Manager()->GetPage(1), Rect(400, 100, 600, 220));
    });
    DrawOnNullDevice(); // a transition finishes at the end of a draw
    StartUp();
    UserConfig::Instance()->transition = TypeId::Construct;
    UserConfig::Instance()->transition_speed = 0.5f;
    CommandLine({path});
    PassSplash();
    WorkSpace* first = Manager()->GetPage(0);
    WorkSpace* second = Manager()->GetPage(1);
    auto select = [](int page) { Osc::Get(0)->Dispatch("/Workspace/Select", Xli::Value(page)); };

    select(2);
    const double began = now;
    ASSERT_EQ(Manager()->GetCurrentIndex(), 1);
    // Robots of 2.1 - 2 x 0.5 = 1.1 s: the old page goes at 1.1 s, the new
    // page's robots (half a duration later) end the switch at 1.65 s; until
    // then a further switch is refused.
    double hidden = -1.0, arrived = -1.0;
    bool refused = false;
    while (now - began < 2.0 && arrived < 0)
    {
        NextFrame();
        if (hidden < 0 && !first->IsVisible())
            hidden = now - began;
        if (!second->IsTransitionRunning())
            arrived = now - began;
        else if (!refused && now - began > 1.5)
        {
            select(3);
            refused = Manager()->GetCurrentIndex() == 1;
        }
    }
    EXPECT_GE(hidden, 1.1 - Slack);
    EXPECT_LE(hidden, 1.1 + FrameStep + Slack);
    EXPECT_TRUE(refused) << "a switch while the page still arrives";
    EXPECT_GE(arrived, 1.65 - Slack);
    EXPECT_LE(arrived, 1.65 + FrameStep + Slack);
    EXPECT_TRUE(second->IsVisible());
    select(3);
    EXPECT_EQ(Manager()->GetCurrentIndex(), 2) << "the next switch is taken once the page has arrived";
}
