#pragma once

// The description of an off-screen render pass over one or more textures:
// colour attachment i is texture i.

#include "core/Object.h"
#include "kit/Array.h"
#include "platform/gpu/Types.h"

namespace Vantel
{
    class GLTexture;
    class RenderContext;

    struct ClearOptions
    {
        int flags = 0; // bit 0: clear every attachment when the pass begins
        float color[4] = {0, 0, 0, 0};
    };

    class GLFramebuffer : public Object
    {
    public:
        // At least one texture; width and height come from the first.
        GLFramebuffer(const Xli::Array<GLTexture*>& textures, const ClearOptions& options);
        GLFramebuffer(GLTexture* texture, const ClearOptions& options);

        // Becomes the context's framebuffer and opens its pass ("FBO Render
        // Pass"); the viewport is left as the caller set it.
        void Bind(RenderContext& context);
        // Ends the pass; no framebuffer is current after it.
        void Unbind(RenderContext& context);

        const gpu::RenderPassDescriptor& GetPassDescriptor() const { return pass_; }
        int GetWidth() const { return width_; }
        int GetHeight() const { return height_; }
        int GetAttachmentCount() const { return attachmentCount_; }
        const ClearOptions& GetClearOptions() const { return options_; }

    private:
        gpu::RenderPassDescriptor pass_;
        int width_ = 0, height_ = 0;
        int attachmentCount_ = 0;
        ClearOptions options_;
    };
}
