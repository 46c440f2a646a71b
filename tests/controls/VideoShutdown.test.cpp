// The application's shutdown with video views on the page: every receive
// thread is stopped and joined, and no source is left behind.

#include "tests/controls/HeadlessProjectSupport.h"

#include "controls/NDI.h"
#include "tests/video/FakeVideoSupport.h"

using namespace VantelTest;

TEST_F(HeadlessProjectTest, ShutdownJoinsEveryVideoThread)
{
    test::ScopedFakeVideo fake;
    fake.state->SetConnections("STUDIO (CAM 1)", 1);
    StartUp();
    ASSERT_TRUE(NewProject());
    WorkSpace* page = Manager()->GetPage(0);
    for (int bandwidth : {1, 1, 0})
    {
        auto view = New<Editable::NDI>();
        view->SetBounds(Rect(100, 100, 420, 280));
        view->SetParent(page);
        page->AddChild(view);
        view->SetProperty(Property::Bandwidth, Xli::Value(int32_t(bandwidth)));
        view->SetProperty(Property::SourceComputer, Xli::Value("STUDIO"));
        view->SetProperty(Property::SourceName, Xli::Value("CAM 1"));
    }
    EXPECT_EQ(Editable::CountNDISources(), 2u);
    ASSERT_TRUE(fake.state->WaitUntil([](auto& s) { return s.created == 2; }));

    started = false;
    App::Shutdown(app);
    EXPECT_EQ(fake.state->Read([](auto& s) { return s.alive; }), 0) << "a receive thread is still running";
    EXPECT_EQ(Editable::CountNDISources(), 0u);
}
