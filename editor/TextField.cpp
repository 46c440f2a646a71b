/*
 * Shows a value as one line of text and edits it through the shared on-screen keyboard. A press
 * arms the field, moves track the far end of the selection, and the release calls StartEdit, which
 * hands the text to the keyboard and hooks the handlers. From then on FilterInput writes each
 * change back to the value, until EndEdit commits or AbandonEdit drops the edit. Draw reads the
 * same state: the touch points while armed, the keyboard's caret and anchor while editing.
 */
#include "editor/TextField.h"

#include "core/FrameClock.h"
#include "core/TypeIds.h"
#include "editor/ControlPrograms.h"
#include "editor/ControlText.h"
#include "editor/Keyboard.h"
#include "platform/os/Platform.h"
#include "render/TextRenderer.h"
#include "widgets/RootWidget.h"

#include <algorithm>

namespace Vantel
{
    TextField::TextField() : TextField(InputMode::Free) {}

    TextField::TextField(InputMode mode) : mode_(mode) { StoreValue(Xli::Value("unset")); }

    TextField::TextField(Widget* parent, float x, float y, float w, float h) : TextField(parent, "unset", x, y, w, h) {}

    TextField::TextField(Widget* parent, const Xli::String& text, float x, float y, float w, float h)
        : Controller(parent, {x, y}, {w, h})
    {
        StoreValue(Xli::Value(text));
    }

    TextField::~TextField() { AbandonEdit(); }

    int TextField::GetTypeId() const { return TypeId::TextField; }

    void TextField::AddCommitHandler(std::function<void()> handler)
    {
        // The counter gives each handler its own tag under the same owner, so several can be
        // registered side by side. An empty function is ignored and uses up no tag.
        if (handler)
            Commits.Add(this, commitHandlers_++, [handler](TextField*, const Xli::Value&) { handler(); });
    }

    Xli::String TextField::GetText() const
    {
        const Xli::Value& v = GetValue();
        return v.IsUndefined() ? Xli::String() : v.ToString();
    }

    int TextField::CaretFromX(int x) const
    {
        // The 5 matches the text inset in Draw. Scrolling is not handled here, so callers pass an
        // x with scroll_ already subtracted: with the field at 100 and scroll_ at -30, a touch at
        // 145 is stored as 175 and gives offset 70.
        const int offset = int(float(x) - GetScreenRect().x0) - 5;
        return BoldCharIndexAtX(GetText(), float(offset));
    }

    void TextField::OnTouchEvent(const WindowEvent& event)
    {
        if (!HasFocus() || !IsVisible() || !IsEnabled())
        {
            armed_ = false;
            return;
        }
        // Holds a reference for the rest of the call, in case something run from here releases the
        // field.
        Shared<Widget> self(this);
        const glm::vec2 p(event.x, event.y);
        if (event.type == WindowEventType::PointerDown && HitTest(p))
        {
            press_ = current_ = glm::vec2(p.x - scroll_, p.y);
            armed_ = true;
            return;
        }
        bool selectedAll = false;
        if (armed_ && event.type == WindowEventType::PointerUp)
        {
            selectedAll = StartEdit(p.x, p.y);
            armed_ = false;
        }
        else if (armed_ && event.type == WindowEventType::PointerMove)
            current_ = glm::vec2(p.x - scroll_, p.y);
        // The release that selected all is not recorded: a further click
        // selects all only within the interval after the release before it.
        if (event.type == WindowEventType::PointerUp && !selectedAll)
            lastRelease_ = FrameClock::Now();
    }

    bool TextField::StartEdit(float x, float y)
    {
        Keyboard& keyboard = Keyboard::Get();
        if (!editing_)
            scroll_ = 0.0f;
        current_ = glm::vec2(x - scroll_, y);
        keyboard.RestartBlink();
        const Xli::String text = GetText();
        const double now = FrameClock::Now();
        // Selecting all takes two things: the last recorded release lies within the interval, and
        // the pointer came up at the x where it went down, so a drag selects a range instead. With
        // an interval of 0.5 and a release recorded at 10.0, a click released at 10.3 selects all
        // and one at 10.6 places the caret.
        const bool selectAll = GetDoubleClickInterval() > now - lastRelease_ && press_.x == current_.x;
        if (selectAll)
            keyboard.SetText(text, 0, int(text.size()));
        else
            keyboard.SetText(text, CaretFromX(int(press_.x)), CaretFromX(int(current_.x)));

        RootWidget* root = GetRootWidget();
        // Has to come before the registrations below, because it takes off the keyboard's entries
        // as well as the old root's.
        if (focusRoot_ && focusRoot_ != root)
            RemoveEditHandlers();
        keyboard.TextChangedHandlers.Add(this, TextChangedTag,
                                         [this](Keyboard*, Xli::String& t, int& shift) { FilterInput(t, shift); });
        keyboard.DoneHandlers.Add(this, DoneTag, [this](Keyboard*) { EndEdit(); });
        if (root)
        {
            root->FocusChanged.Add(this, FocusTag, [this](RootWidget*) { OnFocusChanged(); });
            focusRoot_ = root;
        }
        editing_ = true;
        keyboard.SetVisible(true);
        return selectAll;
    }

    void TextField::FilterInput(Xli::String& text, int& shift)
    {
        Shared<Widget> self(this);
        // Changes text and shift in place. Both are the keyboard's references, so the keyboard and
        // the value end up with the same filtered text.
        Vantel::FilterInput(mode_, text, shift);
        SetValue(Xli::Value(text), true);
    }

    void TextField::EndEdit()
    {
        // A commit handler may release the field, for example by rebuilding the panel that holds
        // it.
        Shared<Widget> self(this);
        scroll_ = 0.0f;
        // The handlers and flags go before the commit list runs, so a handler that moves the focus
        // cannot end the same edit again, and one that starts a new edit does not have it cleared
        // afterwards.
        RemoveEditHandlers();
        editing_ = armed_ = false;
        const Xli::Value value = GetValue();
        Commits.Invoke(value);
    }

    void TextField::OnFocusChanged()
    {
        // The root's event does not say who gained or lost the focus, so the field checks its own
        // state; changes that leave it focused are ignored.
        if (!HasFocus())
            EndEdit();
    }

    void TextField::RemoveEditHandlers()
    {
        // Find can return null, so the removal also works when there is no keyboard, as may happen
        // during teardown.
        if (Keyboard* keyboard = Keyboard::Find())
        {
            keyboard->TextChangedHandlers.Remove(this, TextChangedTag);
            keyboard->DoneHandlers.Remove(this, DoneTag);
        }
        // A root that is no longer current is gone, or never invokes its
        // list again (focus changes go to the current root).
        if (focusRoot_ && focusRoot_ == RootWidget::GetCurrent())
            focusRoot_->FocusChanged.Remove(this, FocusTag);
        focusRoot_ = nullptr;
    }

    void TextField::AbandonEdit()
    {
        // The keyboard is shared: without this test, destroying an idle field would hide it while
        // another field is using it.
        if (!editing_)
            return;
        RemoveEditHandlers();
        editing_ = armed_ = false;
        scroll_ = 0.0f;
        if (Keyboard* keyboard = Keyboard::Find())
            keyboard->HideAtOnce();
    }

    void TextField::SetParent(Widget* parent)
    {
        Controller::SetParent(parent);
        // Works after the field has left the tree, because the handlers are removed through
        // focusRoot_ and not by asking for the current root widget.
        if (!parent)
            AbandonEdit();
    }

    Rect TextField::GetBoxRect() const
    {
        Rect box = GetScreenRect();
        box.y1 -= 2.0f;
        return box;
    }

    float TextField::TextAlpha() const { return GetEffectiveOpacity() * DifferAlpha(); }

    Rect TextField::DrawBox(ProgramInstance& program, const glm::mat4& viewProj) const
    {
        const Rect box = GetBoxRect();
        DrawFilledRect(program, viewProj, ToFloatRect(box), RgbaColor(1.0f, 1.0f, 1.0f, 0.1f * GetEffectiveOpacity()));
        return box;
    }

    // Moves the text just far enough to keep the caret in view; scroll_ is zero or negative. With
    // a width of 100 and the caret at 130, scroll_ becomes -30 and the caret sits at the right
    // edge. If the caret then goes back to 20, it would lie at -10, so scroll_ becomes -20 and
    // puts it at the left edge.
    void TextField::UpdateScroll(const Rect& textRect, const Xli::String& text)
    {
        const float width = textRect.Width();
        if (!(MeasureControlText(text, true) > width))
            return;
        // While armed the touch leads, since the keyboard gets the new selection at the release.
        const int index = armed_ ? CaretFromX(int(current_.x)) : Keyboard::Get().GetText().caret;
        if (index <= 0)
        {
            scroll_ = 0.0f;
            return;
        }
        const float p = BoldPrefixWidth(text, index);
        if (p + scroll_ >= width)
            scroll_ = std::min(0.0f, width - p);
        else if (p + scroll_ <= 0.0f)
            scroll_ = std::min(0.0f, -p);
    }

    // Draws the caret and the selection alike: with a equal to b the span is 2 wide. What
    // scrolling pushes past the left edge is taken off the width too: for prefixes 10 and 60 and a
    // scroll_ of -30, the bar starts at r.x0 and is 50 + 2 - 19 = 33 wide. The right side is cut
    // at r.x1.
    void TextField::DrawSpan(const glm::mat4& viewProj, const Rect& r, const Xli::String& text, int a, int b)
    {
        const float pa = BoldPrefixWidth(text, a), pb = BoldPrefixWidth(text, b);
        const float lo = std::min(pa, pb), hi = std::max(pa, pb);
        const float o = scroll_ + 1.0f;
        const float x = std::max(r.x0 + lo + o - 2.0f, r.x0);
        const float y = r.y0 + 4.0f;
        const float w = std::min(hi - lo + 2.0f + std::min(lo + o, 0.0f), r.x1 - x);
        const float h = r.Height() - 4.0f;
        DrawFilledRect(ControlPrograms::Get().cursor, viewProj, FloatRect{x, y, x + w, y + h},
                       RgbaColor(0.8f, 0.8f, 0.8f, 0.8f));
    }

    void TextField::Draw(RenderContext&, const glm::mat4& viewProj)
    {
        if (!IsVisible())
            return;
        const Rect box = DrawBox(ControlPrograms::Get().textField, viewProj);
        const Rect textRect(box.x0 + 5.0f, box.y0, box.x1 - 5.0f, box.y1);
        const Xli::String text = GetText();
        // Done before the drawing, so that the text and the span use the same scroll_.
        if (armed_ || editing_)
            UpdateScroll(textRect, text);
        const float alpha = TextAlpha();
        if (!text.empty())
            TextRenderer::Instance().DrawBoldText(viewProj, ToFloatRect(textRect).Truncated(),
                                                  RgbaColor(1.0f, 1.0f, 1.0f, alpha), text, 17, glm::vec2(scroll_, 0.0f));
        // After the text: the span inverts what was drawn under it.
        if (armed_)
            DrawSpan(viewProj, textRect, text, CaretFromX(int(press_.x)), CaretFromX(int(current_.x)));
        else if (editing_)
        {
            Keyboard& keyboard = Keyboard::Get();
            // Applies to a selection as well as to a bare caret: both are drawn just in the
            // visible phase. The span of a press in progress, above, does not blink.
            if (keyboard.IsCaretVisible())
                DrawSpan(viewProj, textRect, text, keyboard.GetText().anchor, keyboard.GetText().caret);
        }
    }
}
