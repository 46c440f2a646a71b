#pragma once

// What the palette's editing tools draw with: the swatch picker and its
// menu, the palette editor's swatches, the colour picker's square, hue strip
// and cursor, and the palette editor panel's texture and frame. The
// instances are made at the first call and kept for the run.

#include "render/ProgramInstance.h"
#include "render/ShaderContract.h"

#include <vector>

namespace Vantel
{
    struct PalettePrograms
    {
        ProgramInstance swatchButton{"Swatch-Button", BlendMode::Alpha(), Resource<GLProgram>("button")};
        ProgramInstance swatchRect{"Swatch-Rect", BlendMode::Alpha(), Resource<GLProgram>("rect")};
        ProgramInstance swatchIcon{"PaletteSwatchIcon", BlendMode::Alpha(), Resource<GLProgram>("button")};
        // Both blend with the blend colour, which the picker sets to its
        // opacity before drawing them.
        ProgramInstance colorPicker{"ColorPicker", BlendMode::Enabled(11, 12), Resource<GLProgram>("colorPicker")};
        ProgramInstance hues{"Hues", BlendMode::Enabled(11, 12), Resource<GLProgram>("huePicker")};
        // Inverts what lies under it.
        ProgramInstance cursor{"ColorPickerCursor", BlendMode::Enabled(7, 0), Resource<GLProgram>("constant")};
        ProgramInstance panelBorder{"PaletteEditorPanelBorder", BlendMode::Alpha(), Resource<GLProgram>("button")};
        ProgramInstance panelTexture{"PaletteEditorPanelTexture", BlendMode::Alpha(), Resource<GLProgram>("texture")};

        static PalettePrograms& Get();
    };

    // What the palette's tools set on their programs.
    const std::vector<ShaderUse>& PaletteShaderUses();
}
