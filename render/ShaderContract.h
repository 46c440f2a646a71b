#pragma once

// What a drawing class asks of its shader program, as data: the instance,
// its program files, and every uniform, texture and vertex stream it sets.
// A drawing class keeps its rows next to its draw code; CheckShaderUse
// builds the pipelines and compares the rows with their reflection.

#include "kit/String.h"
#include "platform/gpu/Device.h"

#include <vector>

namespace Vantel
{
    struct ShaderUse
    {
        struct Uniform
        {
            Xli::String name;
            gpu::DataType type;
        };
        struct TextureUse
        {
            Xli::String name;
            gpu::TextureType type;
        };
        struct Stream
        {
            Xli::String name;
            gpu::DataType type;
        };

        Xli::String instance;
        Xli::String vertexFile;
        Xli::String fragmentFile;
        std::vector<Uniform> uniforms;
        std::vector<TextureUse> textures;
        std::vector<Stream> streams;
    };

    // Everything wrong with the use on the current GPU device, for one and two
    // colour attachments; empty when the program serves it.
    std::vector<Xli::String> CheckShaderUse(const ShaderUse& use);

    // The uniforms of a program drawn into a rectangle: viewProj, then `own`,
    // then x, y, w and h.
    std::vector<ShaderUse::Uniform> RectProgramUniforms(std::vector<ShaderUse::Uniform> own);

    // The uniforms of the "button" program (bordered boxes: labels,
    // containers, editor buttons, keys, scrollbars, tabs).
    std::vector<ShaderUse::Uniform> ButtonProgramUniforms();

    // The uses of the render subsystem's own callers: the primitives, the
    // post-processing passes and the instances whose uniforms the drawing
    // code fixes.
    const std::vector<ShaderUse>& RenderShaderUses();
}
