/*
 * Holds the one shared set of programs for the palette tools and the table of inputs each of them
 * is given. The table's names repeat those of the ProgramInstance members in the header, so a
 * renamed program or a new uniform has to be changed in both places.
 */
#include "editor/PalettePrograms.h"

#include "editor/ControlPrograms.h"

namespace Vantel
{
    // Built on the first call, not at program start, and shared by all callers.
    PalettePrograms& PalettePrograms::Get()
    {
        static PalettePrograms programs;
        return programs;
    }

    const std::vector<ShaderUse>& PaletteShaderUses()
    {
        using T = gpu::DataType;
        const auto with = RectProgramUniforms;
        const auto box = ButtonProgramUniforms();
        const std::vector<ShaderUse::Stream> position{{"Position", T::Float2}};
        // Filled once, so the returned reference stays valid. Hues is the one entry with a colour
        // per vertex besides the position.
        static const std::vector<ShaderUse> uses = {
            {"Swatch-Button", "button.vert", "button.frag", box, {}, position},
            {"Swatch-Rect", "rect.vert", "rect.frag", with({{"color", T::Float4}}), {}, position},
            {"PaletteSwatchIcon", "button.vert", "button.frag", box, {}, position},
            {"ColorPicker", "colorPicker.vert", "colorPicker.frag", with({{"color", T::Float4}}), {}, position},
            {"Hues", "huePicker.vert", "huePicker.frag", with({}), {}, {{"Position", T::Float2}, {"Color", T::Float4}}},
            {"ColorPickerCursor",
             "constant.vert",
             "constant.frag",
             {{"viewProj", T::Float4x4}, {"color", T::Float4}},
             {},
             position},
            {"PaletteEditorPanelBorder", "button.vert", "button.frag", box, {}, position},
            {"PaletteEditorPanelTexture", "texture.vert", "texture.frag", with({}), {{"Tex", gpu::TextureType::Type2D}}, position},
        };
        return uses;
    }
}
