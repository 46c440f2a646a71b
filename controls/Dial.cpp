/*
 * Turns touches on a ring or its centre into fader values and draws the result in one of three
 * looks. A touch on the ring sets the value from its angle at once, while one on the centre stores
 * its starting point in the touch's state object and later moves are measured from there. Both
 * routes end in Fader's SetValueFromTouch, which handles steps and smoothing, and lifting the
 * finger ends in ReleaseTouch. That state object is what keeps a touch in the mode it began in,
 * wherever the finger goes.
 */
#include "controls/Dial.h"

#include "controls/ControlDrawing.h"
#include "controls/DialGeometry.h"
#include "controls/PropertyRead.h"
#include "core/TypeIds.h"
#include "render/ProgramInstance.h"
#include "render/RenderContext.h"
#include "render/TextRenderer.h"

#include <algorithm>
#include <cmath>

namespace Vantel::Editable
{
    namespace
    {
        // One set for every dial: each draw sets every uniform these read, so
        // sharing draws the same, and making and dropping dials (palette
        // samples, pastes, undo, loading) costs no GPU pipelines.
        struct DialPrograms
        {
            ProgramInstance knob{"Knob", BlendMode::Alpha(), Resource<GLProgram>("knob")};
            ProgramInstance biKnob{"BiKnob", BlendMode::Alpha(), Resource<GLProgram>("knob.vert", "biknob.frag")};
            ProgramInstance hexKnob{"HexKnob", BlendMode::Alpha(), Resource<GLProgram>("knob.vert", "hexknob.frag")};
        };

        DialPrograms& Programs()
        {
            static DialPrograms programs;
            return programs;
        }

        float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
    }

    Dial::Dial() : sweep_(DialGeometry::Sweep)
    {
        // Fader's constructor has already set the shared defaults, so these add to them or replace
        // them.
        const ChangeSource local = ChangeSource::Local;
        SetProperty(Property::Name, Xli::Value("NEW_KNOB"), local);
        SetProperty(Property::Circular, Xli::Value(int32_t(1)), local);
        SetProperty(Property::ShowValue, Xli::Value(false), local);
        SetProperty(Property::FontColor, Xli::Value(int32_t(4)), local);
    }

    int Dial::GetTypeId() const { return TypeId::Dial; }

    bool Dial::IsCircular() const { return ReadInt(*this, Property::Circular, 0) == 1; }

    bool Dial::PlayHitTest(glm::vec2 point)
    {
        Rect r = GetScreenRect();
        // Points in the band between centre and ring, in the bottom gap or in the corners of the
        // rectangle do not count as hits.
        return DialGeometry::HitsRing(r, point) || DialGeometry::HitsCentre(r, point);
    }

    void Dial::OnPlayTouchDown(const WindowEvent& e, glm::vec2 position, double time, Xli::Value& state)
    {
        if (ReadBool(*this, Property::ReadOnly))
            return;
        Widget::OnTouchDown(e, position, time, state);
        Rect r = GetScreenRect();
        // A centre touch changes nothing yet. Since SetValueFromTouch has not run, lifting without
        // a move leaves ReleaseTouch with nothing to do, and a tap there does not start the return
        // movement.
        if (DialGeometry::HitsCentre(r, position))
        {
            state.Set("horzDialMode", Xli::Value(true));
            state.Set("initVal", Xli::Value(static_cast<double>(GetValue())));
            Xli::Value pos = Xli::Value::MakeArray();
            pos.Append(Xli::Value(static_cast<double>(position.x)));
            pos.Append(Xli::Value(static_cast<double>(position.y)));
            state.Set("initPos", pos);
            return;
        }
        SetValueFromTouch(Clamp01(DialGeometry::AngleValue(r, position)));
    }

    void Dial::OnPlayTouchMove(const WindowEvent&, glm::vec2 position, double, Xli::Value& state)
    {
        if (ReadBool(*this, Property::ReadOnly) || !state.IsObject() || !state.ContainsKey("hit"))
            return;
        Rect r = GetScreenRect();
        try
        {
            if (state.ContainsKey("horzDialMode") && state["horzDialMode"].ToBool() && state.ContainsKey("initVal") &&
                state.ContainsKey("initPos"))
            {
                // A dial without width (its bounds changed during the touch) has no scale to move by.
                if (!(r.Width() > 0.0f))
                    return;
                // Dragging across three quarters of the width covers the full range: at 200 px
                // wide, 30 px to the right adds 0.2. Measuring from the starting value instead of
                // the current one keeps small moves from being lost when the value snaps to steps.
                float v = state["initVal"].ToFloat() + (position.x - state["initPos"][0].ToFloat()) / (0.75f * r.Width());
                SetValueFromTouch(Clamp01(v));
                return;
            }
        }
        catch (const Xli::Exception&)
        {
            return;
        }
        // The distance from the centre is not tested, so a finger may wander off the ring and
        // still steer. Straight down gives about -0.13 or 1.13 depending on the side, which the
        // limits below reject; a slight overshoot such as 1.01 is kept and clamped to 1, making
        // the ends easy to reach.
        float v = DialGeometry::AngleValue(r, position);
        // Moves through the bottom gap are ignored, so the value never jumps end to end.
        if (v >= -0.02f && v < 1.02f)
            SetValueFromTouch(Clamp01(v));
    }

    void Dial::OnPlayTouchUp(const WindowEvent& e, glm::vec2 position, double time, Xli::Value& state)
    {
        if (ReadBool(*this, Property::ReadOnly))
            return;
        Widget::OnTouchUp(e, position, time, state);
        ReleaseTouch();
    }

    void Dial::Draw(RenderContext& context, const glm::mat4& viewProj)
    {
        Rect r = GetScreenRect();
        DialPrograms& programs = Programs();
        const bool hexagonal = !ReadBool(*this, Property::Circular, true);
        // The hexagonal look takes precedence, so the two-way setting has no effect on it.
        ProgramInstance& program = hexagonal
                                       ? programs.hexKnob
                                       : (ReadBool(*this, Property::Bidirectional) ? programs.biKnob : programs.knob);
        program.Bind(context);
        program.SetViewProj(context, viewProj);
        program.SetVec4(context, "baseColor", GetControlBaseColor(*this));
        program.SetFloat(context, "fill", GetValue());
        // The shader receives the same sweep that the hit tests use; if the two differed, the
        // drawn ring would no longer match the touched angle.
        program.SetFloat(context, "rangeRad", sweep_);
        program.SetFloat(context, "brightness", GetTouchBrightness());
        program.SetRect(context, FloatRect{r.x0, r.y0, r.x1, r.y1});
        context.DrawUnitQuad();

        if (ReadBool(*this, Property::ShowValue))
        {
            Xli::String text = GetValueText(GetValue());
            if (!text.empty())
            {
                RgbaColor color = PaletteColor(*this, Property::FontColor, RgbaColor()); // white when unreadable
                // Opacity replaces the palette's alpha here, unlike the base colour, where it
                // multiplies it.
                color.a = GetDrawOpacity();
                float w = r.Width(), h = r.Height();
                float side = std::min(w, h);
                // Centres a square in a wide rectangle and keeps its middle 30 percent for the
                // text. For 300 by 200 px starting at x = 0, the square begins at 50 and the text
                // runs from 120 to 180, over the full height.
                float left = r.x0 + (w > h ? (w - h) / 2.0f : 0.0f);
                IntRect box{static_cast<int>(left + 0.35f * side), static_cast<int>(r.y0),
                            static_cast<int>(left + side - 0.35f * side), static_cast<int>(r.y1)};
                TextRenderer::Instance().DrawTextSized(viewProj, box, color, text, 18, -1.0f, glm::vec2(0.0f));
            }
        }
        EditableWidget::Draw(context, viewProj);
    }

    Shared<Settings> Dial::ExposeSettings()
    {
        Shared<Settings> settings = Fader::ExposeSettings();
        Settings& s = *settings;
        // Steps and two-way hang from this row because they apply to the circular look: a
        // hexagonal dial has five fixed steps and its own program.
        Shared<Settings> circular = Settings::AddCheckBox(s, Property::Circular);
        Settings::AddLabel(*circular, "CIRCULAR");
        Shared<Settings> steps = Settings::AddLabel(*Settings::AddCheckBox(*circular, Property::StepsEnabled), "STEPS");
        Settings::AddStepsSlider(*steps, Property::Steps);
        Settings::AddLabel(*Settings::AddCheckBox(*circular, Property::Bidirectional), "BIDIRECTIONAL");
        Settings::AddLabel(*Settings::AddCheckBox(s, Property::ShowValue), "SHOW VALUE");
        return settings;
    }
}
