#include "render/ShaderContract.h"

namespace Vantel
{
    namespace
    {
        using T = gpu::DataType;
        const ShaderUse::Stream Position2{"Position", T::Float2};
        const ShaderUse::Uniform ViewProj{"viewProj", T::Float4x4};
        const auto Tex2D = gpu::TextureType::Type2D;
    }

    std::vector<ShaderUse::Uniform> RectProgramUniforms(std::vector<ShaderUse::Uniform> own)
    {
        own.insert(own.begin(), ViewProj);
        own.insert(own.end(), {{"x", T::Float}, {"y", T::Float}, {"w", T::Float}, {"h", T::Float}});
        return own;
    }

    std::vector<ShaderUse::Uniform> ButtonProgramUniforms()
    {
        return RectProgramUniforms({{"brightness", T::Float},
                                    {"borderBrightness", T::Float},
                                    {"backgroundBrightness", T::Float},
                                    {"glowStrength", T::Float},
                                    {"horzVertBright", T::Float2},
                                    {"baseColor", T::Float4}});
    }

    const std::vector<ShaderUse>& RenderShaderUses()
    {
        // Instance rows: what each drawing routine sets before its primitive.
        static const std::vector<ShaderUse> uses = {
            // Text: only the projection, the atlas and the three streams (colour per vertex).
            {"GLFont",
             "msdf.vert",
             "msdf.frag",
             {ViewProj},
             {{"msdf", gpu::TextureType::Type2DArray}},
             {{"Position", T::Float3}, {"UV", T::Float3}, {"Color", T::Float4}}},
            // Glow: the blur passes, the composite and the plain copy (full-screen quads).
            {"Blur", "postProc.vert", "postProc.frag", {{"Delta", T::Float2}}, {{"Tex", Tex2D}}, {Position2}},
            {"PostProcDistort",
             "postProc.vert",
             "distortion.frag",
             {{"ScrollA", T::Float},
              {"ScrollB", T::Float},
              {"AmountA", T::Float},
              {"AmountB", T::Float},
              {"WidthA", T::Float},
              {"WidthB", T::Float},
              {"FreqA", T::Float},
              {"FreqB", T::Float}},
             {{"Tex", Tex2D}, {"Blurred", Tex2D}},
             {Position2}},
            {"PostProcCopy", "postProc.vert", "texture.frag", {}, {{"Tex", Tex2D}}, {Position2}},
            // Outlines and triangles of the editing overlay, the selection rectangle, the cursor.
            {"Add Pipeline", "constant.vert", "constant.frag", {ViewProj, {"color", T::Float4}}, {}, {Position2}},
            {"Selection", "rect.vert", "rect.frag", RectProgramUniforms({{"color", T::Float4}}), {}, {Position2}},
            // Pictures and video frames.
            {"Image",
             "image.vert",
             "image.frag",
             RectProgramUniforms({{"brightness", T::Float}, {"borderBrightness", T::Float}, {"baseColor", T::Float4}}),
             {{"tex", Tex2D}},
             {Position2}},
            // Bordered boxes: labels, containers, editor buttons, keys, scrollbars, tabs.
            {"Button", "button.vert", "button.frag", ButtonProgramUniforms(), {}, {Position2}},
            // A texture placed as a rectangle (the palette editor's panel texture).
            {"PaletteEditorPanelTexture",
             "texture.vert",
             "texture.frag",
             RectProgramUniforms({}),
             {{"Tex", Tex2D}},
             {Position2}},
        };
        return uses;
    }
}
