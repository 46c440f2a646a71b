/*
 * Hands out the command buffers, keeps the open render encoder and the clip stack, and issues the
 * draws. Command buffers are created on first request and given up on commit, so the next request
 * starts a new one. A pass goes from BeginRenderPass through SetViewport, a program's Bind and its
 * setters to a draw call. PrepareDraw then checks the encoder and the program and uploads the
 * uniforms; if either is not ready, the draw is silently skipped.
 */
#include "render/RenderContext.h"

#include "render/ProgramInstance.h"
#include "render/Projection.h"

#include <algorithm>

namespace Vantel
{
    // Null when there is no queue or the queue gives no buffer; the next call then tries again.
    std::shared_ptr<gpu::CommandBuffer> RenderContext::GetRenderCommandBuffer()
    {
        if (!renderBuffer_ && queue_)
        {
            renderBuffer_ = queue_->commandBuffer();
            if (renderBuffer_)
                renderBuffer_->setLabel("RenderCommandBuffer");
        }
        return renderBuffer_;
    }

    std::shared_ptr<gpu::CommandBuffer> RenderContext::GetBlitCommandBuffer()
    {
        if (!blitBuffer_ && queue_)
        {
            blitBuffer_ = queue_->commandBuffer();
            if (blitBuffer_)
                blitBuffer_->setLabel("BlitCommandBuffer");
        }
        return blitBuffer_;
    }

    std::shared_ptr<gpu::BlitCommandEncoder> RenderContext::GetBlitEncoder()
    {
        if (!blitEncoder_)
            if (auto cb = GetBlitCommandBuffer())
                blitEncoder_ = cb->blitCommandEncoder();
        return blitEncoder_;
    }

    void RenderContext::CommitBlitCommands()
    {
        if (!blitBuffer_)
            return;
        // An encoder has to be ended before its command buffer is committed.
        if (blitEncoder_)
            blitEncoder_->endEncoding();
        // The members are emptied before the commit, so later requests start a fresh buffer and
        // never add to a committed one.
        auto cb = std::move(blitBuffer_);
        blitEncoder_.reset();
        cb->commit();
    }

    // Does not end an open pass; EndRenderPass has to come first.
    void RenderContext::CommitRenderCommands()
    {
        if (!renderBuffer_)
            return;
        auto cb = std::move(renderBuffer_);
        cb->commit();
    }

    // Ends a pass that is still open, since a command buffer takes one encoder at a time. Without
    // a command buffer encoder_ stays null and the draws of this pass do nothing.
    void RenderContext::BeginRenderPass(const gpu::RenderPassDescriptor& pass, const Xli::String& label)
    {
        EndRenderPass();
        if (auto cb = GetRenderCommandBuffer())
            encoder_ = cb->renderCommandEncoder(pass);
        if (encoder_)
            encoder_->setLabel(label);
    }

    void RenderContext::EndRenderPass()
    {
        if (encoder_)
            encoder_->endEncoding();
        encoder_.reset();
    }

    void RenderContext::SetViewport(int x, int y, int width, int height)
    {
        if (encoder_)
            encoder_->setViewport({double(x), double(y), double(width), double(height), 0.0, 1.0});
        // Stored even without an encoder, because ScissorFor and ResetScissor need the target
        // size.
        viewportWidth_ = width;
        viewportHeight_ = height;
    }

    void RenderContext::SetBlendColor(float red, float green, float blue, float alpha)
    {
        if (encoder_)
            encoder_->setBlendColor(red, green, blue, alpha);
    }

    // The rectangle is stored as given, not intersected with the one below it, and only the top
    // one limits the scissor. For nested clips, push a rectangle that ApplyScissor has already
    // cut. The encoder is not touched here.
    void RenderContext::PushClipRect(const IntRect& rect) { clipRects_.push_back(rect); }

    void RenderContext::PushClipRect(const FloatRect& rect) { PushClipRect(rect.Truncated()); }

    void RenderContext::PushClipRect(int x, int y, int width, int height)
    {
        PushClipRect(IntRect{x, y, x + width, y + height});
    }

    void RenderContext::PopClipRect()
    {
        if (!clipRects_.empty())
            clipRects_.pop_back();
    }

    // Cuts r to the top clip rectangle, in place, then converts it to target pixels. With a
    // viewport 1600 wide and a projection width of 800, f is 2 and {10, 10, 60, 30} becomes x 20,
    // y 20, width 100, height 40.
    gpu::ScissorRect RenderContext::ScissorFor(IntRect& r) const
    {
        if (!clipRects_.empty())
        {
            const IntRect& t = clipRects_.back();
            r = {std::max(r.x0, t.x0), std::max(r.y0, t.y0), std::min(r.x1, t.x1), std::min(r.y1, t.y1)};
        }
        // Projection units to target pixels; before any projection the units are pixels.
        float projectionWidth = GetLastProjectionWidth();
        float f = projectionWidth > 0 ? float(viewportWidth_) / projectionWidth : 1.0f;
        auto round = [f](int v) { return int(float(v) * f + 0.5f); };
        int width = int(float(r.x1 - r.x0) * f + 0.5f);
        int height = int(float(r.y1 - r.y0) * f + 0.5f);
        int x = std::max(0, round(r.x0));
        int y = std::max(0, round(r.y0));
        // x 1550 with width 100 in a 1600 viewport is cut to 50. A rectangle entirely to one side
        // of the clip has a negative width by now and ends at 0. The branch also keeps clamp's
        // upper bound from falling below its lower one, which std::clamp does not allow.
        if (x < viewportWidth_)
            width = std::clamp(width, 0, viewportWidth_ - x);
        else
        {
            x = viewportWidth_;
            width = 0;
        }
        if (y < viewportHeight_)
            height = std::clamp(height, 0, viewportHeight_ - y);
        else
        {
            y = viewportHeight_;
            height = 0;
        }
        return {x, y, width, height};
    }

    // The caller's rect comes back cut to the clip, still in projection units; the overloads below
    // work on a local copy and do not return it.
    void RenderContext::ApplyScissor(IntRect& rect)
    {
        gpu::ScissorRect s = ScissorFor(rect);
        if (encoder_)
            encoder_->setScissorRect(s);
    }

    void RenderContext::ApplyScissor(int x, int y, int width, int height)
    {
        IntRect r{x, y, x + width, y + height};
        ApplyScissor(r);
    }

    void RenderContext::ApplyScissor(const FloatRect& rect)
    {
        IntRect r = rect.Truncated();
        ApplyScissor(r);
    }

    // A false result leaves both rect and the encoder's scissor as they were.
    bool RenderContext::ApplyScissorIfClipped(IntRect& rect)
    {
        if (clipRects_.empty())
            return false;
        ApplyScissor(rect);
        return true;
    }

    bool RenderContext::ApplyScissorIfClipped(const FloatRect& rect)
    {
        IntRect r = rect.Truncated();
        return ApplyScissorIfClipped(r);
    }

    void RenderContext::ResetScissor()
    {
        if (encoder_)
            encoder_->setScissorRect({0, 0, viewportWidth_, viewportHeight_});
    }

    // Uniforms are uploaded here, so setters must run before the draw call they are meant for.
    bool RenderContext::PrepareDraw()
    {
        if (!program_ || !encoder_ || !program_->CanDraw())
            return false;
        program_->UploadUniforms(*this);
        return true;
    }

    // Call only after PrepareDraw returned true, as program_ and encoder_ are used unchecked. A
    // stream the vertex function does not declare is skipped.
    void RenderContext::SetStream(const Xli::String& name, const void* bytes, size_t length)
    {
        int slot = program_->GetAttributeBuffer(name);
        if (slot >= 0)
            encoder_->setVertexBytes(bytes, length, slot);
    }

    namespace
    {
        // Two triangles sharing the diagonal from (0, 0) to (1, 1). The 12 floats are 48 bytes:
        // six vertices at the 8-byte stride of a Float2 attribute.
        const float UnitQuad[12] = {0, 0, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1};
        const float FullScreenQuad[12] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
    }

    void RenderContext::DrawUnitQuad()
    {
        if (!PrepareDraw())
            return;
        SetStream(StreamPosition, UnitQuad, sizeof UnitQuad);
        encoder_->drawPrimitives(gpu::PrimitiveType::Triangle, 0, 6);
    }

    void RenderContext::DrawTexturedUnitQuad()
    {
        if (!PrepareDraw())
            return;
        SetStream(StreamPosition, UnitQuad, sizeof UnitQuad);
        // The corners of the unit square serve as texture coordinates too, so UV equals position.
        SetStream(StreamUV, UnitQuad, sizeof UnitQuad);
        encoder_->drawPrimitives(gpu::PrimitiveType::Triangle, 0, 6);
    }

    void RenderContext::DrawFullScreenQuad()
    {
        if (!PrepareDraw())
            return;
        SetStream(StreamPosition, FullScreenQuad, sizeof FullScreenQuad);
        encoder_->drawPrimitives(gpu::PrimitiveType::Triangle, 0, 6);
    }

    void RenderContext::DrawRectOutline(const FloatRect& r)
    {
        if (!PrepareDraw())
            return;
        const float o = 0.375f;
        // Five points for four edges: a line strip does not close itself, so the first corner is
        // repeated. Every corner moves by the same offset, which keeps the size.
        const float points[10] = {r.x0 + o, r.y0 + o, r.x1 + o, r.y0 + o, r.x1 + o,
                                  r.y1 + o, r.x0 + o, r.y1 + o, r.x0 + o, r.y0 + o};
        SetStream(StreamPosition, points, sizeof points);
        encoder_->drawPrimitives(gpu::PrimitiveType::LineStrip, 0, 5);
    }

    void RenderContext::DrawTriangle(glm::vec2 a, glm::vec2 b, glm::vec2 c)
    {
        if (!PrepareDraw())
            return;
        const float points[6] = {a.x, a.y, b.x, b.y, c.x, c.y};
        SetStream(StreamPosition, points, sizeof points);
        encoder_->drawPrimitives(gpu::PrimitiveType::Triangle, 0, 3);
    }

    // The count is in vertices, not triangles: 6 draws two triangles and reads 48 bytes of
    // positions and 96 of colours.
    void RenderContext::DrawColoredTriangles(const glm::vec2* positions, const glm::vec4* colors, int count)
    {
        if (count <= 0 || !PrepareDraw())
            return;
        SetStream(StreamPosition, positions, sizeof(glm::vec2) * size_t(count));
        SetStream(StreamColor, colors, sizeof(glm::vec4) * size_t(count));
        encoder_->drawPrimitives(gpu::PrimitiveType::Triangle, 0, count);
    }

    void RenderContext::DrawQuadStreams(int slotA, const std::array<glm::vec2, 6>& streamA, int slotB,
                                        const std::array<glm::vec2, 6>& streamB)
    {
        if (!PrepareDraw())
            return;
        // Six vertices of 8 bytes each, so sizeof gives exactly the bytes the draw reads.
        static_assert(sizeof(streamA) == 48);
        if (slotA >= 0)
            encoder_->setVertexBytes(streamA.data(), sizeof streamA, slotA);
        if (slotB >= 0)
            encoder_->setVertexBytes(streamB.data(), sizeof streamB, slotB);
        encoder_->drawPrimitives(gpu::PrimitiveType::Triangle, 0, 6);
    }

    // One context shared by all callers, constructed on the first call.
    RenderContext& GetRenderContext()
    {
        static RenderContext context;
        return context;
    }

    void BeginScreenPass(const Xli::String& label, gpu::View& view, RenderContext& context, float width, float height)
    {
        // The pass comes first because SetViewport acts on the encoder it opens.
        context.BeginRenderPass(view.currentRenderPassDescriptor(), label);
        context.SetViewport(0, 0, int(width), int(height));
    }
}
