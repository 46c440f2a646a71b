#pragma once

// A titled section with a bar of tab buttons and one page per tab, of which
// only the chosen one is visible. The title (optional) is a bold line centred
// across the top; the bar, 40 high, starts at the title's height (so it
// overlaps a title at y 5 by 5 units) and the pages fill the rest. Drawing is
// clipped to the section; the section itself reacts to no touch, its bar and
// pages take them through the ordinary routing.

#include "editor/Label.h"
#include "editor/Panel.h"
#include "editor/RadioButtons.h"

#include <vector>

namespace Vantel
{
    class Tabs : public Panel
    {
    public:
        static constexpr float BarHeight = 40.0f;
        static constexpr int BarCallbackTag = 1;

        // Anchor 1, an empty bar at (0, 0).
        explicit Tabs(Widget* parent = nullptr);
        ~Tabs() override;

        // Replaces the title; call before adding tabs, which read its height.
        void SetTitle(const Xli::String& text);
        // Adds a tab button named `name` and its page below the bar; only the
        // first page starts visible.
        void AddTab(const Xli::String& name, const Shared<Widget>& page);
        // Shows the page at the index and hides the others.
        void ShowPage(int index);

        const Shared<RadioButtons>& GetBar() const { return bar_; }
        const std::vector<Shared<Widget>>& GetPages() const { return pages_; }
        const Shared<Label>& GetTitle() const { return title_; }

        void Draw(RenderContext& context, const glm::mat4& viewProj) override;
        void OnTouchEvent(const WindowEvent&) override {}

    private:
        Shared<RadioButtons> bar_;
        std::vector<Shared<Widget>> pages_;
        Shared<Label> title_;
    };
}
