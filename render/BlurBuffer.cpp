/*
 * Draws the scene and its glow source off-screen, blurs the glow by passing it back and forth
 * between two quarter-size textures, and combines the result in the pass the caller has open. A
 * frame goes through BeginScene, the scene's own drawing, Blur and then Composite, since each step
 * samples what the one before has finished. The programs live in one static shared by successive
 * buffers, while the textures and framebuffers belong to a single buffer that is replaced whole
 * when the size changes.
 */
#include "render/BlurBuffer.h"

#include "core/UserConfig.h"
#include "render/GLProgram.h"
#include "render/ProgramInstance.h"
#include "render/RenderContext.h"

#include <algorithm>

namespace Vantel
{
    namespace
    {
        constexpr int RenderTargetUsage = 5; // shader read and render target
        constexpr int RenderTargetFormat = int(gpu::PixelFormat::BGRA8Unorm);

        // A missing configuration counts as glow off, so the scene is then simply copied.
        bool GlowOn()
        {
            const UserConfig* config = UserConfig::Instance();
            return config && config->glow;
        }

        // The post-processing programs, made by the first buffer and kept for the run.
        struct PostProcessPrograms
        {
            ProgramInstance blur{"Blur", BlendMode::Disabled(), Resource<GLProgram>("postProc")};
            ProgramInstance distort{"PostProcDistort", BlendMode::Disabled(),
                                    Resource<GLProgram>("postProc.vert", "distortion.frag")};
            ProgramInstance copy{"PostProcCopy", BlendMode::Disabled(),
                                 Resource<GLProgram>("postProc.vert", "texture.frag")};
        };

        PostProcessPrograms& Programs()
        {
            static PostProcessPrograms programs;
            return programs;
        }

        Shared<GLTexture> MakeTarget(glm::ivec2 size)
        {
            Shared<GLTexture> texture = New<GLTexture>(RenderTargetUsage);
            texture->Create2D(size.x, size.y, RenderTargetFormat);
            return texture;
        }

        ClearOptions ClearToTransparent()
        {
            ClearOptions options;
            options.flags = 3;
            return options;
        }

        Shared<BlurBuffer>& Current()
        {
            static Shared<BlurBuffer> current;
            return current;
        }
    }

    glm::ivec2 QuarterSize(glm::ivec2 size)
    {
        // For example, 1001 by 3 gives 250 by 1: 250.25 is truncated, and 0.75 would become 0
        // without the lower bound.
        return {std::max(1, int(float(size.x) * 0.25f)), std::max(1, int(float(size.y) * 0.25f))};
    }

    BlurBuffer::BlurBuffer(glm::ivec2 size)
        : size_(size), scene_(MakeTarget(size)), glow_(MakeTarget(size)), quarterA_(MakeTarget(QuarterSize(size))),
          quarterB_(MakeTarget(QuarterSize(size)))
    {
        const ClearOptions clear = ClearToTransparent();
        sceneFramebuffer_ = New<GLFramebuffer>(Xli::Array<GLTexture*>{scene_.Get(), glow_.Get()}, clear);
        framebufferA_ = New<GLFramebuffer>(quarterA_.Get(), clear);
        framebufferB_ = New<GLFramebuffer>(quarterB_.Get(), clear);
        // Constructs the shared programs now and not in the middle of the first Blur or Composite;
        // later buffers find them already made.
        Programs();
    }

    void BlurBuffer::BeginScene(RenderContext& context)
    {
        // No pass is open yet: the new pass starts over its whole target.
        context.SetViewport(0, 0, size_.x, size_.y);
        sceneFramebuffer_->Bind(context);
    }

    std::array<BlurPass, BlurBuffer::PassCount> BlurBuffer::GetBlurPasses() const
    {
        const float w = float(size_.x), h = float(size_.y);
        std::array<BlurPass, PassCount> passes;
        for (int i = 0; i < PassCount; ++i)
        {
            BlurPass& p = passes[i];
            // Even passes draw into B and odd ones into A, each reading the texture the previous
            // pass wrote, so no pass samples its own target. The last index is 5, which leaves the
            // result in A, where Composite and GetBackgroundTexture look for it. An odd PassCount
            // would leave it in B.
            p.target = i % 2 == 0 ? framebufferB_.Get() : framebufferA_.Get();
            if (i == 0)
            {
                // Vertical, one full-size row, reading the full-size source.
                p.source = glow_.Get();
                p.delta = {0.0f, 1.0f / h};
            }
            else if (i % 2 == 1)
            {
                p.source = quarterB_.Get();
                // The step is one texel of the quarter-size source. At 1920 by 1080 the first pass
                // steps 1/1080 down, the odd passes 1/480 across and the later even ones 1/270
                // down.
                p.delta = {1.0f / (w * 0.25f), 0.0f};
            }
            else
            {
                p.source = quarterA_.Get();
                p.delta = {0.0f, 1.0f / (h * 0.25f)};
            }
        }
        return passes;
    }

    void BlurBuffer::Blur(RenderContext& context)
    {
        // Set on the scene's encoder; each blur pass starts over its whole target.
        context.SetViewport(0, 0, int(float(size_.x) * 0.25f), int(float(size_.y) * 0.25f));
        if (GlowOn())
        {
            ProgramInstance& blur = Programs().blur;
            for (const BlurPass& pass : GetBlurPasses())
            {
                pass.target->Bind(context); // ends the pass still open
                blur.Bind(context);
                blur.SetTexture(context, "Tex", 0, pass.source);
                blur.SetVec2(context, "Delta", pass.delta);
                context.DrawFullScreenQuad();
            }
        }
        // With glow off this ends the scene's pass. With glow on that pass ended at the first Bind
        // above, and the one still open is the last blur pass. Either way the textures must be
        // finished before Composite samples them.
        sceneFramebuffer_->Unbind(context);
    }

    void BlurBuffer::Composite(RenderContext& context)
    {
        // With glow off Blur has not drawn into quarter A for this frame, so only the scene is
        // sampled.
        if (!GlowOn())
        {
            ProgramInstance& copy = Programs().copy;
            copy.Bind(context);
            copy.SetTexture(context, "Tex", 0, scene_.Get());
            context.DrawFullScreenQuad();
            return;
        }
        ProgramInstance& p = Programs().distort;
        p.Bind(context);
        p.SetTexture(context, "Tex", 0, scene_.Get());
        p.SetTexture(context, "Blurred", 1, quarterA_.Get());
        p.SetFloat(context, "ScrollA", scrollA_);
        p.SetFloat(context, "ScrollB", scrollB_);
        p.SetFloat(context, "AmountA", amountA_);
        p.SetFloat(context, "AmountB", amountB_);
        // The mapping runs downwards: 0 gives 120 and 1 gives 3.141594, so the present 0.5 gives
        // 61.570797. The frequencies below scale upwards, 0.5 giving 5.
        p.SetFloat(context, "WidthA", 120.0f - 116.858406f * widthA_);
        p.SetFloat(context, "WidthB", 120.0f - 116.858406f * widthB_);
        p.SetFloat(context, "FreqA", 10.0f * freqA_);
        p.SetFloat(context, "FreqB", 10.0f * freqB_);
        context.DrawFullScreenQuad();
    }

    // The buffer keeps ownership, and the choice follows the setting, so fetch the pointer again
    // after a resize or a change of glow.
    GLTexture* BlurBuffer::GetBackgroundTexture() const { return GlowOn() ? quarterA_.Get() : scene_.Get(); }

    void ResizeBlurBuffer(glm::ivec2 size)
    {
        Shared<BlurBuffer>& current = Current();
        // Calling this again with an unchanged size keeps the textures and any pointer from
        // GetBlurBuffer valid; another size invalidates that pointer.
        if (current && current->GetSize() == size)
            return;
        current.Reset(); // the old targets go before the new ones are made
        current = New<BlurBuffer>(size);
    }

    BlurBuffer* GetBlurBuffer() { return Current().Get(); }

    // Without this call the static would keep the GPU objects until the program's statics are
    // destroyed at exit.
    void ReleaseBlurBuffer() { Current().Reset(); }
}
