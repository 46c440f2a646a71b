#pragma once

// The palette editor: a pop-up column at the right edge of the window with
// one swatch per palette colour, numbered from 1, an add entry at the bottom
// and IMPORT and EXPORT buttons at the top. Dragging a swatch up or down
// reorders the palette, dragging it out of the column removes its colour and
// releasing it there deletes the swatch; every change rewrites the palette at
// once. A tap on a swatch gives its index to the selected widgets and opens
// the colour picker on it. The editor registers itself as the current one
// (the swatch picker closes it) and forgets that when it dies.
//
// Geometry, with (X, Y) the editor's top-left corner on the screen: slot i is
// the 64 x 64 square at (X + 5, Y + 69 + 64 i); the column spans Y + 64 to
// Y + height - 64; the add entry is the bottom 64 px. The swatches are
// children of the editor, placed on their slots by LayoutSwatches, which
// runs every time the dock layout moves the editor.

#include "core/Palette.h"
#include "editor/Button.h"
#include "editor/PopUp.h"

#include <vector>

namespace Vantel
{
    class PaletteEditor : public PopUp
    {
    public:
        class PaletteSwatch;
        class ColorPicker;

        static constexpr int Anchor = 9;
        static constexpr float Width = 74.0f;
        static constexpr float SwatchSize = 64.0f;
        static constexpr float SlotLeft = 5.0f;
        static constexpr float SlotTop = 69.0f;
        static constexpr float ColumnMargin = 64.0f;
        static constexpr float BuildExtra = 128.0f;
        static constexpr float ShownExtra = 138.0f;
        static constexpr float GlideStep = 4.0f;
        static constexpr float SnapDistance = 5.0f;

        // No parent, anchor 9, hidden, with a swatch per colour of the
        // current palette; the current palette editor from now on.
        PaletteEditor();
        ~PaletteEditor() override;

        // The editor that was built last and still lives, or null.
        static PaletteEditor* GetCurrent();

        // Re-creates the swatches from the palette: no swatch selected, the
        // picker hidden, size (74, n x 64 + 128), the swatches on their slots.
        void Rebuild();
        // Every swatch on the slot of its index at once (nothing while one is
        // dragged), brought to the front.
        void LayoutSwatches();
        // A new swatch at the end with the palette colour of that index (the
        // last colour past the end); with notify the palette is rewritten.
        void AddSwatch(bool notify);
        void RemoveSwatch(PaletteSwatch* swatch);
        void InsertAt(int index, PaletteSwatch* swatch);
        void RemoveAt(int index);
        // The palette := the colours of the ordered swatches; their indexes
        // renumbered; the project marked unsaved.
        void WritePalette();
        // A tap: the selected widgets take the swatch's index, the selection
        // Event fires, and the picker opens on the swatch (or, on the swatch
        // already selected, opens or closes as it was not at the press).
        void OnSwatchTapped(PaletteSwatch& swatch, bool pickerWasVisible);
        // Drops the selection and hides the picker.
        void Deselect();

        // The screen rectangle of slot i.
        Rect SlotRect(int index) const;

        const std::vector<Shared<PaletteSwatch>>& GetSwatches() const { return swatches_; }
        const std::vector<PaletteSwatch*>& GetOrderedSwatches() const { return ordered_; }
        PaletteSwatch* GetSelectedSwatch() const { return selected_; }
        ColorPicker& GetColorPicker() const { return *picker_; }
        Button& GetImportButton() const { return *import_; }
        Button& GetExportButton() const { return *export_; }
        Button& GetAddButton() const { return *add_; }

        void Update(double now) override;
        void Draw(RenderContext& context, const glm::mat4& viewProj) override;
        // The plain resize; the add button goes to the bottom.
        void SetSize(glm::vec2 size) override;
        // The plain widget touch handling: presses outside do not hide it.
        void OnTouchEvent(const WindowEvent& event) override;
        bool HidesOnFocusLoss() const override { return false; }

    private:
        void Build();
        void OnControlChanged(EventSender sender);
        void OnMoved(EventSender, const glm::vec2&);
        void Glide();

        std::vector<Shared<PaletteSwatch>> swatches_; // creation order: drawing order
        std::vector<PaletteSwatch*> ordered_;         // palette order; a swatch dragged out is not here
        PaletteSwatch* selected_ = nullptr;
        Shared<ColorPicker> picker_;
        Shared<Button> export_, import_, add_;
    };
}
