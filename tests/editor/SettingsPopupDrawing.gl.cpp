// The settings pop-up drawn on the headless device: its three titled
// sections, the lit first tab of each tab bar, and the page's controls, all
// inside the pop-up's rectangle. The picture goes to the artifacts folder.

#include "tests/render/TextDrawingSupport.h"

#include "core/FrameClock.h"
#include "core/Palette.h"
#include "editor/ClassTable.h"
#include "editor/SettingsPopup.h"
#include "messaging/Midi.h"
#include "render/TextRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
    using namespace Vantel;

    void ShowWhole(Widget& w)
    {
        w.SetOpacity(1.0f);
        for (const Shared<Widget>& child : w.GetChildren())
            ShowWhole(*child);
    }

    class SettingsPopupDrawing : public GlTest::SuiteTextDrawing
    {
    protected:
        static constexpr int W = 1090, H = 415;

        void SetUp() override
        {
            FrameClock::Set(100.0);
            RegisterClasses(); // the transitions the list offers
            Midi::Install(midi::CreateBackend(midi::Api::None));
            OpenScreen(context, W, H);
        }

        // The brightest channel of the brightest pixel in the rectangle.
        static int Brightest(const gpu::Image& image, const Rect& r)
        {
            int best = 0;
            for (int y = int(r.y0); y < int(r.y1); ++y)
                for (int x = int(r.x0); x < int(r.x1); ++x)
                {
                    const uint8_t* p = image.pixel(x, y);
                    best = std::max({best, int(p[0]), int(p[1]), int(p[2])});
                }
            return best;
        }

        static int Lit(const gpu::Image& image, const Rect& r, int threshold)
        {
            int count = 0;
            for (int y = int(r.y0); y < int(r.y1); ++y)
                for (int x = int(r.x0); x < int(r.x1); ++x)
                    count += image.pixel(x, y)[0] > threshold ? 1 : 0;
            return count;
        }

        Palette palette;
        RenderContext& context = GetRenderContext();
    };
}

TEST_F(SettingsPopupDrawing, ThreeTitledSectionsWithTheirFirstTabsLit)
{
    SettingsPopup popup;
    popup.Widget::SetVisible(true); // shown without a panel manager
    popup.SetPosition({20, 20});
    ShowWhole(popup);
    gpu::Image image = DrawFrame(
        context, [&] { popup.Draw(context, viewProj); }, "editor_settings_popup.png");

    // Each section's title line holds text.
    for (const Widget* section :
         {static_cast<Widget*>(popup.GetGeneralSettings().Get()), static_cast<Widget*>(popup.GetOscTabs().Get()),
          static_cast<Widget*>(popup.GetMidiTabs().Get())})
    {
        const Rect s = section->GetScreenRect();
        EXPECT_GT(Lit(image, Rect(s.x0, s.y0 + 5, s.x1, s.y0 + 30), 200), 50) << s.x0;
    }
    // The lit tab is brighter than the others of its bar.
    for (const Tabs* tabs : {popup.GetOscTabs().Get(), popup.GetMidiTabs().Get()})
    {
        const auto& buttons = tabs->GetBar()->GetButtons();
        const Rect lit = buttons[0]->GetScreenRect();
        const Rect other = buttons[1]->GetScreenRect();
        auto inner = [](Rect r) { return Rect(r.x0 + 3, r.y0 + 3, r.x0 + 10, r.y1 - 3); };
        EXPECT_GT(Brightest(image, inner(lit)), Brightest(image, inner(other)) + 40);
    }
    // The general settings' check boxes and page A's fields are drawn.
    EXPECT_GT(Brightest(image, popup.GetGeneralSettings()->GetGlow()->GetScreenRect()), 100);
    const RadioList& transitions = *popup.GetGeneralSettings()->GetTransitionList();
    ASSERT_EQ(transitions.GetOptionCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_GT(Lit(image, transitions.GetLabel(i)->GetScreenRect(), 200), 20) << i;
    EXPECT_GT(Lit(image, popup.GetConnections()[0]->GetHost()->GetScreenRect(), 100), 20) << "127.0.0.1";
    // Nothing outside the pop-up.
    EXPECT_EQ(Brightest(image, Rect(0, 0, W, 19)), 0);
    EXPECT_EQ(Brightest(image, Rect(0, 396, W, H)), 0);
    EXPECT_EQ(Brightest(image, Rect(1071, 0, W, H)), 0);
}
