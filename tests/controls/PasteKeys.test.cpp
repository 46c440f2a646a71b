// A paste from the keyboard needs the whole copy: one that lacks its copy
// GUID, its page's GUID or its process pastes nothing, while the copy the
// application made pastes 32 units off the original on its own page.

#include "tests/controls/HeadlessProjectSupport.h"

#include "kit/Json.h"
#include "shell/WinEventHandler.h"
#include "widgets/Pasteboard.h"

using namespace VantelTest;

TEST_F(HeadlessProjectTest, APasteLackingACopyKeyDoesNothing)
{
    const std::string path = SaveButtonProject("paste.plt", "/paste");
    StartUp();
    CommandLine({path});
    PassSplash();
    PressKey(9); // Tab: edit mode
    Tap(200, 160);
    WorkSpace& page = *Manager()->GetPage(0);
    ASSERT_EQ(page.GetSelection().size(), 1u);
    PressKey('C', Modifier::Command);
    const Xli::String copy = ReadWidgetsFromPasteboard();
    ASSERT_FALSE(copy.empty());

    for (const char* key : {"copyGUID", "workspaceGUID", "process"})
    {
        Xli::Value lacking = Xli::Json::Parse(copy);
        ASSERT_TRUE(lacking.ContainsKey(key));
        lacking.Remove(key);
        WriteWidgetsToPasteboard(Xli::Json::Write(lacking));
        PressKey('V', Modifier::Command);
        EXPECT_EQ(page.GetChildCount(), 1) << "without " << key;
        EXPECT_EQ(page.GetUndoHistory().GetUndoCount(), 0) << "without " << key;
    }

    WriteWidgetsToPasteboard(copy);
    PressKey('V', Modifier::Command);
    ASSERT_EQ(page.GetChildCount(), 2);
    const Rect first = page.GetChild(0)->GetBounds(), second = page.GetChild(1)->GetBounds();
    EXPECT_EQ(second.x0 - first.x0, 32.0f);
    EXPECT_EQ(second.y0 - first.y0, 32.0f);
}
