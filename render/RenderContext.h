#pragma once

// The frame's GPU state: command queue, the frame's render and blit command
// buffers, the open pass and its encoder, the current program and
// off-screen target, the viewport, and the stack of clip rectangles that
// becomes the scissor when a drawing routine asks for it. Also the draw
// primitives through which every widget draws.

#include "kit/Array.h"
#include "kit/String.h"
#include "platform/gpu/Device.h"
#include "render/RenderTypes.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <memory>

namespace Vantel
{
    class ProgramInstance;
    class GLFramebuffer;

    // The vertex stream names the primitives and the text renderer look up.
    inline const Xli::String StreamPosition = "Position";
    inline const Xli::String StreamUV = "UV";
    inline const Xli::String StreamColor = "Color";

    class RenderContext
    {
    public:
        RenderContext() = default;
        RenderContext(const RenderContext&) = delete;
        RenderContext& operator=(const RenderContext&) = delete;

        void SetCommandQueue(std::shared_ptr<gpu::CommandQueue> queue) { queue_ = std::move(queue); }
        const std::shared_ptr<gpu::CommandQueue>& GetCommandQueue() const { return queue_; }

        // Created on first use in a frame, labelled "RenderCommandBuffer".
        std::shared_ptr<gpu::CommandBuffer> GetRenderCommandBuffer();
        // Created on first use, labelled "BlitCommandBuffer".
        std::shared_ptr<gpu::CommandBuffer> GetBlitCommandBuffer();
        std::shared_ptr<gpu::BlitCommandEncoder> GetBlitEncoder();
        // Ends the blit encoder, commits the blit buffer and forgets both.
        void CommitBlitCommands();
        void CommitRenderCommands();

        // Opens a render encoder on the render command buffer (ending one still open).
        void BeginRenderPass(const gpu::RenderPassDescriptor& pass, const Xli::String& label);
        void EndRenderPass();
        gpu::RenderCommandEncoder* GetRenderEncoder() const { return encoder_.get(); }

        ProgramInstance* GetCurrentProgram() const { return program_; }
        void SetCurrentProgram(ProgramInstance* program) { program_ = program; }
        GLFramebuffer* GetCurrentFramebuffer() const { return framebuffer_; }
        void SetCurrentFramebuffer(GLFramebuffer* framebuffer) { framebuffer_ = framebuffer; }

        // Sets the viewport on the open encoder (if any) and stores its size.
        void SetViewport(int x, int y, int width, int height);
        int GetViewportWidth() const { return viewportWidth_; }
        int GetViewportHeight() const { return viewportHeight_; }
        void SetBlendColor(float red, float green, float blue, float alpha);

        // Clipping: push only appends (no intersection); pop on an empty stack does nothing.
        void PushClipRect(const IntRect& rect);
        void PushClipRect(const FloatRect& rect);
        void PushClipRect(int x, int y, int width, int height);
        void PopClipRect();
        const Xli::Array<IntRect>& GetClipRects() const { return clipRects_; }
        // Intersects the rectangle with the top of the stack (written back),
        // turns it into target pixels and sets it as the scissor.
        void ApplyScissor(IntRect& rect);
        void ApplyScissor(int x, int y, int width, int height);
        void ApplyScissor(const FloatRect& rect);
        bool ApplyScissorIfClipped(IntRect& rect);
        bool ApplyScissorIfClipped(const FloatRect& rect);
        void ResetScissor();
        // The scissor ApplyScissor computes for a rectangle, without setting it.
        gpu::ScissorRect ScissorFor(IntRect& rect) const;

        // The primitives: each uploads the current program's uniforms, passes
        // its streams inline and draws. Without a bound program, an open pass
        // or a built pipeline, nothing is drawn.
        void DrawUnitQuad();
        void DrawTexturedUnitQuad();
        void DrawFullScreenQuad();
        void DrawRectOutline(const FloatRect& rect);
        void DrawTriangle(glm::vec2 a, glm::vec2 b, glm::vec2 c);
        // Triangles from a "Position" stream and a "Color" stream, one entry
        // per vertex (count a multiple of 3).
        void DrawColoredTriangles(const glm::vec2* positions, const glm::vec4* colors, int count);
        void DrawQuadStreams(int slotA, const std::array<glm::vec2, 6>& streamA, int slotB,
                             const std::array<glm::vec2, 6>& streamB);

    private:
        bool PrepareDraw();
        void SetStream(const Xli::String& name, const void* bytes, size_t length);

        std::shared_ptr<gpu::CommandQueue> queue_;
        std::shared_ptr<gpu::CommandBuffer> renderBuffer_, blitBuffer_;
        std::shared_ptr<gpu::BlitCommandEncoder> blitEncoder_;
        std::shared_ptr<gpu::RenderCommandEncoder> encoder_;
        ProgramInstance* program_ = nullptr;
        GLFramebuffer* framebuffer_ = nullptr;
        int viewportWidth_ = 0, viewportHeight_ = 0;
        Xli::Array<IntRect> clipRects_;
    };

    // The application's render context.
    RenderContext& GetRenderContext();

    // Opens the on-screen pass on the view's current pass descriptor, labels
    // it and sets the viewport (0, 0, width, height), the size truncated.
    void BeginScreenPass(const Xli::String& label, gpu::View& view, RenderContext& context, float width, float height);

    // Pushes a clip rectangle for its lifetime, so an exception in drawing
    // code cannot leave a stale clip behind.
    class ClipScope
    {
    public:
        ClipScope(RenderContext& context, const IntRect& rect) : context_(context) { context_.PushClipRect(rect); }
        ~ClipScope() { context_.PopClipRect(); }
        ClipScope(const ClipScope&) = delete;
        ClipScope& operator=(const ClipScope&) = delete;

    private:
        RenderContext& context_;
    };

    // Resets the scissor on every way out of a scope that set one.
    class ScissorScope
    {
    public:
        explicit ScissorScope(RenderContext& context) : context_(context) {}
        ~ScissorScope() { context_.ResetScissor(); }
        ScissorScope(const ScissorScope&) = delete;
        ScissorScope& operator=(const ScissorScope&) = delete;

    private:
        RenderContext& context_;
    };
}
