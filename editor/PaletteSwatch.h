#pragma once

// One colour of the palette editor's column: a 64 x 64 square that holds its
// palette index (-1 while it is dragged out of the column) and its colour. A
// tap hands it to the editor; a drag moves it up and down, reordering the
// palette as it passes the slots or removing its colour outside the column;
// a release outside deletes it, the others glide back to their slots.

#include "editor/PaletteEditor.h"

namespace Vantel
{
    class PaletteEditor::PaletteSwatch : public Widget
    {
    public:
        PaletteSwatch(PaletteEditor* owner, int index, const Palette::Color& color);

        PaletteEditor* GetOwner() const { return owner_; }
        void Orphan() { owner_ = nullptr; }
        int GetIndex() const { return index_; }
        void SetIndex(int index) { index_ = index; }
        const Palette::Color& GetColor() const { return color_; }
        void SetColor(const Palette::Color& color) { color_ = color; }
        bool IsDragging() const { return dragging_; }

        // Only while the editor is shown, and not once removed.
        bool HitTest(glm::vec2 point) override;
        void OnWindowEvent(WindowEvent& event) override;
        void OnTap(const WindowEvent& e, glm::vec2 position, double time, Xli::Value& state) override;
        void OnDrag(const WindowEvent& e, glm::vec2 position, double time, Xli::Value& state) override;
        void OnTouchUp(const WindowEvent& e, glm::vec2 position, double time, Xli::Value& state) override;

    private:
        PaletteEditor* owner_;
        bool dragging_ = false;
        // Whether the colour picker was shown when this swatch was pressed
        // (the press itself takes the focus, which hides the picker).
        bool pickerWasVisible_ = false;
        int index_;
        Palette::Color color_;
    };
}
