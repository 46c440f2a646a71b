// A project opened from its text keeps its pages sized to the root: the
// workspace manager follows the root it was loaded into, also for every
// later change of the window's size.

#include "tests/widgets/ProjectSupport.h"
#include "tests/widgets/WidgetSupport.h"

#include "widgets/RootWidget.h"

using namespace VantelTest;

TEST_F(ProjectTest, PagesOfALoadedProjectFollowLaterRootSizes)
{
    StartNewProject();
    const Xli::Value node = Project::GetCurrent()->Serialize();
    for (int load = 0; load < 2; ++load)
    {
        SCOPED_TRACE(load);
        ASSERT_TRUE(LoadProjectJson(node, ""));
        RootWidget* root = Project::GetCurrent()->GetRoot();
        for (glm::vec2 size : {glm::vec2(1200, 700), glm::vec2(640, 480)})
        {
            root->SetBounds(Rect(0, 0, size.x, size.y));
            EXPECT_EQ(Manager()->GetSize(), size);
            EXPECT_EQ(Manager()->GetPage(0)->GetSize(), size);
            EXPECT_EQ(Manager()->GetPage(31)->GetSize(), size);
            EXPECT_EQ(Manager()->GetOverlay()->GetSize(), size);
        }
    }
}
