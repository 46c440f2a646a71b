// Undo and redo, from the keyboard and from the Edit menu, wait while the
// active page's switch runs: a widget cut and then undone during the switch
// is neither lost nor restored twice, and comes back once the page arrived.

#include "tests/controls/HeadlessProjectSupport.h"

#include "messaging/Osc.h"
#include "shell/WinEventHandler.h"

using namespace VantelTest;

namespace
{
    class UndoDuringSwitch : public HeadlessProjectTest
    {
    protected:
        // Switches over OSC and runs frames until the page has arrived.
        void SwitchTo(int page)
        {
            Osc::Get(0)->Dispatch("/Workspace/Select", Xli::Value(page));
            ASSERT_EQ(Manager()->GetCurrentIndex(), page - 1);
            for (int i = 0; i < 240 && Manager()->GetPage(page - 1)->IsTransitionRunning(); ++i)
                NextFrame();
            ASSERT_FALSE(Manager()->GetPage(page - 1)->IsTransitionRunning());
        }

        size_t WidgetsOn(int page) { return Manager()->GetPage(page - 1)->GetChildren().size(); }
    };
}

TEST_F(UndoDuringSwitch, WaitsForThePageAndKeepsTheStep)
{
    const std::string path = SaveButtonProject("undo.plt", "/undo", [this](Editable::Button&) {
        WorkSpace& second = *Manager()->GetPage(1);
        PlaceButton(second, Rect(100, 400, 300, 520));
        PlaceButton(second, Rect(600, 400, 800, 520));
    });
    DrawOnNullDevice(); // a switch ends at the end of a draw
    StartUp();
    UserConfig::Instance()->transition = TypeId::Construct;
    UserConfig::Instance()->transition_speed = 0.5f;
    CommandLine({path});
    PassSplash();
    PressKey(9); // Tab: edit mode
    ASSERT_TRUE(scene.IsEditMode());

    SwitchTo(2);
    Tap(200, 460);
    ASSERT_EQ(Manager()->GetPage(1)->GetSelection().size(), 1u);
    PressKey('X', Modifier::Command);
    ASSERT_EQ(WidgetsOn(2), 1u);
    SwitchTo(1);

    struct Command
    {
        const char* name;
        std::function<void()> undo, redo;
    };
    const std::vector<Command> commands = {
        {"keyboard", [&] { PressKey('Z', Modifier::Command); }, [&] { PressKey('Y', Modifier::Command); }},
        // The menu commands run at once; the next frame flushes what they removed.
        {"Edit menu",
         [&] {
             GetHandler()->OnUndo();
             NextFrame();
         },
         [&] {
             GetHandler()->OnRedo();
             NextFrame();
         }},
    };
    for (const Command& c : commands)
    {
        // While page 2 arrives, undo is refused and the step kept.
        Osc::Get(0)->Dispatch("/Workspace/Select", Xli::Value(2));
        NextFrame();
        ASSERT_TRUE(Manager()->GetPage(1)->IsTransitionRunning());
        c.undo();
        EXPECT_EQ(WidgetsOn(2), 1u) << c.name;
        EXPECT_EQ(Manager()->GetPage(1)->GetUndoHistory().GetUndoCount(), 1) << c.name;
        for (int i = 0; i < 240 && Manager()->GetPage(1)->IsTransitionRunning(); ++i)
            NextFrame();

        // Once it has arrived, the same command brings the widget back, and
        // redo cuts it again.
        c.undo();
        EXPECT_EQ(WidgetsOn(2), 2u) << c.name;
        c.redo();
        EXPECT_EQ(WidgetsOn(2), 1u) << c.name;
        SwitchTo(1);
    }
}
