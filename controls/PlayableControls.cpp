/*
 * Builds the table of shader programs for the slider, dial, pad and label, each with its uniforms,
 * textures and vertex streams. The slider, knob and pad programs take the rectangle uniforms plus
 * colour and brightness, while the label takes the button's list.
 */
#include "controls/PlayableControls.h"

namespace Vantel::Editable
{
    const std::vector<ShaderUse>& PlayableControlShaderUses()
    {
        using T = gpu::DataType;
        // Placed in a rectangle, coloured and lit, and what each adds.
        auto with = [](std::vector<ShaderUse::Uniform> more) {
            more.insert(more.begin(), {{"baseColor", T::Float4}, {"brightness", T::Float}});
            return RectProgramUniforms(std::move(more));
        };
        const std::vector<ShaderUse::Stream> streams{{"Position", T::Float2}};
        const auto slider = with({{"fill", T::Float}, {"time", T::Float}});
        const auto knob = with({{"fill", T::Float}, {"rangeRad", T::Float}});
        const auto pad = with({{"px", T::Float}, {"py", T::Float}, {"time", T::Float}});
        const auto label = ButtonProgramUniforms();
        // The two Slider entries differ only in the fragment shader: Slider::Draw sets the same
        // uniforms on either, so one list serves both. The table is filled on the first call and
        // later calls return the same one.
        static const std::vector<ShaderUse> uses = {
            {"Slider", "slider.vert", "slider.frag", slider, {}, streams},
            {"Slider", "slider.vert", "bislider.frag", slider, {}, streams},
            {"Knob", "knob.vert", "knob.frag", knob, {}, streams},
            {"BiKnob", "knob.vert", "biknob.frag", knob, {}, streams},
            {"HexKnob", "knob.vert", "hexknob.frag", knob, {}, streams},
            {"Editable::Pad", "pad.vert", "pad.frag", pad, {{"probeTex", gpu::TextureType::Type2D}}, streams},
            {"Editable::Label", "button.vert", "button.frag", label, {}, streams},
        };
        return uses;
    }
}
