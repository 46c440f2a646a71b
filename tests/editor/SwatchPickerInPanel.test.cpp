// The swatch picker as the property panel builds it for a widget's COLOR
// row: its menu writes the widget's colour as one undo step, and an undo run
// while the menu is open (the panel rebuilds and drops the picker) leaves the
// menu hidden and inert, with nothing touching the old picker (run under
// ASan: scripts/build with -DVANTEL_ASAN=ON).

#include "tests/editor/PropertyPanelSupport.h"
#include "tests/editor/PanelSupport.h"

#include "controls/Slider.h"
#include "editor/SelectionSettingsController.h"
#include "editor/SwatchPicker.h"
#include "editor/WidgetProperties.h"
#include "render/RenderContext.h"
#include "widgets/WorkSpace.h"
#include "widgets/WorkSpaceManager.h"

#include <gtest/gtest.h>

namespace
{
    using namespace Vantel;

    class SwatchPickerInPanel : public EditorTest::PropertyPanelTest
    {
    protected:
        SwatchPicker* ColourPicker()
        {
            SelectionSettingsController* c = Panel().GetController();
            return c ? dynamic_cast<SwatchPicker*>(c->FindControl(Property::Color)) : nullptr;
        }
        void TapAt(glm::vec2 p)
        {
            Tap(p.x, p.y);
            Step();
            Frame(now + 1.0);
        }
        static glm::vec2 Centre(const Rect& r) { return {(r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2}; }
        // The middle of the menu's square for colour i.
        static glm::vec2 Square(const SwatchPicker& picker, int i)
        {
            const Rect m = picker.GetMenu()->GetScreenRect();
            const float w = m.Width() - 10;
            return {(m.x0 + m.x1) / 2, m.y0 + 5 + w * (float(i) + 0.5f)};
        }
    };
}

TEST_F(SwatchPickerInPanel, TheColourRowChoosesAsOneUndoStepAndAnUndoWithTheMenuOpenLeavesItInert)
{
    auto slider = New<Editable::Slider>();
    slider->SetParent(&Page());
    Page().AddChild(slider);
    Page().SelectOnly(slider);
    Frame(now + 1.0);
    SwatchPicker* picker = ColourPicker();
    ASSERT_NE(picker, nullptr) << "the COLOR row is a swatch picker";
    const int before = slider->GetProperty(Property::Color).ToInt();
    const int chosen = before == 3 ? 2 : 3;

    TapAt(Centre(picker->GetScreenRect()));
    ASSERT_TRUE(picker->GetMenu()->IsVisible());
    TapAt(Square(*picker, chosen));
    EXPECT_EQ(slider->GetProperty(Property::Color).ToInt(), chosen);
    EXPECT_EQ(Page().GetUndoHistory().GetUndoCount(), 1);

    // Open again, then undo while it is open.
    picker = ColourPicker();
    ASSERT_NE(picker, nullptr);
    TapAt(Centre(picker->GetScreenRect()));
    Shared<SwatchPicker::SwatchMenu> menu = picker->GetMenu();
    ASSERT_TRUE(menu->IsVisible());
    const glm::vec2 where = Square(*picker, 1);
    Page().Undo(); // what the undo key runs
    for (int i = 0; i < 10; ++i)
        Frame(now + 0.2); // the old controls fade out and are flushed
    EXPECT_EQ(slider->GetProperty(Property::Color).ToInt(), before);
    EXPECT_EQ(menu->GetOwner(), nullptr) << "the old picker is gone";
    EXPECT_FALSE(menu->GetVisibleFlag());
    EXPECT_FALSE(EditorProjectTest::Manager().HasChild(menu.Get()));
    // Presses where the menu was and a drawn frame reach nothing of it.
    TapAt(where);
    menu->Draw(GetRenderContext(), glm::mat4(1.0f));
    EXPECT_EQ(slider->GetProperty(Property::Color).ToInt(), before);
    ASSERT_NE(ColourPicker(), nullptr);
    EXPECT_EQ(ColourPicker()->GetValue().ToInt(), before) << "the rebuilt row shows the restored colour";
}
