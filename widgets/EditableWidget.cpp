// The editable widget, in sections: Play-mode defaults, Settings rows, Text,
// Routing, Edit mode, Overlay.

#include "widgets/EditableWidget.h"

#include "core/Palette.h"
#include "core/ValueVec2.h"
#include "render/ProgramInstance.h"
#include "render/RenderContext.h"
#include "render/TextRenderer.h"
#include "platform/os/Platform.h"
#include "widgets/EditorHooks.h"
#include "widgets/RootWidget.h"
#include "widgets/WorkSpace.h"
#include "widgets/WorkSpaceManager.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace Vantel
{
    namespace
    {
        // A missing key, or a state that is no object, counts as false, so a flag needs no setting
        // up when a press begins.
        bool StateFlag(const Xli::Value& state, const char* key)
        {
            return state.IsObject() && state.ContainsKey(key) && state[key].ToBool();
        }

        // Works without a root widget as well, by falling back to the default grid.
        float GridSize()
        {
            RootWidget* root = GetRootWidget();
            return static_cast<float>(root ? root->GetGridSize() : RootWidget::DefaultGridSize);
        }

        // Rounds towards negative infinity, so negative values snap in the same direction as
        // positive ones: with g = 20, 47 becomes 40 and -3 becomes -20. The grid size g has to be
        // above zero, since it divides.
        float Floor(float v, float g) { return std::floor(v / g) * g; }

        // The overlay's two programs, made at the first draw and kept.
        struct OverlayPrograms
        {
            ProgramInstance add{"Add Pipeline", BlendMode::Enabled(1, 1), Resource<GLProgram>("constant")};
            ProgramInstance blend{"Blend Pipeline", BlendMode::Alpha(), Resource<GLProgram>("constant")};
        };

        // One pair serves all editable widgets. Whatever a widget sets on it, such as colour or
        // matrix, stays for the next one, so each draw has to set both after binding.
        OverlayPrograms& Programs()
        {
            static OverlayPrograms programs;
            return programs;
        }
    }

    // Gives a new widget its own GUID and its default properties, and lets incoming OSC messages
    // under the widget's address change colour and opacity.
    EditableWidget::EditableWidget()
    {
        AssignNewGuid();
        SetProperty(Property::Color, Xli::Value(int32_t(0)), ChangeSource::Local);
        BindOscSuffix(Property::Color, Property::OscAddress, "/Vantel/Color", OscBindMode::Receive);
        SetProperty(Property::Opacity, Xli::Value(1.0), ChangeSource::Local);
        BindOscSuffix(Property::Opacity, Property::OscAddress, "/Vantel/Opacity", OscBindMode::Receive);
        SetProperty(Property::OscLow, Xli::Value(0.0), ChangeSource::Local);
        SetProperty(Property::OscHigh, Xli::Value(1.0), ChangeSource::Local);
        SetProperty(Property::OscLoopback, Xli::Value(false), ChangeSource::Local);
        // Of the OSC sockets, the first starts switched on and the rest off.
        for (int endpoint = 0; endpoint < EndpointCount; ++endpoint)
            SetProperty(Property::OnChannel(Property::OscSocket, endpoint), Xli::Value(endpoint == 0),
                        ChangeSource::Local);
    }

    EditableWidget::~EditableWidget() = default;

    void EditableWidget::BindOscSuffix(PropertyId target, PropertyId address, const Xli::String& suffix, int mode)
    {
        // The binding is stored under the property that holds the address, not under the one it
        // writes. The suffix is added to that address: for "/fader", "/fader/Vantel/Color" sets
        // the colour.
        AddOscSubAddress(address, OscSubAddressBinding{suffix, target, mode});
    }

    void EditableWidget::AssignNewGuid()
    {
        SetProperty(Property::GUID, Xli::Value(NewUuidString()), ChangeSource::Local);
    }

    Xli::String EditableWidget::GetGuid() const { return GetPropertyText(Property::GUID); }

    float EditableWidget::GetPropertyAsFloat(PropertyId kind, int index) const
    {
        return GetProperty(kind, index).ToFloat();
    }
    int EditableWidget::GetPropertyAsInt(PropertyId kind, int index) const { return GetProperty(kind, index).ToInt(); }
    bool EditableWidget::GetPropertyAsBool(PropertyId kind, int index) const
    {
        return GetProperty(kind, index).ToBool();
    }

    // ---- Play-mode defaults ----

    bool EditableWidget::PlayHitTest(glm::vec2 point) { return Widget::HitTest(point); }
    // Empty on purpose: a subclass overrides the Play gestures it reacts to, while the OnClick,
    // OnDrag and OnTap below decide by mode whether these run.
    void EditableWidget::OnPlayClick(const WindowEvent&, glm::vec2, double, Xli::Value&) {}
    void EditableWidget::OnPlayDrag(const WindowEvent&, glm::vec2, double, Xli::Value&) {}
    void EditableWidget::OnPlayTap(const WindowEvent&, glm::vec2, double, Xli::Value&) {}

    void EditableWidget::OnPlayTouchDown(const WindowEvent& e, glm::vec2 p, double t, Xli::Value& s)
    {
        // The base class is named explicitly here and in the two methods below. An unqualified
        // OnTouchDown would be the routing override of this class, which calls this method again
        // in Play mode and so would not end.
        Widget::OnTouchDown(e, p, t, s);
    }
    void EditableWidget::OnPlayTouchMove(const WindowEvent& e, glm::vec2 p, double t, Xli::Value& s)
    {
        Widget::OnTouchMove(e, p, t, s);
    }
    void EditableWidget::OnPlayTouchUp(const WindowEvent& e, glm::vec2 p, double t, Xli::Value& s)
    {
        Widget::OnTouchUp(e, p, t, s);
    }

    float EditableWidget::GetDrawOpacity() const
    {
        float opacity = 1.0f;
        // A missing or unreadable opacity counts as fully opaque. The property is multiplied by
        // the effective opacity, so 0.5 set on a widget that is effectively at 0.5 draws at 0.25.
        opacity = GetProperty(Property::Opacity).AsFloat().value_or(opacity);
        return opacity * GetEffectiveOpacity();
    }

    // ---- Settings rows ----

    Shared<Settings> EditableWidget::ExposeSettings()
    {
        auto settings = New<Settings>();
        Settings::AddLabel(*settings, GetTypeName());
        Settings::Add(*settings, TypeId::NameField, Property::Name);
        Settings::AddSwatchPicker(*settings, Property::Color);
        // AddLabel returns the row it made, and the slider is added to that row. The other rows
        // use the same nesting to tie a caption to its control.
        Settings::AddSlider(*Settings::AddLabel(*settings, "OPACITY"), Property::Opacity);
        return settings;
    }

    void EditableWidget::ExposeFontSwatch(Settings& settings)
    {
        Settings::AddSwatchPicker(settings, Property::FontColor, [](Shared<Widget>& control) {
            // The caption is set only if the control made for the row can carry one; another kind
            // of control is left as it is.
            if (auto* captioned = dynamic_cast<CaptionedControl*>(control.Get()))
                captioned->SetCaption("FONT");
        });
    }

    void EditableWidget::ExposeOscSockets(Settings& settings)
    {
        Shared<Settings> caption = Settings::AddLabel(settings, "OSC SOCKET");
        // The loop indexes this array by endpoint, so it must hold at least EndpointCount entries.
        static const char* const letters[] = {"A", "B", "C", "D", "E"};
        for (int endpoint = 0; endpoint < EndpointCount; ++endpoint)
            Settings::AddLabel(*Settings::AddCheckBox(*caption, Property::OnChannel(Property::OscSocket, endpoint)),
                               letters[endpoint]);
    }

    void EditableWidget::ExposeOscAddressRows(Settings& settings, bool allowWildcard)
    {
        Settings::AddLabel(*Settings::AddCheckBox(settings, Property::ReadOnly), "READ ONLY");
        Shared<Settings> address = Settings::AddLabel(settings, "OSC ADDRESS");
        // The choice affects only the kind of field; both edit the same property.
        if (allowWildcard)
            Settings::AddOscAddressWildcardField(*address, Property::OscAddress);
        else
            Settings::AddOscAddressField(*address, Property::OscAddress);
        ExposeOscSockets(settings);
        Settings::AddOscMultiValueField(*Settings::AddLabel(settings, "EXTRA OSC ARGS"), Property::ExtraOscArgs);
    }

    void EditableWidget::ExposeFontSettings(Settings& settings)
    {
        Shared<Settings> size = Settings::AddLabel(settings, "FONT SIZE");
        Shared<Settings> field = Settings::Add(*size, TypeId::FontSizeField, Property::FontSize);
        Settings::AddCheckBox(*Settings::AddLabel(*field, "AUTO SIZE"), Property::AutoSize);
        Settings::Add(*Settings::AddLabel(settings, "MARGIN"), TypeId::MarginSlider, Property::Margin);
        int align = 1;
        // The current alignment is read when the rows are built and captured by value, so the
        // callback does not depend on this function still running. The fallback 1 selects "C", in
        // line with the centred default in GetTextPlacement.
        align = GetProperty(Property::Align).AsInt().value_or(align);
        Settings::AddRadioList(*Settings::AddLabel(settings, "ALIGN"), Property::Align, [align](Shared<Widget>& control) {
            if (auto* list = dynamic_cast<OptionsControl*>(control.Get()))
                list->SetOptions({"L", "C", "R"}, align);
        });
        Settings::AddLabel(*Settings::AddCheckBox(settings, Property::Bold), "BOLD");
    }

    // The constructor of this class does not call this. Without it GetTextPlacement uses its own
    // fallbacks, which match for margin and alignment but give a font size of 0 instead of 16.
    void EditableWidget::SetDefaultFontProperties()
    {
        SetProperty(Property::FontSize, Xli::Value(int32_t(16)), ChangeSource::Local);
        SetProperty(Property::Align, Xli::Value(int32_t(1)), ChangeSource::Local);
        SetProperty(Property::Margin, Xli::Value(4.0), ChangeSource::Local);
        SetProperty(Property::AutoSize, Xli::Value(false), ChangeSource::Local);
        SetProperty(Property::FontColor, Xli::Value(int32_t(4)), ChangeSource::Local);
        SetProperty(Property::Bold, Xli::Value(false), ChangeSource::Local);
    }

    // ---- Text ----

    EditableWidget::TextPlacement EditableWidget::GetTextPlacement() const
    {
        // The type of the fallback decides how the property is read: false reads a bool, 1 an int
        // and 4.0f a float. Writing 4 for a margin would read it as a whole number. A missing or
        // unreadable value gives the fallback.
        auto read = [this](PropertyId id, auto fallback) {
            const Xli::Value value = GetProperty(id);
            if constexpr (std::is_same_v<decltype(fallback), bool>)
                return value.AsBool().value_or(fallback);
            else if constexpr (std::is_same_v<decltype(fallback), int>)
                return value.AsInt().value_or(fallback);
            else
                return value.AsFloat().value_or(fallback);
        };
        // Bits that combine one horizontal and one vertical placement, so centred text in the
        // middle is 2 | 16 = 18.
        constexpr int middle = 16, left = 1, centre = 2, right = 4;
        TextPlacement t;
        t.size = read(Property::FontSize, 0.0f);
        t.bold = read(Property::Bold, false);
        Palette* palette = Palette::GetGlobal();
        Xli::Value index;
        // Text is drawn in the fallback colour when there is no palette, the property is absent,
        // or its value is no integer.
        const std::optional<int> colorIndex = TryGetValue(Property::FontColor, index) ? index.AsInt() : std::nullopt;
        t.color = (palette && colorIndex) ? Palette::ForDrawing(palette->GetColor(*colorIndex)) : Palette::FallbackColor;
        // Replaces the alpha that came with the colour, so the fading of text follows the widget's
        // opacity and not the palette.
        t.color.a = GetDrawOpacity();

        // Auto size leaves early: the alignment is not looked at, the font size is replaced by -1,
        // and the margin is handed over as the inset although the text is centred.
        if (read(Property::AutoSize, false))
        {
            t.flags = centre | middle;
            t.size = -1.0f;
            t.inset = read(Property::Margin, 4.0f);
            return t;
        }
        float margin = read(Property::Margin, 4.0f);
        switch (read(Property::Align, 1))
        {
        case 0:
            t.flags = left | middle;
            t.inset = margin;
            break;
        case 2:
            t.flags = right | middle;
            // The inset is passed on as a horizontal shift, so right-aligned text needs a negative
            // one to move inwards. A margin of 4 gives 4 on the left and -4 on the right; centred
            // text is not shifted.
            t.inset = -margin;
            break;
        default:
            t.flags = centre | middle;
            t.inset = 0.0f;
            break;
        }
        return t;
    }

    void EditableWidget::DrawText(RenderContext& context, const glm::mat4& viewProj, const Xli::String& text,
                                  const Rect& rect)
    {
        if (text.empty() || !context.GetRenderEncoder())
            return;
        TextPlacement t = GetTextPlacement();
        // Conversion to int drops the fraction, so an edge at 10.9 becomes 10.
        IntRect r{int(rect.x0), int(rect.y0), int(rect.x1), int(rect.y1)};
        RgbaColor color(t.color.r, t.color.g, t.color.b, t.color.a);
        TextRenderer::Instance().DrawStyledText(viewProj, t.bold ? TextFace::Bold : TextFace::Regular, r, color, text,
                                                t.flags, t.size, glm::vec2(t.inset, 0.0f));
    }

    // ---- Routing ----

    bool EditableWidget::InEditMode()
    {
        // Without a root widget the answer is false, so the widget behaves as in Play mode.
        RootWidget* root = GetRootWidget();
        return root && root->IsEditMode();
    }

    // Edit mode bypasses PlayHitTest, so a widget that narrows its Play area can still be picked
    // up over the area the base class tests.
    bool EditableWidget::HitTest(glm::vec2 point) { return InEditMode() ? Widget::HitTest(point) : PlayHitTest(point); }

    void EditableWidget::OnClick(const WindowEvent& e, glm::vec2 p, double t, Xli::Value& s)
    {
        if (!InEditMode())
            OnPlayClick(e, p, t, s);
    }

    void EditableWidget::OnTap(const WindowEvent& e, glm::vec2 p, double t, Xli::Value& s)
    {
        if (!InEditMode())
        {
            OnPlayTap(e, p, t, s);
            return;
        }
        // A press has already changed the selection by the time the tap arrives. With command held
        // it was toggled there, and SelectOnly here would undo that. Without command, a press on
        // one of several selected widgets keeps them all, and this tap then reduces the selection
        // to the one tapped.
        if (!e.command)
            if (WorkSpace* ws = WorkSpaceManager::GetActive())
                ws->SelectOnly(Shared<Widget>(this));
    }

    void EditableWidget::OnDrag(const WindowEvent& e, glm::vec2 p, double t, Xli::Value& s)
    {
        if (!InEditMode())
            OnPlayDrag(e, p, t, s);
        else
            EditDrag(e, p, s);
    }

    void EditableWidget::OnTouchDown(const WindowEvent& e, glm::vec2 p, double t, Xli::Value& s)
    {
        if (!InEditMode())
        {
            OnPlayTouchDown(e, p, t, s);
            return;
        }
        Widget::OnTouchDown(e, p, t, s);
        EditTouchDown(e, p, s);
    }

    void EditableWidget::OnTouchMove(const WindowEvent& e, glm::vec2 p, double t, Xli::Value& s)
    {
        if (!InEditMode())
        {
            OnPlayTouchMove(e, p, t, s);
            return;
        }
        Widget::OnTouchMove(e, p, t, s);
        // Read after the base class has handled the event, so a flag it sets for this move counts
        // at once.
        if (StateFlag(s, "moved"))
            EditorHooks::HidePanels();
    }

    void EditableWidget::OnTouchUp(const WindowEvent& e, glm::vec2 p, double t, Xli::Value& s)
    {
        if (!InEditMode())
        {
            OnPlayTouchUp(e, p, t, s);
            return;
        }
        Widget::OnTouchUp(e, p, t, s);
        // Runs for each release in Edit mode, moved or not, while the steps below need both the
        // focus and an actual move.
        EditorHooks::ShowPanels();
        if (HasFocus() && StateFlag(s, "moved"))
        {
            EditorHooks::ClearPaletteDragging();
            SetEnabled(true);
        }
    }

    // ---- Edit mode ----

    void EditableWidget::EditTouchDown(const WindowEvent& e, glm::vec2 p, Xli::Value& state)
    {
        // The distances from the pointer to two corners are kept for the whole gesture, so the
        // widget does not jump to the pointer when dragged. For a widget from (100, 100) to (200,
        // 200) pressed at (190, 195), they are (-90, -95) and (10, 5), and the distance to the
        // handle corner is about 11.2.
        Rect r = GetScreenRect();
        glm::vec2 toTopLeft(r.x0 - p.x, r.y0 - p.y);
        glm::vec2 toBottomRight(r.x1 - p.x, r.y1 - p.y);
        state.Set("toTopLeft", Vec2Value(toTopLeft));
        state.Set("toBottomRight", Vec2Value(toBottomRight));
        float d = std::sqrt(toBottomRight.x * toBottomRight.x + toBottomRight.y * toBottomRight.y);
        bool onHandle = d < HandleGrabRadius;

        if (WorkSpace* ws = WorkSpaceManager::GetActive())
        {
            Shared<Widget> self(this);
            // With command, a press on the handle selects without toggling, so starting a resize
            // does not deselect the widget. A plain press on a selected widget changes nothing,
            // which lets a drag move the whole selection; on an unselected one it selects just
            // that widget.
            if (e.command)
            {
                if (onHandle)
                    ws->Select(self);
                else
                    ws->ToggleSelection(self);
            }
            else if (!ws->IsSelected(this))
                ws->SelectOnly(self);
        }
        // A disabled widget never gets the scaling flag, so EditDrag treats a drag from its corner
        // as a move.
        if (onHandle && IsEnabled())
        {
            state.Set("scaling", Xli::Value(true));
            // The undo entry is pushed at the first step that changes the size.
            state.Set("startSize", Vec2Value(GetSize()));
        }
    }

    // Cuts x down to a whole number of steps of s, then down to the grid. With s = 50 and g = 20,
    // x = 130 becomes 100. When x is not above s the step is s / 2, so shrinking has an
    // intermediate stop: x = 40 gives 25 and then 20. Below half of s the result is 0, which
    // SnapResize raises to the minimum. If step or grid is not above zero, x comes back unchanged.
    float EditableWidget::SnapToMultiple(float x, float s, float g)
    {
        float step = s < x ? s : s / 2.0f;
        if (!(step > 0.0f) || !(g > 0.0f))
            return x;
        float t = std::trunc(x / step) * step / g;
        return std::floor(t) * g;
    }

    glm::vec2 EditableWidget::SnapResize(glm::vec2 wanted, glm::vec2 current, float g, bool keepAspect, bool stepOfSize)
    {
        float W = std::max(wanted.x, MinWidth);
        float H = std::max(wanted.y, MinHeight);
        float w = current.x, h = current.y;
        if (!keepAspect || !(w > 0.0f) || !(h > 0.0f))
        {
            // A degenerate size has no aspect ratio to keep: plain resize.
            W = Floor(W, g);
            H = Floor(H, g);
        }
        else
        {
            // The longer side of the current size leads, and the pointer's position along the
            // other is ignored; a square follows the width. At 200 by 100 with g = 20, a wanted
            // width of 250 gives a height of 125, cut to 120, and a width of 240. The shorter side
            // is what gets snapped. In the upright case the height is then computed from it
            // without snapping, so it may lie off the grid.
            float a = w / h;
            if (h > w)
            {
                float x = H * a;
                x = stepOfSize ? SnapToMultiple(x, w, g) : Floor(x, g);
                W = std::max(x, MinWidth);
                H = W / a;
            }
            else
            {
                float y = W / a;
                y = stepOfSize ? SnapToMultiple(y, h, g) : Floor(y, g);
                H = std::max(y, MinHeight);
                W = Floor(a * H, g);
            }
        }
        // The minimum comes last and wins over both grid and aspect ratio.
        return {std::max(W, MinWidth), std::max(H, MinHeight)};
    }

    void EditableWidget::EditDrag(const WindowEvent& e, glm::vec2 p, Xli::Value& state)
    {
        WorkSpace* ws = WorkSpaceManager::GetActive();
        // Neither moving nor resizing happens without focus, without an active workspace, or on a
        // pinned one.
        if (!HasFocus() || !ws || ws->IsPinned())
            return;
        Rect r = GetScreenRect();
        float g = GridSize();

        if (StateFlag(state, "scaling"))
        {
            glm::vec2 toBottomRight = ValueVec2(state["toBottomRight"]);
            // The corner keeps its distance from the pointer. In the example of EditTouchDown,
            // with offset (10, 5) and the top left at (100, 100), a pointer at (230, 215) asks for
            // 140 by 120.
            glm::vec2 wanted(toBottomRight.x + p.x - r.x0, toBottomRight.y + p.y - r.y0);
            // Shift keeps the aspect ratio, and command snaps to steps of the widget's size, which
            // has an effect only together with shift. Both are read from the current event, so
            // they can change during the drag.
            glm::vec2 size = SnapResize(wanted, r.Size(), g, e.shift, e.command);
            // At most one undo entry is made per press, and none while the snapped size stays the
            // same. It holds the size from the press, so a single undo takes back the whole drag
            // and not just its last step.
            if (size != GetSize() && !StateFlag(state, "resizeRecorded"))
            {
                state.Set("resizeRecorded", Xli::Value(true));
                PushResizeUndo(*ws, ValueVec2(state["startSize"]));
            }
            SetSize(size);
            return;
        }

        // A command press may have just taken this widget out of the selection; dragging it then
        // moves nothing.
        if (!ws->IsSelected(this))
            return;
        glm::vec2 q = p;
        if (Widget* parent = GetParent())
            q -= parent->GetScreenRect().Position();
        glm::vec2 target = q + ValueVec2(state["toTopLeft"]);
        glm::vec2 snapped(Floor(target.x, g), Floor(target.y, g));
        Widget::MoveWidgets(snapped - r.Position(), state);
    }

    void EditableWidget::PushResizeUndo(WorkSpace& ws, glm::vec2 oldSize)
    {
        Xli::String guid = GetGuid();
        // The widget is looked up by its GUID each time, so the history holds no pointer to it and
        // the entry still works if another object with the same GUID has taken its place. The size
        // found before the change is returned because the opposite step needs it.
        auto restore = [guid](WorkSpace* w, glm::vec2 size) -> std::pair<bool, glm::vec2> {
            Shared<Widget> widget = w->FindChildByGuid(guid);
            if (!widget)
                return {false, {}};
            glm::vec2 before = widget->GetSize();
            widget->SetSize(size);
            w->SelectOnly(widget);
            return {true, before};
        };
        // Undoing a resize from 100 by 100 to 140 by 120 sets the first size and hands the second
        // to the redo entry. If the widget is gone, the redo does nothing.
        ws.GetUndoHistory().PushAction([restore, oldSize](WorkSpace* w) -> RedoEntry {
            const std::pair<bool, glm::vec2> result = restore(w, oldSize);
            if (!result.first)
                return [](WorkSpace*) {};
            const glm::vec2 newSize = result.second;
            return [restore, newSize](WorkSpace* again) { restore(again, newSize); };
        });
    }

    void EditableWidget::SetBounds(const Rect& bounds)
    {
        // Widgets inside the panel manager change their bounds without being marked as modified;
        // elsewhere each call marks them, even if the bounds stay equal.
        Widget::SetBounds(bounds);
        if (!IsInPanelManager())
            SetModified();
    }

    // ---- Overlay ----

    const std::vector<ShaderUse>& EditableWidget::OverlayShaderUses()
    {
        using T = gpu::DataType;
        const std::vector<ShaderUse::Uniform> uniforms{{"viewProj", T::Float4x4}, {"color", T::Float4}};
        const std::vector<ShaderUse::Stream> streams{{"Position", T::Float2}};
        // The pipeline names repeat those given to the two programs in OverlayPrograms, so change
        // them together. Being static, the list is built once and the returned reference stays
        // valid.
        static const std::vector<ShaderUse> uses = {
            {"Add Pipeline", "constant.vert", "constant.frag", uniforms, {}, streams},
            {"Blend Pipeline", "constant.vert", "constant.frag", uniforms, {}, streams},
        };
        return uses;
    }

    void EditableWidget::Draw(RenderContext& context, const glm::mat4& viewProj)
    {
        // Only the overlay: subclasses draw themselves first and call this last.
        if (InEditMode() && context.GetRenderEncoder())
            DrawOverlay(context, viewProj);
    }

    void EditableWidget::DrawOverlay(RenderContext& context, const glm::mat4& viewProj)
    {
        WorkSpace* ws = WorkSpaceManager::GetActive();
        float o = GetEffectiveOpacity();
        Rect r = GetScreenRect();
        OverlayPrograms& programs = Programs();
        if (ws && ws->IsSelected(this))
        {
            programs.add.Bind(context);
            programs.add.SetViewProj(context, viewProj);
            // The additive program carries the opacity in the colour itself and keeps alpha at 1,
            // while the blending one below puts it into alpha.
            programs.add.SetColor(context, RgbaColor(0.9f * o, 0.9f * o, 0.9f * o, 1.0f));
            context.DrawRectOutline(FloatRect{r.x0, r.y0, r.x1, r.y1});
        }
        // The handle appears only on direct children of the active workspace. The enabled and
        // pinned conditions mirror those in EditTouchDown and EditDrag, so keep them in step;
        // otherwise a handle would show that does not react.
        if (IsEnabled() && IsResizable() && ws && !ws->IsPinned() && GetParent() == ws)
        {
            programs.blend.Bind(context);
            programs.blend.SetViewProj(context, viewProj);
            // The dark triangle has to come first. The light one over it is 5 units shorter on
            // each leg, which leaves a dark strip along the slanted edge that sets the handle off
            // from a bright widget.
            programs.blend.SetColor(context, RgbaColor(0.0f, 0.0f, 0.0f, 0.4f * o));
            context.DrawTriangle({r.x1, r.y1}, {r.x1, r.y1 - 25.0f}, {r.x1 - 25.0f, r.y1});
            programs.add.Bind(context);
            programs.add.SetViewProj(context, viewProj);
            programs.add.SetColor(context, RgbaColor(o, o, o, 1.0f));
            context.DrawTriangle({r.x1, r.y1}, {r.x1, r.y1 - 20.0f}, {r.x1 - 20.0f, r.y1});
        }
    }
}
