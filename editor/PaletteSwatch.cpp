/*
 * Turns pointer input on one swatch into changes of the editor's palette order. A press records
 * the picker's state, a tap passes it on, a drag moves the swatch and calls RemoveAt and InsertAt,
 * and a release deletes a swatch whose index is -1. The owner is a raw pointer that Orphan clears,
 * so the handlers test it first.
 */
#include "editor/PaletteSwatch.h"

#include "core/ValueVec2.h"
#include "editor/ColorPicker.h"

#include <algorithm>

namespace Vantel
{
    PaletteEditor::PaletteSwatch::PaletteSwatch(PaletteEditor* owner, int index, const Palette::Color& color)
        : Widget(owner, 0.0f, 0.0f, SwatchSize, SwatchSize), owner_(owner), index_(index), color_(color)
    {}

    bool PaletteEditor::PaletteSwatch::HitTest(glm::vec2 point)
    {
        // A swatch fading out after its removal is disabled and takes nothing.
        return owner_ && owner_->IsVisible() && IsEnabled() && Widget::HitTest(point);
    }

    void PaletteEditor::PaletteSwatch::OnWindowEvent(WindowEvent& event)
    {
        // The press moves the focus to this swatch, which hides the picker at
        // once: what a second tap toggles from is whether it was shown before.
        if (event.type == WindowEventType::PointerDown && owner_)
        {
            const ColorPicker& picker = owner_->GetColorPicker();
            // False when the picker is open on another swatch or already fading out.
            pickerWasVisible_ = owner_->GetSelectedSwatch() == this && picker.GetVisibleFlag() && !picker.IsHiding();
        }
        Widget::OnWindowEvent(event);
    }

    void PaletteEditor::PaletteSwatch::OnTap(const WindowEvent&, glm::vec2, double, Xli::Value&)
    {
        if (owner_)
            owner_->OnSwatchTapped(*this, pickerWasVisible_);
    }

    void PaletteEditor::PaletteSwatch::OnDrag(const WindowEvent&, glm::vec2 position, double, Xli::Value& state)
    {
        // Without the offset stored in the drag state the new top cannot be computed, so the move
        // is ignored.
        if (!owner_ || !state.IsObject() || !state.ContainsKey("touchToTopLeft"))
            return;
        Shared<Widget> self(this);
        const Rect S = GetScreenRect(); // where it was before this move
        const Rect E = owner_->GetScreenRect();
        // Only vertically: the new top follows the pointer.
        const float top = position.y + ValueVec2(state["touchToTopLeft"]).y;
        // Screen to editor coordinates: pointer at 300, offset -20 and editor top 100 give a local
        // y of 180.
        SetPosition({GetPosition().x, top - E.y0});
        dragging_ = true;

        const bool outside = S.x0 > E.x1 || S.x1 < E.x0 || S.y0 > E.y1 - ColumnMargin || S.y1 < E.y0 + ColumnMargin;
        if (outside)
        {
            // The -1 makes the removal happen once per exit and tells OnTouchUp to delete the
            // swatch.
            if (index_ != -1)
            {
                owner_->Deselect();
                owner_->RemoveAt(index_);
                index_ = -1;
            }
            return;
        }
        const int n = int(owner_->GetOrderedSwatches().size());
        const float span = std::max(1.0f, E.Height() - 2.0f * ColumnMargin);
        // Maps the top edge to a slot: with 4 swatches and a span of 256, a top 133 below the
        // column's start gives 4 * 133 / 256, so slot 2. A top slightly above the column gives a
        // negative value, which the clamp turns into 0.
        int k = int(float(n) * (S.y0 - (E.y0 + ColumnMargin)) / span);
        k = std::max(0, std::min(k, n - 1));
        if (k == index_)
            return;
        if (index_ != -1)
            owner_->RemoveAt(index_);
        owner_->InsertAt(k, this);
    }

    void PaletteEditor::PaletteSwatch::OnTouchUp(const WindowEvent& e, glm::vec2 position, double time, Xli::Value& state)
    {
        Shared<Widget> self(this);
        Widget::OnTouchUp(e, position, time, state);
        dragging_ = false;
        if (index_ == -1 && owner_)
            owner_->RemoveSwatch(this);
    }
}
