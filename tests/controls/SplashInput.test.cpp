// Pointer events made while the splash shows are dropped: a click on the
// splash never reaches the first page, where it would press a button the user
// never saw; once the splash is over, the same click presses it.

#include "tests/controls/HeadlessProjectSupport.h"

#include "messaging/Osc.h"

using namespace VantelTest;

TEST_F(HeadlessProjectTest, ClicksOnTheSplashAreDropped)
{
    const std::string path = SaveButtonProject("splash.plt", "/splash", [](Editable::Button& b) {
        b.SetProperty(Property::Toggle, Xli::Value(true), ChangeSource::User);
        b.SetProperty(Property::OscLoopback, Xli::Value(true), ChangeSource::User);
    });
    StartUp();
    CommandLine({path});
    Editable::Button* button = FirstButton();
    ASSERT_NE(button, nullptr);
    int sends = 0;
    Osc::Get(0)->AddHandler("/splash", this, 1, [&](Osc*, const Xli::String&, const Xli::Value&) { ++sends; });

    // A click in the middle of the splash, and one made just before its last frame.
    FrameAt(now + 0.1);
    Tap(200, 160);
    FrameAt(now + 2.0);
    GetHandler()->OnTouchDown(window.Get(), 1, 0, 200, 160);
    GetHandler()->OnTouchMove(window.Get(), 1, 0, 210, 165);
    GetHandler()->OnTouchUp(window.Get(), 1, 0, 210, 165);
    FrameAt(now + SplashDuration - 2.0 - 0.05);
    FrameAt(now + 0.2); // the first page
    NextFrame();
    EXPECT_EQ(button->GetProperty(Property::Value).ToDouble(), 0.0);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(sends, 0);

    Tap(200, 160);
    EXPECT_EQ(button->GetProperty(Property::Value).ToDouble(), 1.0) << "a click after the splash";
    EXPECT_EQ(sends, 1);
    Osc::Get(0)->RemoveHandler("/splash", this, 1);
}
