/*
 * Supplies what the editor's controls share for drawing: the program set, the palette colour, two
 * rectangle helpers and the list of shaders with their inputs. A control picks a program from the
 * set and passes it to DrawBox or DrawFilledRect, which bind it, write its uniforms and draw one
 * quad. Clipping is left to the caller, which sets the scissor before the call and resets it
 * afterwards.
 */
#include "editor/ControlPrograms.h"

#include "core/Palette.h"
#include "render/RenderContext.h"

namespace Vantel
{
    // Built at the first call and shared by all callers from then on.
    ControlPrograms& ControlPrograms::Get()
    {
        static ControlPrograms programs;
        return programs;
    }

    // Controls use entry 0 of the global palette. Without a palette they get a default colour
    // instead of failing. The alpha is a starting point: the check box replaces it with its own
    // opacity.
    RgbaColor ControlPaletteColor()
    {
        Palette* palette = Palette::GetGlobal();
        if (!palette)
            return RgbaColor();
        Palette::Color c = Palette::ForDrawing(palette->GetColor(0));
        return RgbaColor(c.r, c.g, c.b, c.a);
    }

    FloatRect ToFloatRect(const Rect& r) { return FloatRect{r.x0, r.y0, r.x1, r.y1}; }

    void DrawBox(ProgramInstance& program, const glm::mat4& viewProj, const FloatRect& rect, const BoxLook& look)
    {
        RenderContext& context = GetRenderContext();
        program.Bind(context);
        // Every uniform is written at each draw: instances of one program
        // never see each other's values.
        program.SetViewProj(context, viewProj);
        program.SetFloat(context, "brightness", look.brightness);
        program.SetFloat(context, "borderBrightness", 1.0f);
        program.SetFloat(context, "backgroundBrightness", look.backgroundBrightness);
        program.SetFloat(context, "glowStrength", look.glowStrength);
        program.SetVec2(context, "horzVertBright", look.horzVertBright);
        program.SetVec4(context, "baseColor", look.baseColor);
        program.SetRect(context, rect);
        context.DrawUnitQuad();
    }

    void DrawFilledRect(ProgramInstance& program, const glm::mat4& viewProj, const FloatRect& rect, const RgbaColor& color)
    {
        RenderContext& context = GetRenderContext();
        program.Bind(context);
        program.SetViewProj(context, viewProj);
        program.SetVec4(context, "color", color);
        program.SetRect(context, rect);
        context.DrawUnitQuad();
    }

    const std::vector<ShaderUse>& ControlShaderUses()
    {
        using T = gpu::DataType;
        // Holds the function itself, so each call below lists just the uniforms a program adds to
        // the common rectangle ones. A name set in the draw helpers, such as "color", has to match
        // its entry here.
        const auto with = RectProgramUniforms;
        const auto box = ButtonProgramUniforms();
        const auto filled = with({{"color", T::Float4}});
        const std::vector<ShaderUse::Stream> streams{{"Position", T::Float2}};
        // Filled once, so the returned reference stays valid. Entries may share a shader pair and
        // differ in name alone, as the first three do.
        static const std::vector<ShaderUse> uses = {
            {"Button", "button.vert", "button.frag", box, {}, streams},
            {"CheckBox", "button.vert", "button.frag", box, {}, streams},
            {"KeyButton", "button.vert", "button.frag", box, {}, streams},
            {"Slider", "valueSlider.vert", "valueSlider.frag", with({{"fill", T::Float}, {"baseColor", T::Float4}}), {}, streams},
            {"TextField", "rect.vert", "rect.frag", filled, {}, streams},
            {"FileField", "rect.vert", "rect.frag", filled, {}, streams},
            {"CursorForTextField", "rect.vert", "rect.frag", filled, {}, streams},
        };
        return uses;
    }
}
