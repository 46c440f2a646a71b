/*
 * Stacks an optional title, a bar of radio buttons and a set of pages, and shows the page whose
 * index the bar reports. SetTitle comes first, since AddTab reads the title's height to place the
 * bar and the page. A page's index in pages_ has to match its button's place in the bar, which
 * holds because AddTab adds to both.
 */
#include "editor/Tabs.h"

#include "kit/Exception.h"
#include "render/RenderContext.h"

namespace Vantel
{
    namespace
    {
        constexpr int CentredFlags = 18;
    }

    Tabs::Tabs(Widget* parent) : Panel(parent, Centred)
    {
        bar_ = New<RadioButtons>(this, 0.0f, 0.0f);
        AddChild(bar_);
    }

    // The callback captures this and the bar is shared, so it could outlive the section and call
    // into a destroyed object.
    Tabs::~Tabs() { bar_->ValueCallbacks.Remove(this, BarCallbackTag); }

    void Tabs::SetTitle(const Xli::String& text)
    {
        if (title_)
        {
            Widget::RemoveChild(title_);
            title_ = nullptr;
        }
        auto title = New<Label>(this, text, CentredFlags, 0.0f, 5.0f);
        title->SetBold(true);
        Rect b = title->GetBounds();
        // Widened to the section's present width, so that the text is centred across it.
        b.x1 = b.x0 + GetBounds().Width();
        title->SetBounds(b);
        title_ = title;
        AddChild(title_);
    }

    void Tabs::AddTab(const Xli::String& name, const Shared<Widget>& page)
    {
        const float t = title_ ? title_->GetBounds().Height() : 0.0f;
        const glm::vec2 size = GetSize();
        bar_->SetBounds(Rect::FromPositionSize({0.0f, t}, {size.x, BarHeight}));
        bar_->Add(name);
        // One registration serves every tab: a second Add of the pair keeps the first.
        bar_->ValueCallbacks.Add(this, BarCallbackTag, [this](Controller*, const Xli::Value& value) {
            try
            {
                // If the conversion throws, the page shown before stays.
                ShowPage(value.ToInt());
            }
            catch (const Xli::Exception&)
            {}
        });
        // In a 300 x 200 section with a title 25 high, the bar spans y 25 to 65 and the page gets
        // the remaining 135.
        page->SetBounds(Rect::FromPositionSize({0.0f, t + BarHeight}, {size.x, size.y - t - BarHeight}));
        // Tested before the push below, so it is true for the first page alone.
        page->SetVisible(pages_.empty());
        pages_.push_back(page);
        page->SetParent(this);
        bar_->Layout();
        AddChild(page);
    }

    void Tabs::ShowPage(int index)
    {
        // An index outside the list hides all pages.
        for (int i = 0; i < int(pages_.size()); ++i)
            pages_[i]->SetVisible(i == index);
    }

    void Tabs::Draw(RenderContext& context, const glm::mat4& viewProj)
    {
        if (!IsVisible())
            return;
        const Rect screen = GetScreenRect();
        ClipScope clip(context, FloatRect{screen.x0, screen.y0, screen.x1, screen.y1}.Truncated());
        Panel::Draw(context, viewProj);
    }
}
