// The panels in the running application: the frame routine lays the panel
// manager out for the view in points, whatever the UI scale, and a press in
// points reaches the panel under it.

#include "editor/Keyboard.h"
#include "tests/editor/PanelSupport.h"
#include "tests/controls/HeadlessProjectSupport.h"

namespace
{
    using namespace EditorTest;

    class PanelFrame : public VantelTest::HeadlessProjectTest
    {
    protected:
        void SetUp() override
        {
            HeadlessProjectTest::SetUp();
            RegisterStubPanels({Slot::WidgetProperties, Slot::WorkSpaceSwitcher});
        }
        void TearDown() override
        {
            HeadlessProjectTest::TearDown();
            RegisterStubPanels({});
        }

        PanelManager& Panels() { return *GetEditorPanelManager(); }
    };
}

TEST_F(PanelFrame, TheFrameLaysThePanelsOutInPointsAndRoutesPressesToThem)
{
    StartUp();
    // Start-up installs the real panels; stubs of known sizes replace them.
    RegisterStubPanels({Slot::WidgetProperties, Slot::WorkSpaceSwitcher});
    CommandLine({});
    UserConfig::Instance()->SetProjectUiScale(200);
    PassSplash();
    ASSERT_NE(GetEditorPanelManager(), nullptr);
    EXPECT_FALSE(Panels().IsVisible());

    GetHandler()->OnKeyDown(window.Get(), 9, 0); // Tab: edit mode shows the panels
    GetHandler()->OnKeyUp(window.Get(), 9, 0);
    NextFrame();
    NextFrame();
    ASSERT_TRUE(Panels().IsVisible());
    // The view is 1920 x 1035 points; the workspace is laid out at half that.
    EXPECT_EQ(Project::GetCurrent()->GetRoot()->GetSize(), glm::vec2(960, 518)); // rounded
    EXPECT_EQ(Panels().GetBounds(), Rect(0, 0, 1920, 1035));
    EXPECT_EQ(Panels().GetPanel(Slot::WorkSpaceSwitcher)->GetPosition(), glm::vec2(660, 965));
    StubPanel& properties = Stub(Panels().GetPanel(Slot::WidgetProperties));
    EXPECT_EQ(properties.GetPosition(), glm::vec2(1510, 10));

    GetHandler()->OnMouseDown(window.Get(), 1700, 100, 1, 0);
    NextFrame();
    GetHandler()->OnMouseUp(window.Get(), 1700, 100, 1, 0);
    NextFrame();
    ASSERT_FALSE(properties.touches.empty());
    EXPECT_EQ(properties.touches.front(), glm::vec2(1700, 100));
    EXPECT_TRUE(scene.IsEditMode());
    EXPECT_TRUE(Panels().IsVisible()); // the press did not reach the empty surface

    // The keyboard, once shown, sits at the bottom centre of the view in
    // points, in the manager, and the dock layout leaves it there.
    Keyboard& keyboard = Keyboard::Get();
    keyboard.SetVisible(true);
    NextFrame();
    EXPECT_EQ(keyboard.GetParent(), &Panels());
    EXPECT_EQ(keyboard.GetPosition(), glm::vec2(1920 / 2 - 540, 1035 - 420));
    keyboard.HideAtOnce();
    NextFrame();
}
