/*
 * Builds a render pass description once, from the textures and clear options, and replays it at
 * each Bind. Bind and Unbind must come in pairs around the drawing, as they set and clear the
 * context's current framebuffer along with the pass.
 */
#include "render/GLFramebuffer.h"

#include "render/GLTexture.h"
#include "render/RenderContext.h"

namespace Vantel
{
    GLFramebuffer::GLFramebuffer(const Xli::Array<GLTexture*>& textures, const ClearOptions& options)
        : options_(options)
    {
        for (size_t i = 0; i < textures.size(); ++i)
        {
            auto& a = pass_.colorAttachment(i);
            // The GPU handle is read here, so a texture needs its storage before this runs, and
            // storage made anew later is not picked up. A null entry keeps its index, so later
            // textures do not move down.
            a.texture = textures[i] ? textures[i]->GetTexture() : nullptr;
            if (options.flags & 1)
            {
                a.loadAction = gpu::LoadAction::Clear;
                a.clearColor = {options.color[0], options.color[1], options.color[2], options.color[3]};
            }
            else
            {
                // Load keeps what the texture already holds, so drawing adds to it.
                a.loadAction = gpu::LoadAction::Load;
                a.clearColor = {1, 1, 1, 1};
            }
            a.storeAction = gpu::StoreAction::Store;
        }
        // If the first texture is null, width and height stay 0.
        if (!textures.empty() && textures[0])
        {
            width_ = textures[0]->GetWidth();
            height_ = textures[0]->GetHeight();
        }
        attachmentCount_ = int(textures.size());
    }

    GLFramebuffer::GLFramebuffer(GLTexture* texture, const ClearOptions& options)
        : GLFramebuffer(Xli::Array<GLTexture*>{texture}, options)
    {}

    void GLFramebuffer::Bind(RenderContext& context)
    {
        context.SetCurrentFramebuffer(this);
        context.BeginRenderPass(pass_, "FBO Render Pass");
    }

    void GLFramebuffer::Unbind(RenderContext& context)
    {
        context.SetCurrentFramebuffer(nullptr);
        context.EndRenderPass();
    }
}
