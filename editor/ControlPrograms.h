#pragma once

// What the editor's controls draw with: their shared program instances
// (made on first draw, kept for the run), the palette colour they tint
// with, the bordered box of the "button" program that buttons, check boxes
// and keys draw, and the filled rectangle of the "rect" program.

#include "render/ProgramInstance.h"
#include "render/RenderTypes.h"
#include "render/ShaderContract.h"
#include "widgets/Rect.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include <vector>

namespace Vantel
{
    struct ControlPrograms
    {
        ProgramInstance button{"Button", BlendMode::Alpha(), Resource<GLProgram>("button")};
        ProgramInstance checkBox{"CheckBox", BlendMode::Enabled(4, 1), Resource<GLProgram>("button")};
        ProgramInstance keyButton{"KeyButton", BlendMode::Alpha(), Resource<GLProgram>("button")};
        ProgramInstance slider{"Slider", BlendMode::Enabled(4, 1), Resource<GLProgram>("valueSlider")};
        ProgramInstance textField{"TextField", BlendMode::Alpha(), Resource<GLProgram>("rect")};
        ProgramInstance fileField{"FileField", BlendMode::Alpha(), Resource<GLProgram>("rect")};
        // Inverts what lies under it: colour x (1 - destination).
        ProgramInstance cursor{"CursorForTextField", BlendMode::Enabled(7, 0), Resource<GLProgram>("rect")};

        // The instances, created at the first call (the resource registry
        // must be initialised by then).
        static ControlPrograms& Get();
    };

    // Palette colour 0 of the current palette (white without one).
    RgbaColor ControlPaletteColor();

    // How a bordered box looks.
    struct BoxLook
    {
        float brightness = 0.0f;
        RgbaColor baseColor;
        glm::vec2 horzVertBright{0.0f};
        float glowStrength = 0.0f;
        float backgroundBrightness = 1.0f;
    };

    // Binds the instance of the "button" program, sets every uniform (the
    // border at full brightness) and draws the rectangle.
    void DrawBox(ProgramInstance& program, const glm::mat4& viewProj, const FloatRect& rect, const BoxLook& look);

    // Binds the instance of the "rect" program and fills the rectangle with the colour.
    void DrawFilledRect(ProgramInstance& program, const glm::mat4& viewProj, const FloatRect& rect,
                        const RgbaColor& color);

    FloatRect ToFloatRect(const Rect& r);

    // What the controls set on their programs.
    const std::vector<ShaderUse>& ControlShaderUses();
}
