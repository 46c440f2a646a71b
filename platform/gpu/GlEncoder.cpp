/*
 * Turns recorded draws into GL calls and gathers neighbouring draws that differ only in their
 * uniform blocks into batches, sent as instanced draws where the pipeline has a program for it. A
 * draw enters through execute(), which adds it to the open batch, or flushes that batch and then
 * issues the draw or opens a new one with it. A batch also goes out when its encoder finishes or
 * when another encoder starts, through the pointer in Core. Both issuing paths first call
 * refreshBound(), because bound_ mirrors the GL state and later steps skip calls that would change
 * nothing.
 */
#include "platform/gpu/GlCore.h"

#include <algorithm>
#include <cstring>

namespace gpu::gl
{
    namespace
    {
        // The return after the switch is reached only by a value outside the listed enumerators,
        // which is drawn as triangles.
        GLenum PrimitiveToGl(PrimitiveType p)
        {
            switch (p)
            {
            case PrimitiveType::Point: return GL_POINTS;
            case PrimitiveType::Line: return GL_LINES;
            case PrimitiveType::LineStrip: return GL_LINE_STRIP;
            case PrimitiveType::Triangle: return GL_TRIANGLES;
            case PrimitiveType::TriangleStrip: return GL_TRIANGLE_STRIP;
            }
            return GL_TRIANGLES;
        }

        // Zero marks a format that is not fed as floats; bindStreams() skips such an attribute.
        int Components(VertexFormat f)
        {
            switch (f)
            {
            case VertexFormat::Float: return 1;
            case VertexFormat::Float2: return 2;
            case VertexFormat::Float3: return 3;
            case VertexFormat::Float4: return 4;
            default: return 0;
            }
        }
    }

    // The base reads trace, validation and limits from core before core_ takes the pointer over,
    // as bases are initialised first. Load actions are carried out here, so a pass without draws
    // still clears its targets.
    GlRenderEncoder::GlRenderEncoder(std::shared_ptr<Core> core, const RenderPassDescriptor& pass)
        : RecordingRenderEncoder(pass, core->trace, core->validation, core->limits.maxInlineBytes),
          core_(std::move(core))
    {
        if (!core_->makeCurrent())
            return;
        core_->flushPendingDraws(); // drawn before this pass, as issued
        // Fetched and bound after the flush, because the flushed encoder may bind its own
        // framebuffer. A zero here makes execute() drop the draws of this pass.
        framebuffer_ = core_->framebuffer(pass);
        if (!framebuffer_)
            return;
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
        // Clears obey both the scissor and the colour mask. Leftovers from an earlier pass would
        // clear only part of the target or only some channels.
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        for (size_t i = 0; i < pass.colorAttachments.size(); ++i)
        {
            const auto& a = pass.colorAttachments[i];
            // Any other load action leaves the attachment's present contents in place.
            if (a.loadAction != LoadAction::Clear)
                continue;
            const GLfloat rgba[4] = {GLfloat(a.clearColor.red), GLfloat(a.clearColor.green), GLfloat(a.clearColor.blue),
                                     GLfloat(a.clearColor.alpha)};
            glClearBufferfv(GL_COLOR, GLint(i), rgba);
        }
        // Takes over ownership of the GL state and may wipe bound_, so the two facts known from
        // the calls above are entered after it, not before.
        refreshBound();
        bound_.framebuffer = true;
        bound_.scissorEnabled = false;
    }

    // An encoder dropped without being ended still sends its draws. It also has to leave Core,
    // which holds plain pointers to it in pendingDraws and stateOwner.
    GlRenderEncoder::~GlRenderEncoder()
    {
        if (!ended())
            finish();
    }

    // The batch goes out first, since its draws need the vertex array and the ownership that are
    // given up below.
    void GlRenderEncoder::finish()
    {
        flushBatch();
        // Others (and the desktop's own drawing) find no vertex array bound.
        if (core_->stateOwner == this && bound_.vaoKnown && bound_.vao && core_->makeCurrent())
            glBindVertexArray(0);
        if (core_->stateOwner == this)
            core_->stateOwner = nullptr;
    }

    // What bound_ says holds only while no other encoder has taken over and the binding epoch has
    // not moved. If encoder A draws, then B, then A again, A finds B as the owner, forgets
    // everything and sets its state anew.
    void GlRenderEncoder::refreshBound()
    {
        if (bound_.epoch == core_->bindingEpoch() && core_->stateOwner == this)
            return;
        bound_ = Bound{};
        bound_.epoch = core_->bindingEpoch();
        core_->stateOwner = this;
    }

    // Sends only what differs from bound_. Each value has a flag beside it or a state that counts
    // as unknown after a reset, so that a first use is sent even if the value happens to match the
    // default.
    void GlRenderEncoder::applyFixedState(const detail::EncoderState& s, const GlPipeline& pipeline)
    {
        if (!bound_.framebuffer)
        {
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
            bound_.framebuffer = true;
        }
        // Viewport and scissor keep the top-left origin: target row 0 is the top (see the vertex suffix).
        const Viewport& v = s.viewport;
        // A reference into bound_, not a copy: both comparisons below must be done before
        // viewportValue is overwritten.
        const Viewport& was = bound_.viewportValue;
        if (!bound_.viewport || v.originX != was.originX || v.originY != was.originY || v.width != was.width ||
            v.height != was.height)
            glViewport(GLint(v.originX), GLint(v.originY), GLsizei(v.width), GLsizei(v.height));
        // Tested apart from the rectangle, so a change of depth range alone does not resend the
        // viewport. The shared flag is set only after both tests for that reason.
        if (!bound_.viewport || v.znear != was.znear || v.zfar != was.zfar)
            glDepthRange(v.znear, v.zfar);
        bound_.viewport = true;
        bound_.viewportValue = v;
        // Draws are always scissored, while the clears in the constructor need the test off; the
        // first draw of a pass turns it on again.
        if (!bound_.scissorEnabled)
        {
            glEnable(GL_SCISSOR_TEST);
            bound_.scissorEnabled = true;
        }
        const ScissorRect& r = s.scissor;
        const ScissorRect& rWas = bound_.scissorValue;
        if (!bound_.scissor || r.x != rWas.x || r.y != rWas.y || r.width != rWas.width || r.height != rWas.height)
        {
            glScissor(r.x, r.y, r.width, r.height);
            bound_.scissor = true;
            bound_.scissorValue = r;
        }
        // The first attachment's blend settings apply to the whole pass, as glEnable() and
        // glBlendFuncSeparate() act on all draw buffers. The list is not empty:
        // newRenderPipelineState() refuses such a pipeline.
        const auto& blend = pipeline.descriptor().colorAttachments.front();
        const int enable = blend.blendingEnabled ? 1 : 0;
        if (bound_.blendEnabled != enable)
        {
            enable ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
            bound_.blendEnabled = enable;
        }
        // With blending off the factors have no effect and are not sent. The remembered ones stay
        // valid, so switching blending off and on again with the same factors costs no further
        // call.
        if (enable)
        {
            const std::array<GLenum, 4> factors{
                BlendFactorToGl(blend.sourceRGBBlendFactor), BlendFactorToGl(blend.destinationRGBBlendFactor),
                BlendFactorToGl(blend.sourceAlphaBlendFactor), BlendFactorToGl(blend.destinationAlphaBlendFactor)};
            // Addition is the one equation used here, so it is sent once after each reset and not
            // compared.
            if (!bound_.blendFunction)
                glBlendEquation(GL_FUNC_ADD);
            if (!bound_.blendFunction || factors != bound_.blendFactors)
                glBlendFuncSeparate(factors[0], factors[1], factors[2], factors[3]);
            bound_.blendFunction = true;
            bound_.blendFactors = factors;
        }
        if (!bound_.blendColor || s.blendColor != bound_.blendColorValue)
        {
            glBlendColor(s.blendColor[0], s.blendColor[1], s.blendColor[2], s.blendColor[3]);
            bound_.blendColor = true;
            bound_.blendColorValue = s.blendColor;
        }
    }

    // Tells whether a draw may open a batch. It must not be indexed, as drawCall() has no
    // instanced form for that, and the program must have at least one uniform block, the part that
    // can vary within a batch.
    bool GlRenderEncoder::batchable(GlPipeline& pipeline, const detail::DrawCall& call) const
    {
        if (call.indexed)
            return false;
        const LinkedProgram& p = pipeline.program();
        if (p.vertexBlockSize < 0 && p.fragmentBlockSize < 0)
            return false;
        // Streams from buffers are read at draw time: such draws go out at once.
        for (const auto& [location, attr] : pipeline.descriptor().attributes)
            if (attr.bufferIndex >= 0 && attr.bufferIndex < detail::kBufferSlots &&
                state().vertex[size_t(attr.bufferIndex)].buffer)
                return false;
        return true;
    }

    // Compares the current state with the copy taken when the batch began. Uniform blocks are not
    // among the reasons to refuse as such, since each draw brings its own: forty quads with the
    // same vertices and texture but different matrices can share a batch.
    bool GlRenderEncoder::joinsBatch(const GlPipeline& pipeline, const detail::DrawCall& call) const
    {
        const Batch& b = batch_;
        if (b.count == 0 || b.count >= MaxBatch || b.pipeline != &pipeline)
            return false;
        if (call.primitive != b.call.primitive || call.start != b.call.start || call.count != b.call.count)
            return false;
        const auto& s = state();
        const auto& t = b.state;
        const Viewport &v = s.viewport, &w = t.viewport;
        if (v.originX != w.originX || v.originY != w.originY || v.width != w.width || v.height != w.height ||
            v.znear != w.znear || v.zfar != w.zfar)
            return false;
        const ScissorRect &r = s.scissor, &q = t.scissor;
        if (r.x != q.x || r.y != q.y || r.width != q.width || r.height != q.height || s.blendColor != t.blendColor)
            return false;
        // Only units the program samples are compared, so a change on an unused unit does not
        // split the batch. Units past the slot range are left out here just as in bindTextures().
        for (const auto& sampler : pipeline.program().samplers)
        {
            const size_t unit = size_t(sampler.unit);
            if (unit < size_t(detail::kTextureSlots) &&
                (s.textures[unit] != t.textures[unit] || s.samplers[unit] != t.samplers[unit]))
                return false;
        }
        for (const auto& [location, attr] : pipeline.descriptor().attributes)
        {
            if (attr.bufferIndex < 0 || attr.bufferIndex >= detail::kBufferSlots)
                continue;
            // Inline streams are compared by content: setting the same vertices again for each
            // draw keeps the batch together.
            const auto& a = s.vertex[size_t(attr.bufferIndex)];
            const auto& c = t.vertex[size_t(attr.bufferIndex)];
            if (a.set != c.set || a.bytes != c.bytes)
                return false;
        }
        return true;
    }

    // Copies the state the batch will need later, because the encoder's own state moves on before
    // the flush. The count stays at 0 until appendToBatch() adds the draw, which execute() does
    // right after.
    void GlRenderEncoder::startBatch(GlPipeline& pipeline, const detail::DrawCall& call)
    {
        Batch& b = batch_;
        const auto& s = state();
        // This reference keeps the pipeline alive until the flush; b.pipeline below is a plain
        // pointer to the same object.
        b.state.pipeline = s.pipeline;
        b.state.viewport = s.viewport;
        b.state.scissor = s.scissor;
        b.state.blendColor = s.blendColor;
        b.state.textures = s.textures;
        b.state.samplers = s.samplers;
        // Only slots that feed an attribute are copied; the remaining slots are not needed for the
        // streams.
        for (const auto& [location, attr] : pipeline.descriptor().attributes)
            if (attr.bufferIndex >= 0 && attr.bufferIndex < detail::kBufferSlots)
                b.state.vertex[size_t(attr.bufferIndex)] = s.vertex[size_t(attr.bufferIndex)];
        b.call = call;
        b.pipeline = &pipeline;
        b.count = 0;
        const LinkedProgram& p = pipeline.program();
        // Zero stands for "no block". Otherwise at least 16 bytes are kept per draw: a size of 4
        // becomes 16, while 80 stays 80.
        b.vertexBlock = p.vertexBlockSize < 0 ? 0 : size_t(std::max(p.vertexBlockSize, 16));
        b.fragmentBlock = p.fragmentBlockSize < 0 ? 0 : size_t(std::max(p.fragmentBlockSize, 16));
        b.vertexBlocks.clear();
        b.fragmentBlocks.clear();
        // Lets Core::flushPendingDraws() reach this batch when another encoder starts, which keeps
        // the draws in the order they were issued.
        core_->pendingDraws = this;
    }

    // Blocks are packed end to end without alignment. With a block of 64 bytes the third draw lies
    // at bytes 128 to 191. The stride the GPU needs is applied only in issueInstanced().
    void GlRenderEncoder::appendToBatch()
    {
        // Bytes shorter than the block are padded with zeros; an unset block reads zeros.
        auto append = [](std::vector<uint8_t>& blocks, size_t block, const detail::BoundData& slot) {
            if (!block)
                return;
            const size_t at = blocks.size();
            blocks.resize(at + block, 0);
            // Bytes beyond the size of the block are cut off.
            if (slot.set)
                std::memcpy(blocks.data() + at, slot.data(), std::min(slot.size(), block));
        };
        append(batch_.vertexBlocks, batch_.vertexBlock, state().vertex[0]);
        append(batch_.fragmentBlocks, batch_.fragmentBlock, state().fragment[0]);
        ++batch_.count;
    }

    // Draws without a usable pipeline, framebuffer or context are dropped silently. Given three
    // alike draws and a fourth with another texture, the first opens a batch, two join it, and the
    // fourth sends the three before opening its own.
    void GlRenderEncoder::execute(const detail::DrawCall& call)
    {
        auto* pipeline = dynamic_cast<GlPipeline*>(state().pipeline.get());
        if (!pipeline || !pipeline->program().program || !framebuffer_ || !core_->makeCurrent())
            return;
        if (joinsBatch(*pipeline, call))
        {
            appendToBatch();
            return;
        }
        // Must come before the new draw is issued or batched: it preserves the drawing order, and
        // startBatch() overwrites the storage of the old batch.
        flushBatch();
        if (!batchable(*pipeline, call))
        {
            issue(state(), *pipeline, call);
            return;
        }
        startBatch(*pipeline, call);
        appendToBatch();
    }

    // The pointer in Core and the count are cleared before anything is drawn, so a nested call
    // finds nothing left to send. If the context cannot be made current, the pending draws are
    // lost.
    void GlRenderEncoder::flushBatch()
    {
        if (core_->pendingDraws == this)
            core_->pendingDraws = nullptr;
        Batch& b = batch_;
        const int count = b.count;
        b.count = 0;
        if (count == 0 || !b.pipeline || !core_->makeCurrent())
            return;
        // A single draw never asks for the instanced program, so that program is not requested for
        // pipelines whose draws do not repeat. An empty one leads to the loop further down.
        const InstancedProgram& ip = count > 1 ? b.pipeline->instanced() : InstancedProgram{};
        if (ip.program)
        {
            // The batch is cut to what the program's arrays can hold. With 100 draws and 64
            // instances the calls cover draws 0 to 63 and then 64 to 99.
            for (int first = 0; first < count; first += ip.instances)
                issueInstanced(ip, first, std::min(ip.instances, count - first));
        }
        else
        {
            // One by one, each with its own blocks.
            for (int i = 0; i < count; ++i)
            {
                // Slot 0 of each stage is rebuilt from the packed blocks as inline bytes, so that
                // issue() can treat it like a slot set by the caller. A stage without a block has
                // size 0 and gets an empty range.
                auto& v = b.state.vertex[0];
                auto& f = b.state.fragment[0];
                v.set = f.set = true;
                v.buffer = f.buffer = nullptr;
                v.bytes.assign(b.vertexBlocks.begin() + ptrdiff_t(size_t(i) * b.vertexBlock),
                               b.vertexBlocks.begin() + ptrdiff_t(size_t(i + 1) * b.vertexBlock));
                f.bytes.assign(b.fragmentBlocks.begin() + ptrdiff_t(size_t(i) * b.fragmentBlock),
                               b.fragmentBlocks.begin() + ptrdiff_t(size_t(i + 1) * b.fragmentBlock));
                issue(b.state, *b.pipeline, b.call);
            }
        }
        // The batch keeps no references past its draws.
        b.state.pipeline.reset();
        b.state.textures = {};
        b.state.samplers = {};
        b.pipeline = nullptr;
    }

    // Zero is a valid vertex array name, so a separate flag records whether the current binding is
    // known at all.
    void GlRenderEncoder::useProgram(GLuint program, GLuint vao)
    {
        if (bound_.program != program)
        {
            glUseProgram(program);
            bound_.program = program;
        }
        if (!bound_.vaoKnown || bound_.vao != vao)
        {
            glBindVertexArray(vao);
            bound_.vao = vao;
            bound_.vaoKnown = true;
        }
    }

    // The instance count applies to non-indexed draws only.
    void GlRenderEncoder::drawCall(const detail::DrawCall& call, int instances)
    {
        if (call.indexed)
        {
            auto* ib = dynamic_cast<GlBuffer*>(call.indexBuffer.get());
            if (!ib)
                return;
            // The index buffer binding is stored in the vertex array object, so this has to follow
            // useProgram(). It is not tracked in bound_ and is made for each indexed draw.
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ib->synced());
            glDrawElements(PrimitiveToGl(call.primitive), call.count,
                           call.indexType == IndexType::UInt16 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(call.indexOffset));
        }
        else if (instances > 1)
            glDrawArraysInstanced(PrimitiveToGl(call.primitive), call.start, call.count, instances);
        else
            glDrawArrays(PrimitiveToGl(call.primitive), call.start, call.count);
    }

    // Issues one draw on its own. The order matters: refreshBound() decides what the later steps
    // may skip, and useProgram() binds the vertex array into which bindStreams() writes its
    // pointers.
    void GlRenderEncoder::issue(const detail::EncoderState& s, GlPipeline& pipeline, const detail::DrawCall& call)
    {
        refreshBound();
        applyFixedState(s, pipeline);
        useProgram(pipeline.program().program, pipeline.vao());
        bindStreams(s, pipeline);
        bindUniforms(s, pipeline);
        bindTextures(s, pipeline);
        drawCall(call, 1);
    }

    // Draws count entries of the batch, beginning at first, with one instanced call. It follows
    // the order of issue(), but each uniform binding gets an array with one element per draw.
    void GlRenderEncoder::issueInstanced(const InstancedProgram& ip, int first, int count)
    {
        Batch& b = batch_;
        GlPipeline& pipeline = *b.pipeline;
        refreshBound();
        applyFixedState(b.state, pipeline);
        useProgram(ip.program, pipeline.vao());
        bindStreams(b.state, pipeline);
        // Each draw's blocks at the element stride. The whole array is bound;
        // only the elements of these draws are written (the others are never read).
        auto blocks = [&](const std::vector<uint8_t>& from, size_t block, size_t stride, GLuint binding) {
            if (!block)
                return;
            // The element stride must be at least the block size, or the last copy would run past
            // scratch_. With a block of 48, a stride of 64 and first = 64, element 1 is copied
            // from byte 65 * 48 = 3120 to byte 64.
            scratch_.assign(stride * size_t(count), 0);
            for (int i = 0; i < count; ++i)
                std::memcpy(scratch_.data() + size_t(i) * stride, from.data() + size_t(first + i) * block, block);
            // The bound range has to cover the block as the shader declares it, even if fewer
            // elements are written, so room for all instances is claimed. No Last record is
            // passed, so the bytes are put into the ring each time.
            bindUniformBytes(scratch_.data(), scratch_.size(), binding, nullptr, stride * size_t(ip.instances));
        };
        const size_t align = size_t(core_->limits.uniformOffsetAlignment);
        // Asked for before either array is written, with one alignment gap for each. Two arrays of
        // 4096 bytes at an alignment of 256 need 8704 bytes. A stage without a block adds nothing.
        core_->uniformRing().reserve((b.vertexBlock ? ip.vertexStride * size_t(ip.instances) + align : 0) +
                                     (b.fragmentBlock ? ip.fragmentStride * size_t(ip.instances) + align : 0));
        blocks(b.vertexBlocks, b.vertexBlock, ip.vertexStride, 0);
        blocks(b.fragmentBlocks, b.fragmentBlock, ip.fragmentStride, 1);
        bindTextures(b.state, pipeline);
        drawCall(b.call, count);
    }

    // Points the vertex inputs at their data. The record of what is set belongs to the pipeline,
    // not to bound_, because these settings live in the pipeline's vertex array, which must
    // already be bound.
    void GlRenderEncoder::bindStreams(const detail::EncoderState& s, GlPipeline& pipeline)
    {
        const auto& desc = pipeline.descriptor();
        constexpr GLint maxAttribs = GlPipeline::MaxAttributes;
        auto& attributes = pipeline.attributes(core_->bindingEpoch());
        std::array<bool, GlPipeline::MaxAttributes> used{};
        // Room for every inline stream of the draw at once.
        size_t inlineBytes = 0;
        // Counted per attribute, with up to 16 bytes each for alignment. Two attributes reading
        // the same 96-byte slot reserve 224 bytes, which is more than needed but never too little.
        for (const auto& [location, attr] : desc.attributes)
            if (attr.bufferIndex >= 0 && attr.bufferIndex < detail::kBufferSlots)
                if (const auto& slot = s.vertex[size_t(attr.bufferIndex)]; slot.set && !slot.buffer)
                    inlineBytes += slot.bytes.size() + 16;
        if (inlineBytes)
            core_->vertexRing().reserve(inlineBytes);
        for (const auto& [location, attr] : desc.attributes)
        {
            // Each continue in this loop leaves used[] false for the location, so the pass at the
            // end disables an input that an earlier draw had enabled.
            if (location < 0 || location >= maxAttribs)
                continue;
            auto layout = desc.layouts.find(attr.bufferIndex);
            int comps = Components(attr.format);
            if (attr.bufferIndex < 0 || attr.bufferIndex >= detail::kBufferSlots || layout == desc.layouts.end() || !comps)
                continue;
            const auto& slot = s.vertex[size_t(attr.bufferIndex)];
            if (!slot.set)
                continue;
            GLuint buffer = 0;
            size_t offset = 0;
            if (auto* b = dynamic_cast<GlBuffer*>(slot.buffer.get()))
            {
                buffer = b->synced();
                offset = slot.offset;
            }
            else
            {
                // The record is kept per buffer slot, not per location, so attributes interleaved
                // in one slot share it. The ring's name is read only after the put, so it is that
                // of the buffer holding the bytes.
                offset = core_->vertexRing().putOnce(lastVertexBytes_[size_t(attr.bufferIndex)], slot.bytes.data(),
                                                     slot.bytes.size(), 16);
                buffer = core_->vertexRing().name();
            }
            // The attribute's place within the vertex is added to the start of the stream: 256 in
            // the buffer plus 8 in the vertex gives 264.
            offset += size_t(attr.offset);
            GlPipeline::Attribute& a = attributes[size_t(location)];
            if (a.buffer != buffer || a.offset != offset || a.stride != layout->second.stride || a.components != comps)
            {
                // glVertexAttribPointer() takes its buffer from the GL_ARRAY_BUFFER binding at the
                // time of the call, so the two calls belong together.
                glBindBuffer(GL_ARRAY_BUFFER, buffer);
                glVertexAttribPointer(GLuint(location), comps, GL_FLOAT, GL_FALSE, layout->second.stride,
                                      reinterpret_cast<const void*>(offset));
                a.buffer = buffer;
                a.offset = offset;
                a.stride = layout->second.stride;
                a.components = comps;
            }
            if (!a.enabled)
            {
                glEnableVertexAttribArray(GLuint(location));
                a.enabled = true;
            }
            used[size_t(location)] = true;
        }
        // Inputs without a stream read the constant (0, 0, 0, 1).
        for (GLint i = 0; i < maxAttribs; ++i)
            if (!used[size_t(i)] && attributes[size_t(i)].enabled)
            {
                glDisableVertexAttribArray(GLuint(i));
                attributes[size_t(i)].enabled = false;
            }
    }

    // Puts the bytes into the uniform ring and binds the range, unless that range is already bound
    // there. With last the ring can compare against the previous upload; without it claim may ask
    // for more room than is written: 192 bytes with a claim of 4096 bind 4096.
    void GlRenderEncoder::bindUniformBytes(const void* bytes, size_t size, GLuint binding, Ring::Last* last, size_t claim)
    {
        Ring& ring = core_->uniformRing();
        // GL accepts only range offsets that are multiples of this limit.
        const size_t align = size_t(core_->limits.uniformOffsetAlignment);
        const size_t offset = last ? ring.putOnce(*last, bytes, size, align) : ring.put(bytes, size, align, claim);
        size = std::max(size, claim);
        Bound::Range& range = bound_.uniformRanges[binding];
        if (range.buffer != ring.name() || range.offset != offset || range.size != size)
        {
            glBindBufferRange(GL_UNIFORM_BUFFER, binding, ring.name(), GLintptr(offset), GLsizeiptr(size));
            range = {ring.name(), offset, size};
        }
    }

    // Binding 0 carries the vertex block and binding 1 the fragment block, the same numbers
    // issueInstanced() uses. For an 80-byte block, a slot with 64 bytes leaves the last 16 at
    // zero.
    void GlRenderEncoder::bindUniforms(const detail::EncoderState& s, GlPipeline& pipeline)
    {
        const auto& p = pipeline.program();
        const size_t align = size_t(core_->limits.uniformOffsetAlignment);
        auto bind = [&](int blockSize, const detail::BoundData& slot, GLuint binding) {
            // A negative size means the stage has no block, so its binding is left as it is.
            if (blockSize < 0)
                return;
            // Bytes shorter than the block are padded with zeros; an unset block reads zeros.
            scratch_.assign(size_t(std::max(blockSize, 16)), 0);
            if (slot.set)
                std::memcpy(scratch_.data(), slot.data(), std::min(slot.size(), size_t(blockSize)));
            bindUniformBytes(scratch_.data(), scratch_.size(), binding, &lastUniformBytes_[binding]);
        };
        // Room for both blocks at once.
        core_->uniformRing().reserve(size_t(std::max(p.vertexBlockSize, 16)) +
                                     size_t(std::max(p.fragmentBlockSize, 16)) + 2 * align);
        bind(p.vertexBlockSize, s.vertex[0], 0);
        bind(p.fragmentBlockSize, s.fragment[0], 1);
    }

    // Gives each sampler of the program a texture of the right type. A missing texture, or a 2D
    // one where an array is expected, is replaced by the core's dummy of the type the shader
    // declares.
    void GlRenderEncoder::bindTextures(const detail::EncoderState& s, GlPipeline& pipeline)
    {
        for (const auto& sampler : pipeline.program().samplers)
        {
            if (sampler.unit >= detail::kTextureSlots)
                continue;
            auto* texture = dynamic_cast<GlTexture*>(s.textures[size_t(sampler.unit)].get());
            GLuint name = 0;
            if (texture && texture->textureType() == sampler.type)
                name = texture->name();
            if (!name)
                name = core_->dummyTexture(sampler.type);
            auto* samplerState = dynamic_cast<GlSampler*>(s.samplers[size_t(sampler.unit)].get());
            // With sampler name 0 the texture's own filter and wrap settings apply.
            const GLuint samplerName = samplerState ? samplerState->name() : 0;
            // Making a texture or sampler may have moved the epoch.
            refreshBound();
            // Looked at only after refreshBound(), which may just have reset it; a unit that is no
            // longer known is then bound again.
            Bound::Unit& unit = bound_.units[size_t(sampler.unit)];
            if (unit.known && unit.texture == name && unit.sampler == samplerName)
                continue;
            glActiveTexture(GLenum(GL_TEXTURE0 + sampler.unit));
            glBindTexture(sampler.type == TextureType::Type2DArray ? GL_TEXTURE_2D_ARRAY : GL_TEXTURE_2D, name);
            glBindSampler(GLuint(sampler.unit), samplerName);
            unit = {name, samplerName, true};
        }
    }

    // Called when a render encoder starts. flushBatch() clears the pointer itself, so a second
    // call does nothing.
    void Core::flushPendingDraws()
    {
        if (pendingDraws)
            pendingDraws->flushBatch();
    }

    // Copies from a buffer to one slice of a texture. Objects of another class, a missing context
    // or a zero name end the copy without an error.
    void GlBlitEncoder::executeCopy(detail::HostBuffer& buffer, size_t offset, size_t bytesPerRow, const Region& r,
                                    Texture& texture, int slice)
    {
        auto* gb = dynamic_cast<GlBuffer*>(&buffer);
        auto* t = dynamic_cast<GlTexture*>(&texture);
        if (!gb || !t || !core_->makeCurrent())
            return;
        GLuint name = t->name();
        GLuint pbo = gb->synced();
        if (!name || !pbo)
            return;
        // The source is the buffer object, so offset travels as a pointer value that GL reads as a
        // byte position in that buffer; it is never dereferenced on the host.
        t->uploadNow(r, slice, reinterpret_cast<const void*>(offset), bytesPerRow, pbo);
    }
}
