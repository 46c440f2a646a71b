/*
 * Turns touches into a value between 0 and 1 and draws the bar that shows it. Touch-down records
 * the starting value and the touched value in the touch's state; each move adds the distance
 * travelled since then to the starting value, and touch-up releases the touch. Settings are read
 * afresh at each touch and draw, so a change of direction or mode takes effect at once. Drawing
 * uses one of two programs shared by all sliders.
 */
#include "controls/Slider.h"

#include "controls/ControlDrawing.h"
#include "controls/PropertyRead.h"
#include "controls/SliderGeometry.h"
#include "core/FrameClock.h"
#include "core/TypeIds.h"
#include "render/ProgramInstance.h"
#include "render/RenderContext.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace Vantel::Editable
{
    namespace
    {
        struct SliderPrograms
        {
            ProgramInstance normal{"Slider", BlendMode::Alpha(), Resource<GLProgram>("slider")};
            ProgramInstance bidirectional{"Slider", BlendMode::Alpha(),
                                          Resource<GLProgram>("slider.vert", "bislider.frag")};
        };

        SliderPrograms& Programs()
        {
            // Made on the first draw instead of at program start, and shared by all sliders from
            // then on; each draw therefore sets all its uniforms again.
            static SliderPrograms programs;
            return programs;
        }

        float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
    }

    // Bidirectional is not stored here; where nothing else stores it, ReadBool gives false and the
    // slider draws with the normal program.
    Slider::Slider()
    {
        const ChangeSource local = ChangeSource::Local;
        SetProperty(Property::Name, Xli::Value("NEW_SLIDER"), local);
        SetProperty(Property::Smoothing, Xli::Value(0.5), local);
        SetProperty(Property::SmoothingEnabled, Xli::Value(false), local);
        SetProperty(Property::Constrained, Xli::Value(true), local);
        SetProperty(Property::JumpToValue, Xli::Value(true), local);
        SetProperty(Property::Horizontal, Xli::Value(false), local);
        SetProperty(Property::ShowValue, Xli::Value(false), local);
        SetDefaultFontProperties();
    }

    int Slider::GetTypeId() const { return TypeId::Slider; }

    float Slider::MapTouchToValue(glm::vec2 p, const Rect& r, bool horizontal) const
    {
        return SliderGeometry::MapTouchToValue(p, r, horizontal, ReadBool(*this, Property::Bidirectional));
    }

    // Asked first in each touch handler, so an ignored touch does not reach the base class
    // handlers either.
    bool Slider::IgnoresTouch() const { return ReadBool(*this, Property::ReadOnly) || !AcceptsTouch(); }

    void Slider::OnPlayTouchDown(const WindowEvent& e, glm::vec2 position, double time, Xli::Value& state)
    {
        if (IgnoresTouch())
            return;
        Widget::OnTouchDown(e, position, time, state);
        float hit = MapTouchToValue(position, GetScreenRect(), ReadBool(*this, Property::Horizontal));
        // With JumpToValue the drag starts from the touched value, otherwise from the present one.
        // At a value of 0.2, a touch at 0.7 jumps to 0.7 in the first case and leaves 0.2 in the
        // second; moving on to 0.8 then gives 0.8 or 0.3.
        float init = ReadBool(*this, Property::JumpToValue) ? hit : GetValue();
        state.Set("initVal", Xli::Value(static_cast<double>(init)));
        state.Set("hitVal", Xli::Value(static_cast<double>(hit)));
        SetValueFromTouch(Clamp01(init));
    }

    void Slider::RelativeDrag(glm::vec2 position, const Xli::Value& state)
    {
        try
        {
            float v = MapTouchToValue(position, GetScreenRect(), ReadBool(*this, Property::Horizontal));
            // Reckoned from the touch-down values and not from the last move, so steps do not add
            // up errors. The sum can leave the range, as 0.9 + (0.8 - 0.2) = 1.5 does, and is then
            // held at 1 until the finger has come back far enough.
            float moved = state["initVal"].ToFloat() + (v - state["hitVal"].ToFloat());
            SetValueFromTouch(Clamp01(moved));
        }
        catch (const Xli::Exception&)
        {
            // A state without the touch-down values: the move does nothing.
        }
    }

    void Slider::OnPlayTouchMove(const WindowEvent&, glm::vec2 position, double, Xli::Value& state)
    {
        if (IgnoresTouch())
            return;
        bool hit = state.IsObject() && state.ContainsKey("hit");
        bool inside = EditableWidget::PlayHitTest(position);
        // A constrained slider follows its touch even outside the rectangle, and ignores a move
        // whose state has no "hit" entry.
        if (ReadBool(*this, Property::Constrained))
        {
            if (hit)
                RelativeDrag(position, state);
            return;
        }
        // An unconstrained slider lets go when the touch leaves it. A touch without a "hit" entry
        // has no starting value to drag from, so inside the rectangle it sets the value under the
        // finger directly.
        if (!inside)
            ReleaseTouch();
        else if (hit)
            RelativeDrag(position, state);
        else
            SetValueFromTouch(Clamp01(MapTouchToValue(position, GetScreenRect(), ReadBool(*this, Property::Horizontal))));
    }

    void Slider::OnPlayTouchUp(const WindowEvent& e, glm::vec2 position, double time, Xli::Value& state)
    {
        if (IgnoresTouch())
            return;
        Widget::OnTouchUp(e, position, time, state);
        ReleaseTouch();
    }

    void Slider::Draw(RenderContext& context, const glm::mat4& viewProj)
    {
        Rect r = GetScreenRect();
        SliderPrograms& programs = Programs();
        ProgramInstance& program = ReadBool(*this, Property::Bidirectional) ? programs.bidirectional : programs.normal;
        glm::mat4 transform = viewProj;
        Rect bar = r;
        if (ReadBool(*this, Property::Horizontal))
        {
            glm::vec3 centre((r.x0 + r.x1) * 0.5f, (r.y0 + r.y1) * 0.5f, 0.0f);
            // Matrices apply from right to left: the centre is moved to the origin, the bar is
            // given a quarter turn, and the centre is moved back. The rectangle handed to the
            // program is therefore the one before the turn.
            transform = viewProj * glm::translate(glm::mat4(1.0f), centre) *
                        glm::rotate(glm::mat4(1.0f), SliderGeometry::QuarterTurn, glm::vec3(0, 0, 1)) *
                        glm::translate(glm::mat4(1.0f), -centre);
            bar = SliderGeometry::RotatedBar(r);
        }
        program.Bind(context);
        program.SetViewProj(context, transform);
        program.SetVec4(context, "baseColor", GetControlBaseColor(*this));
        program.SetFloat(context, "fill", GetValue());
        program.SetFloat(context, "brightness", GetTouchBrightness());
        program.SetRect(context, FloatRect{bar.x0, bar.y0, bar.x1, bar.y1});
        program.SetFloat(context, "time", static_cast<float>(FrameClock::Now()));
        context.DrawUnitQuad();

        if (ReadBool(*this, Property::ShowValue))
        {
            Xli::String text = GetValueText(GetValue());
            // Uses the unturned matrix and rectangle, so the text stays upright on a horizontal
            // slider.
            if (!text.empty())
                DrawText(context, viewProj, text, r);
        }
        EditableWidget::Draw(context, viewProj);
    }

    Shared<Settings> Slider::ExposeSettings()
    {
        Shared<Settings> settings = Fader::ExposeSettings();
        Settings& s = *settings;
        // The steps slider is added under the label of its check box, while the other check boxes
        // are rows of their own.
        Shared<Settings> steps = Settings::AddLabel(*Settings::AddCheckBox(s, Property::StepsEnabled), "STEPS");
        Settings::AddStepsSlider(*steps, Property::Steps);
        Settings::AddLabel(*Settings::AddCheckBox(s, Property::Bidirectional), "BIDIRECTIONAL");
        Settings::AddLabel(*Settings::AddCheckBox(s, Property::JumpToValue), "JUMP TO VALUE");
        Settings::AddLabel(*Settings::AddCheckBox(s, Property::Horizontal), "HORIZONTAL");
        Settings::AddLabel(*Settings::AddCheckBox(s, Property::Constrained), "CONSTRAINED");
        Settings::AddLabel(*Settings::AddCheckBox(s, Property::ShowValue), "SHOW VALUE");
        ExposeFontSettings(s);
        return settings;
    }
}
