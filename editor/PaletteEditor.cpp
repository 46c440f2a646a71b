/*
 * Shows the global palette as a column of swatches and copies edits made there back into it.
 * swatches_ owns every swatch on the panel, while ordered_ holds plain pointers in palette order;
 * a swatch taken out by RemoveAt stays in the first and leaves the second. Adding, inserting,
 * removing and recolouring end in WritePalette, which replaces the palette's contents from
 * ordered_, while Rebuild goes the other way and makes the swatches from the palette. Update moves
 * swatches and panel height step by step towards the layout that ordered_ calls for.
 */
#include "editor/PaletteEditor.h"

#include "editor/ColorPicker.h"
#include "editor/ControlPrograms.h"
#include "editor/PalettePrograms.h"
#include "editor/PaletteSwatch.h"
#include "kit/Exception.h"
#include "platform/os/Platform.h"
#include "render/TextRenderer.h"
#include "widgets/WorkSpace.h"
#include "widgets/WorkSpaceManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

namespace Vantel
{
    namespace
    {
        constexpr int ListenerTag = 1;
        constexpr int CentredFlags = 18;
        constexpr int LeftFlags = 17;
        constexpr float ButtonFontSize = 14.0f;
        constexpr float NumberSize = 20.0f;

        // One shared slot, handed out by reference so that Build and the destructor can assign it.
        PaletteEditor*& CurrentEditor()
        {
            static PaletteEditor* current = nullptr;
            return current;
        }

        IntRect Truncated(const Rect& r) { return ToFloatRect(r).Truncated(); }
    }

    PaletteEditor::PaletteEditor() { Build(); }

    PaletteEditor::~PaletteEditor()
    {
        // Building another editor overwrites the slot, so an older one must clear it only while it
        // still points to itself.
        if (CurrentEditor() == this)
            CurrentEditor() = nullptr;
        // Swatches still fading out may outlive the editor by a frame.
        for (const Shared<Widget>& child : GetChildren())
            if (auto* swatch = dynamic_cast<PaletteSwatch*>(child.Get()))
                swatch->Orphan();
    }

    PaletteEditor* PaletteEditor::GetCurrent() { return CurrentEditor(); }

    void PaletteEditor::Build()
    {
        SetAnchor(Anchor);
        CurrentEditor() = this;

        picker_ = New<ColorPicker>(this);
        picker_->ColorChanged.Subscribe(
            FuncL<const Hsv&>(this, ListenerTag, [this](EventSender sender, const Hsv&) { OnControlChanged(sender); }));

        // The picker and all three buttons report to OnControlChanged, which tells them apart by
        // sender.
        auto addButton = [this](float x, float y, float w, float h, const char* label) {
            auto button = New<Button>(this, x, y, w, h);
            if (label)
            {
                button->SetLabel(label, LeftFlags);
                button->fontSize = ButtonFontSize;
            }
            button->Clicked.Subscribe(FuncL<const WindowEvent&>(
                this, ListenerTag, [this](EventSender sender, const WindowEvent&) { OnControlChanged(sender); }));
            AddChild(button);
            return button;
        };
        // The position is provisional: SetSize, called from Rebuild, moves this button to the
        // bottom edge.
        add_ = addButton(0.0f, 0.0f, SwatchSize, SwatchSize, nullptr);
        import_ = addButton(10.0f, 5.0f, SwatchSize, 32.0f, "IMPORT");
        export_ = addButton(10.0f, 35.0f, SwatchSize, 32.0f, "EXPORT");

        // Needs the picker and the add button in place, since it hides the one and repositions the
        // other.
        Rebuild();
        Moved.Subscribe(MakeFunc(this, &PaletteEditor::OnMoved));
    }

    void PaletteEditor::OnMoved(EventSender, const glm::vec2&) { LayoutSwatches(); }

    // In screen coordinates, for drawing; the swatches themselves are placed with the same offsets
    // relative to the panel.
    Rect PaletteEditor::SlotRect(int index) const
    {
        const Rect r = GetScreenRect();
        const glm::vec2 p(r.x0 + SlotLeft, r.y0 + SlotTop + SwatchSize * float(index));
        return Rect::FromPositionSize(p, {SwatchSize, SwatchSize});
    }

    void PaletteEditor::SetSize(glm::vec2 size)
    {
        PopUp::SetSize(size);
        // add_ is null until Build has made it, so an earlier resize changes the panel alone.
        if (add_)
            add_->SetPosition({0.0f, GetBounds().Height() - SwatchSize});
    }

    void PaletteEditor::Deselect()
    {
        selected_ = nullptr;
        picker_->SetVisible(false);
    }

    void PaletteEditor::Rebuild()
    {
        Deselect();
        ordered_.clear();
        // RemoveSwatch shrinks swatches_ itself, which is what ends this loop. It does not write
        // the palette, whose colours are read below.
        while (!swatches_.empty())
            RemoveSwatch(swatches_.back().Get());
        const Palette* palette = Palette::GetGlobal();
        const int n = palette ? palette->Count() : 0;
        // Must not notify: WritePalette would empty the palette and refill it from the swatches
        // made so far, so of three colours only the first would survive the first pass.
        for (int i = 0; i < n; ++i)
            AddSwatch(false);
        SetSize({Width, float(n) * SwatchSize + BuildExtra});
        LayoutSwatches();
    }

    void PaletteEditor::AddSwatch(bool notify)
    {
        // The count before adding serves as both palette index and slot, so a new swatch goes
        // below those already owned.
        const int m = int(swatches_.size());
        const Palette* palette = Palette::GetGlobal();
        const Palette::Color color = palette ? palette->GetColor(m) : Palette::FallbackColor;
        auto swatch = New<PaletteSwatch>(this, m, color);
        swatch->SetPosition({SlotLeft, SlotTop + SwatchSize * float(m)});
        AddChild(swatch);
        swatches_.push_back(swatch);
        ordered_.push_back(swatch.Get());
        if (notify)
            WritePalette();
    }

    void PaletteEditor::RemoveSwatch(PaletteSwatch* swatch)
    {
        // Keeps the swatch alive until RemoveChild has returned, after both lists have let go of
        // it. The selection and ordered_ hold plain pointers, so they must be cleared of it too.
        Shared<PaletteSwatch> held(swatch);
        if (selected_ == swatch)
            selected_ = nullptr;
        ordered_.erase(std::remove(ordered_.begin(), ordered_.end(), swatch), ordered_.end());
        swatches_.erase(std::remove(swatches_.begin(), swatches_.end(), held), swatches_.end());
        RemoveChild(held);
    }

    void PaletteEditor::InsertAt(int index, PaletteSwatch* swatch)
    {
        swatch->SetIndex(index);
        // Out-of-range positions go to the nearest end: with 4 swatches, -2 inserts at 0 and 9 at
        // 4. WritePalette then gives the swatches their final numbers.
        const size_t at = std::min(size_t(std::max(index, 0)), ordered_.size());
        ordered_.insert(ordered_.begin() + std::ptrdiff_t(at), swatch);
        WritePalette();
    }

    void PaletteEditor::RemoveAt(int index)
    {
        if (index < 0 || index >= int(ordered_.size()))
            return;
        // Only the order loses the swatch; swatches_ still owns and draws it, so InsertAt can put
        // it back elsewhere.
        ordered_.erase(ordered_.begin() + index);
        WritePalette();
    }

    void PaletteEditor::WritePalette()
    {
        Palette* palette = Palette::GetGlobal();
        if (!palette)
            return;
        // Emptied from the end, then refilled, so the palette's order and count match ordered_
        // exactly. The colours come from the swatches, so clearing the palette first loses none of
        // them.
        while (palette->Count() > 0)
            palette->Remove(palette->Count() - 1);
        for (size_t i = 0; i < ordered_.size(); ++i)
        {
            // Closes gaps after a removal or insertion: indices 0, 2, 3 become 0, 1, 2. Without a
            // global palette the early return leaves the indices as they were.
            ordered_[i]->SetIndex(int(i));
            palette->Add(ordered_[i]->GetColor());
        }
        palette->SetModified();
    }

    void PaletteEditor::LayoutSwatches()
    {
        // One swatch being dragged postpones the whole layout, so it is not pulled away or
        // restacked under the pointer.
        for (const auto& swatch : swatches_)
            if (swatch->IsDragging())
                return;
        // Holds its own references, so the loop does not depend on swatches_ staying unchanged
        // during the calls. Restacking in list order leaves the last swatch in front.
        const WidgetList snapshot(swatches_.begin(), swatches_.end());
        for (const Shared<Widget>& widget : snapshot)
        {
            auto& swatch = static_cast<PaletteSwatch&>(*widget);
            if (swatch.GetIndex() >= 0)
                swatch.SetPosition({SlotLeft, SlotTop + SwatchSize * float(swatch.GetIndex())});
            ReorderChild(widget, Reorder::BringToFront);
        }
    }

    void PaletteEditor::OnSwatchTapped(PaletteSwatch& swatch, bool pickerWasVisible)
    {
        // A negative index means no palette entry, so there is nothing to assign or select.
        if (swatch.GetIndex() < 0)
            return;
        Shared<Widget> self(this);
        Shared<PaletteSwatch> held(&swatch);
        // Every selected widget of the active workspace takes the index (no
        // undo entry), and the property panel is told to show it.
        WidgetList selection;
        if (WorkSpace* active = WorkSpaceManager::GetActive())
            selection = active->GetSelection();
        for (const Shared<Widget>& widget : selection)
            widget->SetProperty(Property::Color, Xli::Value(int32_t(swatch.GetIndex())), ChangeSource::User);
        if (WorkSpaceManager* manager = WorkSpaceManager::Instance())
            manager->SelectionChanged.Invoke(selection);

        // A second tap on the same swatch toggles the picker, judged by the visibility the caller
        // passed in and not by its present state.
        if (selected_ == &swatch)
        {
            picker_->SetVisible(!pickerWasVisible);
            return;
        }
        // Set before the picker is loaded: a ColorChanged raised by SetHsv is written to
        // selected_, and would otherwise recolour the swatch selected before.
        selected_ = &swatch;
        const Palette::Color& c = swatch.GetColor();
        picker_->SetHsv(RgbToHsv(c.r, c.g, c.b));
        picker_->SetVisible(true);
        const Rect s = swatch.GetScreenRect();
        picker_->SetPosition({s.x0 - ColorPicker::Width - 10.0f, s.y0});
    }

    void PaletteEditor::OnControlChanged(EventSender sender)
    {
        Shared<Widget> self(this);
        Palette* palette = Palette::GetGlobal();
        if (sender == picker_->ColorChanged.GetSender())
        {
            if (!selected_)
                return;
            const Hsv& hsv = picker_->GetHsv();
            const RgbaColor c = HsvToRgb(hsv.h, hsv.s, hsv.v);
            // The picker supplies hue, saturation and value only, so an edited colour becomes
            // fully opaque.
            selected_->SetColor({c.r, c.g, c.b, 1.0f});
            WritePalette();
        }
        else if (sender == export_->Clicked.GetSender())
        {
            if (palette)
                palette->ExportWithDialog();
        }
        else if (sender == import_->Clicked.GetSender())
        {
            // The import reports its own failures; whatever happened, the
            // swatches are made again from the palette as it now stands.
            try
            {
                // Imported colours are the project's: saved with it, so
                // marked unsaved like every other palette change.
                if (palette && palette->ImportWithDialog())
                    palette->SetModified();
            }
            catch (const std::exception& e)
            {
                MessageBox(nullptr, "Import Failed", e.what(), MessageBoxKind::Ok);
            }
            Rebuild();
        }
        else if (sender == add_->Clicked.GetSender())
            AddSwatch(true);
    }

    void PaletteEditor::Glide()
    {
        for (PaletteSwatch* swatch : ordered_)
        {
            // A dragged swatch follows the pointer; the others keep closing up around it.
            if (swatch->IsDragging())
                continue;
            const glm::vec2 slot(SlotLeft, SlotTop + SwatchSize * float(swatch->GetIndex()));
            const glm::vec2 at = swatch->GetPosition();
            const glm::vec2 d = slot - at;
            const float length = std::sqrt(d.x * d.x + d.y * d.y);
            // Within SnapDistance the swatch lands exactly on its slot, so it does not overshoot
            // back and forth. One already there is not set again.
            if (length < SnapDistance)
            {
                if (length > 0.0f)
                    swatch->SetPosition(slot);
            }
            else
                swatch->SetPosition(at + d * (GlideStep / length));
        }
    }

    void PaletteEditor::Update(double now)
    {
        Shared<Widget> self(this);
        Glide();
        // Counts ordered_, not swatches_, so the panel shrinks by one slot while a swatch is taken
        // out of the order.
        const float target = float(ordered_.size()) * SwatchSize + ShownExtra;
        const float h = GetBounds().Height();
        if (std::fabs(h - target) >= SnapDistance)
            SetSize({GetBounds().Width(), h + (target > h ? GlideStep : -GlideStep)});
        else
            SetSize({GetBounds().Width(), target});
        // Repeated on each update because the selected swatch may be gliding or dragged, and the
        // picker has to stay beside it.
        if (selected_)
        {
            const Rect s = selected_->GetScreenRect();
            picker_->SetPosition({s.x0 - ColorPicker::Width - 10.0f, s.y0});
        }
        PopUp::Update(now);
    }

    void PaletteEditor::Draw(RenderContext& context, const glm::mat4& viewProj)
    {
        if (!IsVisible())
            return;
        PopUp::Draw(context, viewProj);
        const float o = GetEffectiveOpacity();
        const Rect r = GetScreenRect();
        TextRenderer& text = TextRenderer::Instance();
        // The numbers belong to the slots, not the swatches, so they stay still while swatches
        // glide past. The icons are drawn afterwards, over them.
        for (size_t i = 0; i < ordered_.size(); ++i)
            text.DrawBoldTextSized(viewProj, Truncated(SlotRect(int(i))), RgbaColor(1.0f, 1.0f, 1.0f, o),
                                   std::to_string(i + 1), CentredFlags, NumberSize, glm::vec2(0.0f));
        const Rect plus = Rect::FromPositionSize({r.x0 + SlotLeft, r.y1 - SlotTop}, {SwatchSize, SwatchSize});
        text.DrawBoldTextSized(viewProj, Truncated(plus), RgbaColor(1.0f, 1.0f, 1.0f, 0.5f * o), "+", CentredFlags,
                               NumberSize, glm::vec2(0.0f));

        ProgramInstance& icon = PalettePrograms::Get().swatchIcon;
        for (const auto& swatch : swatches_)
        {
            // A swatch with a negative index appears as faint white instead of its own colour.
            const Palette::Color c = swatch->GetIndex() < 0 ? Palette::Color(1.0f, 1.0f, 1.0f, 0.1f) : swatch->GetColor();
            DrawBox(icon, viewProj, ToFloatRect(swatch->GetScreenRect()),
                    BoxLook{0.0f, RgbaColor(c.r, c.g, c.b, c.a * o), glm::vec2(0.0f), 1.0f});
        }
        DrawBox(icon, viewProj, ToFloatRect(plus),
                BoxLook{0.0f, RgbaColor(1.0f, 1.0f, 1.0f, 0.1f * o), glm::vec2(0.0f), 1.0f});
    }

    // Calls Widget's handler directly, passing over any touch handling in PopUp.
    void PaletteEditor::OnTouchEvent(const WindowEvent& event) { Widget::OnTouchEvent(event); }
}
