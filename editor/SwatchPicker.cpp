/*
 * Draws the colour picker and its drop-down menu and turns touches into a palette index. The
 * picker owns the menu and places it; the menu points back with a plain pointer, which the
 * picker's destructor clears. A press on the picker toggles the menu, whose touches go through
 * IndexAt and Choose to the picker's SetValue. Both read the global palette afresh when they draw,
 * so a changed colour or length shows at the next frame.
 */
#include "editor/SwatchPicker.h"

#include "core/Palette.h"
#include "core/TypeIds.h"
#include "editor/ControlPrograms.h"
#include "editor/PaletteEditor.h"
#include "editor/PalettePrograms.h"
#include "render/TextRenderer.h"

#include <algorithm>
#include <cmath>

namespace Vantel
{
    namespace
    {
        constexpr int CentredFlags = 18;
        constexpr float Inset = 5.0f;

        RgbaColor PaletteColor(int index, float opacity)
        {
            // Without a global palette the fallback colour is used. The opacity multiplies the
            // colour's own alpha, so a translucent entry stays translucent.
            const Palette* palette = Palette::GetGlobal();
            const Palette::Color c = palette ? palette->GetColor(index) : Palette::FallbackColor;
            return RgbaColor(c.r, c.g, c.b, c.a * opacity);
        }

        // The faint frame the picker and its menu are drawn in.
        void DrawFrame(const glm::mat4& viewProj, const Rect& r, float opacity)
        {
            DrawBox(PalettePrograms::Get().swatchButton, viewProj, ToFloatRect(r),
                    BoxLook{0.0f, RgbaColor(1.0f, 1.0f, 1.0f, 0.2f * opacity)});
        }

        // A colour square: the body at full brightness shows the colour itself.
        void DrawSwatch(const glm::mat4& viewProj, const FloatRect& r, const RgbaColor& color)
        {
            DrawBox(PalettePrograms::Get().swatchButton, viewProj, r, BoxLook{1.0f, color});
        }
    }

    int CurrentPaletteCount()
    {
        const Palette* palette = Palette::GetGlobal();
        return palette ? palette->Count() : 0;
    }

    // ---- The picker ----

    SwatchPicker::SwatchPicker()
    {
        // The base version is named because this class's SetBounds goes on to PlaceMenu, which
        // uses menu_, and that is not created until the end of this constructor.
        Widget::SetBounds(Rect(0.0f, 0.0f, DefaultSize, DefaultSize));
        StoreValue(Xli::Value(int32_t(0)));
        menu_ = New<SwatchMenu>(this);
    }

    SwatchPicker::~SwatchPicker()
    {
        // The manager may hold the menu past this picker's end.
        menu_->HideAtOnce();
        // After this, the menu's owner checks stop it from reaching the destroyed picker, however
        // long another holder keeps it.
        menu_->Orphan();
    }

    int SwatchPicker::GetTypeId() const { return TypeId::SwatchPicker; }

    void SwatchPicker::SetBounds(const Rect& bounds)
    {
        Controller::SetBounds(bounds);
        PlaceMenu();
    }

    void SwatchPicker::PlaceMenu()
    {
        const Rect r = GetScreenRect();
        const float w = r.Width();
        // Each colour gets a square of the picker's width less both insets, plus one inset above
        // and below the column. A picker 60 wide with 4 colours gives 4 x 50 + 10 = 210.
        menu_->SetBounds(Rect(r.x0, r.y1, r.x0 + w, r.y1 + float(CurrentPaletteCount()) * (w - 10.0f) + 10.0f));
    }

    void SwatchPicker::Draw(RenderContext&, const glm::mat4& viewProj)
    {
        if (!IsVisible())
            return;
        const float o = GetEffectiveOpacity();
        const Rect r = GetScreenRect();
        DrawFrame(viewProj, r, o);
        // When the selected values disagree, a faint white stands in for the colour, so the first
        // widget's colour is not taken for the shared one. A value that is not a number is drawn
        // as index 0.
        const RgbaColor color = GetValuesDiffer() ? RgbaColor(1.0f, 1.0f, 1.0f, 0.2f * o)
                                                  : PaletteColor(GetValue().IsNumber() ? GetValue().ToInt() : 0, o);
        // The side comes from the width alone, so the swatch stays square even if the picker is
        // not.
        const float side = r.Width() - 2.0f * Inset;
        DrawSwatch(viewProj, FloatRect{r.x0 + Inset, r.y0 + Inset, r.x0 + Inset + side, r.y0 + Inset + side}, color);
        const IntRect text{int(std::lround(r.x0)), int(std::lround(r.y0)), int(std::lround(r.x1)),
                           int(std::lround(r.y1))};
        TextRenderer::Instance().DrawTextSized(viewProj, text, RgbaColor(1.0f, 1.0f, 1.0f, o), caption_, CentredFlags,
                                               CaptionSize, glm::vec2(0.0f));
    }

    void SwatchPicker::OnTouchEvent(const WindowEvent& event)
    {
        if (event.type == WindowEventType::PointerDown)
        {
            Shared<Widget> self(this);
            if (PaletteEditor* editor = PaletteEditor::GetCurrent())
                editor->SetVisible(false);
            // A menu that is still hiding counts as closed, so a press during that time opens it
            // again. The state is read before SetVisible changes it, and the menu is placed first
            // so that it appears under the picker's present position.
            const bool open = menu_->GetVisibleFlag() && !menu_->IsHiding();
            PlaceMenu();
            menu_->SetVisible(!open);
        }
        Controller::OnTouchEvent(event);
    }

    // ---- The menu ----

    SwatchPicker::SwatchMenu::SwatchMenu(SwatchPicker* owner) : owner_(owner) { SetAnchor(Unplaced); }

    int SwatchPicker::SwatchMenu::IndexAt(float y) const
    {
        const Rect r = GetScreenRect();
        const int n = CurrentPaletteCount();
        const float height = r.Height();
        // The full height, insets included, is split into equal shares. With 4 colours and a
        // height of 210, a point 100 below the top gives int(4 x 100 / 210) = 1.
        int i = height > 0.0f ? int(float(n) * (y - r.y0) / height) : 0;
        i = std::min(i, n - 1);
        // The lower bound comes last: an empty palette makes n - 1 equal to -1, and this brings
        // the result back to 0.
        return std::max(i, 0);
    }

    // The point is ignored so that presses elsewhere also reach OnTouchEvent, whose outside test
    // closes the menu.
    bool SwatchPicker::SwatchMenu::HitTest(glm::vec2) { return owner_ && IsVisible() && !IsHiding(); }

    void SwatchPicker::SwatchMenu::Draw(RenderContext&, const glm::mat4& viewProj)
    {
        if (!owner_ || !IsVisible())
            return;
        owner_->PlaceMenu(); // follows the picker, and the palette's length
        const float o = GetEffectiveOpacity();
        const Rect r = GetScreenRect();
        DrawFrame(viewProj, r, o);
        const float w = r.Width() - 2.0f * Inset;
        PalettePrograms& programs = PalettePrograms::Get();
        for (int i = 0; i < CurrentPaletteCount(); ++i)
        {
            const float y = r.y0 + Inset + float(i) * w;
            const FloatRect square{r.x0 + Inset, y, r.x0 + Inset + w, y + w};
            // The dark square goes under the swatch, so a translucent palette colour blends with
            // it and not directly with what lies behind the menu.
            DrawFilledRect(programs.swatchRect, viewProj, square, RgbaColor(0.0f, 0.0f, 0.0f, 0.8f * o));
            DrawSwatch(viewProj, square, PaletteColor(i, o));
        }
    }

    void SwatchPicker::SwatchMenu::OnTouchEvent(const WindowEvent& event)
    {
        if (!owner_ || !IsVisible())
            return;
        // Choosing can destroy the picker and with it a reference to this menu, which is still
        // needed for the base call at the end.
        Shared<Widget> self(this);
        const glm::vec2 p(event.x, event.y);
        switch (event.type)
        {
        case WindowEventType::PointerUp:
            // The base test is named because this class's own HitTest accepts any point while
            // shown, so every release would close the menu.
            if (Widget::HitTest(p))
                SetVisible(false);
            break;
        case WindowEventType::PointerDown:
            if (!GetScreenRect().Contains(p))
            {
                SetVisible(false);
                return;
            }
            Choose(p.y);
            break;
        // Moves are not tested against the rectangle: above the menu IndexAt clamps to the first
        // colour, below it to the last.
        case WindowEventType::PointerMove: Choose(p.y); break;
        default: return;
        }
        Widget::OnTouchEvent(event);
    }

    void SwatchPicker::SwatchMenu::Choose(float y)
    {
        // A listener may rebuild the panel that holds the picker.
        Shared<SwatchPicker> owner(owner_);
        // The local reference keeps the picker alive until SetValue has returned. If it was the
        // last one, the picker is destroyed as this method ends, and owner_ is null from then on.
        owner->SetValue(Xli::Value(int32_t(IndexAt(y))), true);
    }
}
