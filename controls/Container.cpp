/*
 * Draws the panel that buttons and piano keys share, and turns its stored value into light.
 * ComputeDrawUniforms combines the on state, the time since the last change and the look
 * properties into plain numbers, and Draw hands these to one of four shared programs before laying
 * text and the base widget's drawing on top. Derived classes restart the fade through MarkChanged,
 * so a value set without it changes the on state but leaves the fade running from the older time.
 * The kind given at construction decides passivity and the settings rows, while blending is asked
 * of the virtual UsesBlending at draw time.
 */
#include "controls/Container.h"

#include "controls/ControlDrawing.h"
#include "controls/PropertyRead.h"
#include "core/FrameClock.h"
#include "core/TypeIds.h"
#include "render/ProgramInstance.h"
#include "render/RenderContext.h"

#include <algorithm>

namespace Vantel::Editable
{
    namespace
    {
        // Shared by every container, button, piano key and button cell;
        // created on the first draw and kept for the rest of the run. The
        // shaders give each pixel its level (border, dim or lit body) as
        // alpha: the blending programs mix that over what lies below; the
        // non-blending ones (piano keys, black over white) replace it by the
        // colour at that level (source alpha, zero), so keys keep their
        // borders and light when pressed.
        struct ContainerPrograms
        {
            ProgramInstance blending{"Editable::Container - Blending", BlendMode::Alpha(), Resource<GLProgram>("button")};
            ProgramInstance blendingRounded{"Editable::Container - Blending, Rounded", BlendMode::Alpha(),
                                            Resource<GLProgram>("button.vert", "rbutton.frag")};
            ProgramInstance plain{"Editable::Container - NonBlending", BlendMode::Enabled(4, 0),
                                  Resource<GLProgram>("button")};
            ProgramInstance plainRounded{"Editable::Container - NonBlending, Rounded", BlendMode::Enabled(4, 0),
                                         Resource<GLProgram>("button.vert", "rbutton.frag")};

            // Corner shape and blending are independent, so two flags pick one of four programs.
            // The reference points into the shared set: uniforms left by one widget's draw are
            // still there for the next, which is why Draw sets its whole list each time.
            ProgramInstance& Choose(bool rounded, bool blend)
            {
                if (blend)
                    return rounded ? blendingRounded : blending;
                return rounded ? plainRounded : plain;
            }
        };

        ContainerPrograms& Programs()
        {
            // A function-local static is built when this line is first reached. At namespace scope
            // the programs and their resources would be made during start-up, before main.
            static ContainerPrograms programs;
            return programs;
        }
    }

    // Starting five seconds in the past lets the fade-out be long finished: 1 - 5 * 5 is far below
    // 0, so a new container appears dark instead of flashing.
    Container::Container(ContainerKind kind) : kind_(kind), lastChangeTime_(FrameClock::Now() - 5.0)
    {
        // SetProperty is virtual, but during this constructor a call cannot reach an override in a
        // class derived from Container. Button's own handling therefore does not run for these
        // defaults.
        SetProperty(Property::Name, Xli::Value("NEW_NULL"), ChangeSource::Local);
        SetProperty(Property::Value, Xli::Value(0.0), ChangeSource::Local);
        SetProperty(Property::Border, Xli::Value(true), ChangeSource::Local);
        SetProperty(Property::BaseBrightness, Xli::Value(0.0), ChangeSource::Local);
        SetProperty(Property::Background, Xli::Value(true), ChangeSource::Local);
        SetProperty(Property::HorizontalLine, Xli::Value(0.0), ChangeSource::Local);
        SetProperty(Property::VerticalLine, Xli::Value(0.0), ChangeSource::Local);
        SetProperty(Property::GlowStrength, Xli::Value(1.0), ChangeSource::Local);
        SetProperty(Property::Circular, Xli::Value(int32_t(0)), ChangeSource::Local);
        SetProperty(Property::Constrained, Xli::Value(false), ChangeSource::Local);
        // Tests the constructor argument because GetTypeId would still answer as a Container here,
        // even for a button under construction.
        if (kind == ContainerKind::Plain)
            SetPassive(true);
    }

    int Container::GetTypeId() const { return TypeId::Container; }

    // The base widget's rows come first. A piano gets glow and background but no shape or border
    // choice, a button adds those two, and the centre lines are for the plain panel alone.
    Shared<Settings> Container::ExposeSettings()
    {
        Shared<Settings> settings = EditableWidget::ExposeSettings();
        const bool plain = kind_ == ContainerKind::Plain;
        const bool button = kind_ == ContainerKind::Button;
        const bool piano = kind_ == ContainerKind::Piano;
        if (plain || button)
            Settings::AddLabel(*Settings::AddCheckBox(*settings, Property::Circular), "CIRCULAR");
        if (button || piano)
            Settings::AddSlider(*Settings::AddLabel(*settings, "GLOW STRENGTH"), Property::GlowStrength);
        if (plain || button)
            Settings::AddLabel(*Settings::AddCheckBox(*settings, Property::Border), "BORDER");
        Settings::AddLabel(*Settings::AddCheckBox(*settings, Property::Background), "BACKGROUND");
        if (plain)
        {
            Settings::AddLabel(*Settings::AddCheckBox(*settings, Property::HorizontalLine), "HORIZONTAL LINE");
            Settings::AddLabel(*Settings::AddCheckBox(*settings, Property::VerticalLine), "VERTICAL LINE");
        }
        return settings;
    }

    // A missing or unreadable value counts as off. A Double needs its own threshold: 0.3 is off
    // here, although a plain non-zero test would call it on.
    bool Container::IsOn() const
    {
        Xli::Value v;
        if (!TryGetValue(Property::Value, v))
            return false;
        if (v.IsDouble())
            return v.ToDouble() > 0.5;
        return v.AsBool().value_or(false);
    }

    Container::DrawUniforms Container::ComputeDrawUniforms(double now) const
    {
        DrawUniforms u;
        // Subtracts in double and narrows afterwards, since a float could not hold a large clock
        // time finely enough for a fade this short.
        const float t = static_cast<float>(now - lastChangeTime_);
        // Lights fully in 0.05 s and fades out in 0.2 s: 0.1 s after switching off this gives 1 -
        // 0.5 = 0.5. The clamp must come before the base brightness is added, because long after
        // the change the raw fade is hugely negative and would swallow it. With a base of 0.3 the
        // example ends at 0.8, and the second clamp limits a lit panel to 1.
        float b = std::clamp(IsOn() ? 20.0f * t : 1.0f - 5.0f * t, 0.0f, 1.0f);
        b += ReadFloat(*this, Property::BaseBrightness, 0.0f);
        u.brightness = std::clamp(b, 0.0f, 1.0f);
        u.borderBrightness = ReadBool(*this, Property::Border, true) ? 1.0f : 0.0f;
        u.backgroundBrightness = ReadBool(*this, Property::Background, true) ? 1.0f : 0.0f;
        u.glowStrength = ReadFloat(*this, Property::GlowStrength, 1.0f);
        u.horzVertBright = {ReadFloat(*this, Property::HorizontalLine, 0.0f),
                            ReadFloat(*this, Property::VerticalLine, 0.0f)};
        u.rounded = ReadInt(*this, Property::Circular) == 1;
        u.blending = UsesBlending();
        return u;
    }

    void Container::Draw(RenderContext& context, const glm::mat4& viewProj)
    {
        Rect r = GetScreenRect();
        DrawUniforms u = ComputeDrawUniforms(FrameClock::Now());
        ProgramInstance& program = Programs().Choose(u.rounded, u.blending);
        program.Bind(context);
        program.SetViewProj(context, viewProj);
        program.SetFloat(context, "brightness", u.brightness);
        program.SetFloat(context, "borderBrightness", u.borderBrightness);
        program.SetFloat(context, "backgroundBrightness", u.backgroundBrightness);
        program.SetFloat(context, "glowStrength", u.glowStrength);
        program.SetVec2(context, "horzVertBright", u.horzVertBright);
        program.SetVec4(context, "baseColor", GetControlBaseColor(*this));
        program.SetRect(context, FloatRect{r.x0, r.y0, r.x1, r.y1});
        context.DrawUnitQuad();

        // Text comes after the quad so that the body does not cover it.
        DrawControlText(*this, context, viewProj, GetPropertyText(Property::Text), r);
        EditableWidget::Draw(context, viewProj);
    }

    const std::vector<ShaderUse>& ContainerShaderUses()
    {
        using T = gpu::DataType;
        const std::vector<ShaderUse::Uniform> uniforms = ButtonProgramUniforms();
        const std::vector<ShaderUse::Stream> streams{{"Position", T::Float2}};
        // Built on the first call and returned by reference afterwards. The names repeat those
        // given to the program instances above, and the shader files match theirs, so a change to
        // one list belongs in the other too.
        static const std::vector<ShaderUse> uses = {
            {"Editable::Container - Blending", "button.vert", "button.frag", uniforms, {}, streams},
            {"Editable::Container - Blending, Rounded", "button.vert", "rbutton.frag", uniforms, {}, streams},
            {"Editable::Container - NonBlending", "button.vert", "button.frag", uniforms, {}, streams},
            {"Editable::Container - NonBlending, Rounded", "button.vert", "rbutton.frag", uniforms, {}, streams},
        };
        return uses;
    }
}
