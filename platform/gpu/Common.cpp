/*
 * Records GPU calls in a Trace, keeps the state they set and passes accepted work on to hooks such
 * as execute(), executeCopy() and finishWork(). Bindings gather in the render encoder's state_
 * until a draw is checked against them, so pipeline and buffers must be set before the draw. A
 * command buffer goes from commit() through finishWork(), presenting and scheduleCompletion();
 * complete() then runs the handlers and releases waiters. Refused calls return without throwing,
 * and validate_ gates the encoders' error reports.
 */
#include "platform/gpu/Common.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace gpu::detail
{
    // The body reads file_, since the parameter has already been moved from; only vertex sources
    // are parsed for attributes.
    SourceFunction::SourceFunction(ShaderFile file) : file_(std::move(file))
    {
        if (file_.type == FunctionType::Vertex)
            attributes_ = ParseVertexAttributes(file_.source);
    }

    SourceLibrary::SourceLibrary(const std::string& directory)
    {
        for (auto& f : LoadShaderDirectory(directory))
        {
            // Copied first, because f is moved into the SourceFunction within the emplace call.
            auto name = f.functionName;
            functions_.emplace(name, std::make_shared<SourceFunction>(std::move(f)));
        }
    }

    // Hands out the library's shared instance, so repeated calls for one name return the same
    // object; an unknown name gives null.
    std::shared_ptr<Function> SourceLibrary::newFunction(const std::string& name)
    {
        auto it = functions_.find(name);
        return it == functions_.end() ? nullptr : it->second;
    }

    std::vector<std::string> SourceLibrary::functionNames() const
    {
        std::vector<std::string> names;
        for (const auto& [name, f] : functions_)
            names.push_back(name);
        std::sort(names.begin(), names.end());
        return names;
    }

    // Only level 0 is accepted, and the region may touch the far edges: in a 64-wide texture, x 32
    // with width 32 passes and width 33 does not. Zero sizes pass, so callers filter them before
    // copying.
    bool RecordingTexture::contains(const Region& r, int level, int slice) const
    {
        return level == 0 && slice >= 0 && slice < desc_.arrayLength && r.origin.x >= 0 && r.origin.y >= 0 &&
               r.size.width >= 0 && r.size.height >= 0 && r.origin.x + r.size.width <= desc_.width &&
               r.origin.y + r.size.height <= desc_.height;
    }

    void RecordingTexture::replaceRegion(const Region& region, int level, int slice, const void* bytes,
                                         size_t bytesPerRow, size_t /*bytesPerImage*/)
    {
        if (!bytes)
            return;
        if (desc_.storageMode == StorageMode::Private)
        {
            trace_.validationError("replaceRegion on a private texture");
            return;
        }
        // Comes before the row check because it rules out a negative width, which would turn huge
        // when cast to size_t.
        if (!contains(region, level, slice))
        {
            trace_.validationError("replaceRegion outside the texture");
            return;
        }
        if (bytesPerRow < size_t(region.size.width) * BytesPerPixel(desc_.pixelFormat))
        {
            trace_.validationError("replaceRegion with rows shorter than the region");
            return;
        }
        if (region.size.width == 0 || region.size.height == 0)
            return;
        trace_.record("replaceRegion", {}, {region.size.width, region.size.height, slice});
        upload(region, slice, bytes, bytesPerRow);
    }

    HostBuffer::HostBuffer(size_t length, StorageMode mode) : length_(length), mode_(mode)
    {
        // Rounded up to the alignment, never zero bytes, zero-filled.
        size_t alloc = std::max<size_t>(64, (length + 63) / 64 * 64);
        // aligned_alloc wants a size that is a multiple of the alignment, hence a length of 65
        // takes 128 bytes and 0 takes 64.
        memory_.reset(static_cast<uint8_t*>(std::aligned_alloc(64, alloc)));
        if (memory_)
            std::memset(memory_.get(), 0, alloc);
    }

    // Keeps a single range covering every change since the last take: 0-10 followed by 90-100
    // yields 0-100, untouched bytes included. The lock is shared with takeModifiedRange, so the
    // two can run on different threads.
    void HostBuffer::didModifyRange(size_t offset, size_t length)
    {
        std::lock_guard lock(mutex_);
        offset = std::min(offset, length_);
        // Capping length first keeps the sum from wrapping: with length_ 100, offset 90 and the
        // largest size_t as length, end is min(100, 190) = 100.
        size_t end = std::min(length_, offset + std::min(length, length_));
        if (end <= offset)
            return;
        // Equal ends mean nothing is pending; a min with that 0 would stretch the range down to
        // the start of the buffer.
        if (dirtyEnd_ == dirtyBegin_)
        {
            dirtyBegin_ = offset;
            dirtyEnd_ = end;
        }
        else
        {
            dirtyBegin_ = std::min(dirtyBegin_, offset);
            dirtyEnd_ = std::max(dirtyEnd_, end);
        }
    }

    // Returns begin and end, not a length. Reading and emptying under one lock means no change
    // slips in between and is lost.
    std::pair<size_t, size_t> HostBuffer::takeModifiedRange()
    {
        std::lock_guard lock(mutex_);
        auto r = std::make_pair(dirtyBegin_, dirtyEnd_);
        dirtyBegin_ = dirtyEnd_ = 0;
        return r;
    }

    // A bound buffer takes precedence over inline bytes. An offset at or past its end yields 0
    // rather than a wrapped difference.
    size_t BoundData::size() const
    {
        if (buffer)
            return buffer->length() > offset ? buffer->length() - offset : 0;
        return bytes.size();
    }

    const uint8_t* BoundData::data() const
    {
        if (buffer)
            return static_cast<const uint8_t*>(buffer->contents()) + offset;
        return bytes.data();
    }

    RecordingRenderEncoder::RecordingRenderEncoder(const RenderPassDescriptor& pass, Trace& trace, bool validate,
                                                   int maxInlineBytes)
        : pass_(pass), trace_(trace), validate_(validate), maxInlineBytes_(maxInlineBytes)
    {
        // Attachment 0 alone sets the target size that the initial viewport and the scissor checks
        // use.
        if (!pass_.colorAttachments.empty() && pass_.colorAttachments[0].texture)
        {
            targetWidth_ = pass_.colorAttachments[0].texture->width();
            targetHeight_ = pass_.colorAttachments[0].texture->height();
        }
        // A new encoder starts with the viewport and scissor over the whole target.
        state_.viewport = {0, 0, double(targetWidth_), double(targetHeight_), 0, 1};
        state_.scissor = {0, 0, targetWidth_, targetHeight_};
        if (trace_.enabled())
        {
            // Attachment count first, then the load actions in order, so two attachments give
            // three values.
            std::vector<int64_t> values{int64_t(pass_.colorAttachments.size())};
            for (const auto& a : pass_.colorAttachments)
                values.push_back(int64_t(a.loadAction));
            trace_.record("beginPass", {}, std::move(values));
        }
    }

    // Only reports the omission; finish() is not run here, so an encoder has to be ended
    // explicitly.
    RecordingRenderEncoder::~RecordingRenderEncoder()
    {
        if (!ended_ && validate_)
            trace_.validationError("render encoder destroyed without endEncoding");
    }

    void RecordingRenderEncoder::setLabel(const std::string& label) { trace_.record("passLabel", label); }

    void RecordingRenderEncoder::setRenderPipelineState(std::shared_ptr<RenderPipelineState> state)
    {
        // Null or a state of another type leaves no pipeline, and validDraw refuses draws until
        // one is set. A mismatched attachment count is kept too, and refused at the draw.
        state_.pipeline = std::dynamic_pointer_cast<BasicPipelineState>(state);
        trace_.record("pipeline", state ? state->label() : std::string());
        if (validate_ && state_.pipeline &&
            state_.pipeline->descriptor().colorAttachments.size() != pass_.colorAttachments.size())
            trace_.validationError("pipeline " + state->label() + " has " +
                                   std::to_string(state_.pipeline->descriptor().colorAttachments.size()) +
                                   " colour attachments, the pass " + std::to_string(pass_.colorAttachments.size()));
    }

    void RecordingRenderEncoder::setViewport(const Viewport& v)
    {
        state_.viewport = v;
        trace_.record("viewport", {}, {int64_t(v.originX), int64_t(v.originY), int64_t(v.width), int64_t(v.height)});
    }

    void RecordingRenderEncoder::setScissorRect(const ScissorRect& r)
    {
        trace_.record("scissor", {}, {r.x, r.y, r.width, r.height});
        if (r.x < 0 || r.y < 0 || r.width < 0 || r.height < 0 || r.x + r.width > targetWidth_ ||
            r.y + r.height > targetHeight_)
        {
            if (validate_)
                trace_.validationError("scissor rectangle outside the target");
            // Clamped into the target, as a release build of the interface would.
            int x0 = std::clamp(r.x, 0, targetWidth_), y0 = std::clamp(r.y, 0, targetHeight_);
            // Against a 100-wide target, x -10 with width 50 becomes x 0, width 40, and x 150 with
            // width 10 becomes x 100, width 0. Using x0 as the lower bound keeps the width from
            // going negative.
            int x1 = std::clamp(r.x + std::max(r.width, 0), x0, targetWidth_);
            int y1 = std::clamp(r.y + std::max(r.height, 0), y0, targetHeight_);
            state_.scissor = {x0, y0, x1 - x0, y1 - y0};
            return;
        }
        state_.scissor = r;
    }

    void RecordingRenderEncoder::setBlendColor(float r, float g, float b, float a)
    {
        state_.blendColor = {r, g, b, a};
        // The trace holds whole numbers cut toward zero, so 0.5 is logged as 127; the state keeps
        // the floats.
        trace_.record("blendColor", {}, {int64_t(r * 255), int64_t(g * 255), int64_t(b * 255), int64_t(a * 255)});
    }

    void RecordingRenderEncoder::setBytes(std::array<BoundData, kBufferSlots>& table, const char* stage,
                                          const void* bytes, size_t length, int index)
    {
        // Null bytes are accepted with length 0, which binds an empty slot that still counts as
        // set.
        if (index < 0 || index >= kBufferSlots || (!bytes && length))
            return;
        if (validate_ && length > size_t(maxInlineBytes_))
            trace_.validationError(std::string("inline ") + stage + " bytes of " + std::to_string(length) +
                                   " exceed the limit");
        auto& slot = table[size_t(index)];
        slot.set = true;
        // Dropped because size() and data() prefer a buffer and would ignore the new bytes. These
        // are copied below, so the caller may reuse its memory on return.
        slot.buffer.reset();
        slot.offset = 0;
        slot.bytes.assign(static_cast<const uint8_t*>(bytes), static_cast<const uint8_t*>(bytes) + length);
        trace_.record("bytes", stage, {index, int64_t(length)});
    }

    void RecordingRenderEncoder::setVertexBytes(const void* bytes, size_t length, int index)
    {
        setBytes(state_.vertex, "vertex", bytes, length, index);
    }

    void RecordingRenderEncoder::setFragmentBytes(const void* bytes, size_t length, int index)
    {
        setBytes(state_.fragment, "fragment", bytes, length, index);
    }

    void RecordingRenderEncoder::setVertexBuffer(std::shared_ptr<Buffer> buffer, size_t offset, int index)
    {
        if (index < 0 || index >= kBufferSlots)
            return;
        auto& slot = state_.vertex[size_t(index)];
        // Tested before the move below leaves buffer null; passing null unbinds the slot. The
        // offset is stored as given and takes effect in BoundData::size().
        slot.set = buffer != nullptr;
        slot.bytes.clear();
        slot.buffer = std::move(buffer);
        slot.offset = offset;
    }

    void RecordingRenderEncoder::setFragmentBuffer(std::shared_ptr<Buffer> buffer, size_t offset, int index)
    {
        if (index < 0 || index >= kBufferSlots)
            return;
        auto& slot = state_.fragment[size_t(index)];
        slot.set = buffer != nullptr;
        slot.bytes.clear();
        slot.buffer = std::move(buffer);
        slot.offset = offset;
    }

    void RecordingRenderEncoder::setFragmentTexture(std::shared_ptr<Texture> texture, int index)
    {
        if (index < 0 || index >= kTextureSlots)
            return;
        trace_.record("texture", {}, {index, texture ? texture->width() : 0, texture ? texture->height() : 0});
        state_.textures[size_t(index)] = std::move(texture);
    }

    void RecordingRenderEncoder::setFragmentSamplerState(std::shared_ptr<SamplerState> sampler, int index)
    {
        if (index < 0 || index >= kTextureSlots)
            return;
        state_.samplers[size_t(index)] = std::move(sampler);
    }

    bool RecordingRenderEncoder::validDraw(const DrawCall& call)
    {
        if (ended_)
        {
            if (validate_)
                trace_.validationError("draw after endEncoding");
            return false;
        }
        if (!state_.pipeline || call.count <= 0 || call.start < 0)
            return false;
        const auto& d = state_.pipeline->descriptor();
        if (d.colorAttachments.size() != pass_.colorAttachments.size())
            return false; // the interface refuses such a draw
        // An indexed draw counts indices, not vertices, so its reach into the streams cannot be
        // told from start and count.
        if (!call.indexed)
        {
            for (const auto& [index, layout] : d.layouts)
            {
                if (index < 0 || index >= kBufferSlots)
                    continue;
                const auto& slot = state_.vertex[size_t(index)];
                // The stream must hold the last vertex read: stride 16, start 2 and count 3 need
                // 16 * 5 = 80 bytes. An unset slot is passed over.
                if (slot.set && slot.size() < size_t(layout.stride) * size_t(call.start + call.count))
                {
                    if (validate_)
                        trace_.validationError("vertex stream " + std::to_string(index) + " holds " +
                                               std::to_string(slot.size()) + " bytes, the draw reads " +
                                               std::to_string(layout.stride * (call.start + call.count)));
                    return false;
                }
            }
        }
        return true;
    }

    void RecordingRenderEncoder::draw(const DrawCall& call)
    {
        // Recorded before the check, so the trace also shows draws that validDraw refuses.
        trace_.record("draw", state_.pipeline ? state_.pipeline->label() : std::string(),
                      {int64_t(call.primitive), call.start, call.count});
        if (validDraw(call))
            execute(call);
    }

    void RecordingRenderEncoder::drawPrimitives(PrimitiveType type, int vertexStart, int vertexCount)
    {
        DrawCall call;
        call.primitive = type;
        call.start = vertexStart;
        call.count = vertexCount;
        draw(call);
    }

    void RecordingRenderEncoder::drawIndexedPrimitives(PrimitiveType type, int indexCount, IndexType indexType,
                                                       std::shared_ptr<Buffer> indexBuffer, size_t indexBufferOffset)
    {
        if (!indexBuffer)
            return;
        // Offset 4 with six UInt16 indices needs 4 + 12 = 16 bytes. A negative count adds nothing
        // here and is refused later by validDraw. A buffer that is too short returns before
        // draw(), leaving no draw entry in the trace.
        size_t need = indexBufferOffset + size_t(std::max(indexCount, 0)) * (indexType == IndexType::UInt16 ? 2 : 4);
        if (need > indexBuffer->length())
        {
            if (validate_)
                trace_.validationError("index buffer too short");
            return;
        }
        DrawCall call;
        call.primitive = type;
        call.count = indexCount;
        call.indexed = true;
        call.indexType = indexType;
        call.indexBuffer = std::move(indexBuffer);
        call.indexOffset = indexBufferOffset;
        draw(call);
    }

    void RecordingRenderEncoder::endEncoding()
    {
        if (ended_)
            return;
        // Set first, so a repeated call returns early and later draws are refused; endPass is
        // recorded once finish() has returned.
        ended_ = true;
        finish();
        trace_.record("endPass");
    }

    void RecordingBlitEncoder::copyFromBuffer(std::shared_ptr<Buffer> buffer, size_t offset, size_t bytesPerRow,
                                              size_t /*bytesPerImage*/, Size size, std::shared_ptr<Texture> texture,
                                              int slice, int level, Origin origin)
    {
        // The copy needs a HostBuffer and a RecordingTexture; null or another kind is ignored
        // without a trace entry.
        auto* host = dynamic_cast<HostBuffer*>(buffer.get());
        auto* target = dynamic_cast<RecordingTexture*>(texture.get());
        if (!host || !target || ended_)
            return;
        Region region{origin, size};
        trace_.record("blitCopy", {}, {size.width, size.height, slice});
        size_t rowBytes = size_t(size.width) * BytesPerPixel(target->pixelFormat());
        // The last row needs only its pixels, not the full stride: 10 pixels by 3 rows at 64 bytes
        // per row takes 64 * 2 + 40 = 168 bytes. The height test comes first because height - 1
        // would wrap for zero.
        bool fits = size.height <= 0 || (bytesPerRow >= rowBytes &&
                                         offset + bytesPerRow * size_t(size.height - 1) + rowBytes <= host->length());
        if (!target->contains(region, level, slice) || !fits)
        {
            if (validate_)
                trace_.validationError("copyFromBuffer outside the buffer or the texture");
            return;
        }
        if (size.width > 0 && size.height > 0)
            executeCopy(*host, offset, bytesPerRow, region, *target, slice);
    }

    void RecordingBlitEncoder::optimizeContentsForGPUAccess(std::shared_ptr<Texture> texture)
    {
        if (texture)
            trace_.record("optimize", {}, {texture->width(), texture->height()});
    }

    void RecordingBlitEncoder::endEncoding() { ended_ = true; }

    void BasicCommandBuffer::setLabel(const std::string& label)
    {
        label_ = label;
        trace_.record("commandBuffer", label);
    }

    void BasicCommandBuffer::addCompletedHandler(std::function<void()> handler)
    {
        if (handler && status_ < CommandBufferStatus::Committed)
            handlers_.push_back(std::move(handler));
    }

    void BasicCommandBuffer::presentDrawable(std::shared_ptr<Drawable> drawable)
    {
        if (drawable)
            drawables_.push_back(std::move(drawable));
    }

    void BasicCommandBuffer::commit()
    {
        // Relies on the status values rising through the life cycle; a second commit does nothing.
        if (status_ >= CommandBufferStatus::Committed)
            return;
        status_ = CommandBufferStatus::Committed;
        trace_.record("commit", label_);
        finishWork();
        for (auto& d : drawables_)
        {
            trace_.record("present", label_);
            d->present();
        }
        drawables_.clear();
        // Set before scheduleCompletion(), because completion may already run during that call and
        // its Completed status would otherwise be overwritten.
        status_ = CommandBufferStatus::Scheduled;
        scheduleCompletion();
    }

    void BasicCommandBuffer::complete()
    {
        // Handlers could be added only before the commit: the list is this
        // thread's alone now.
        auto handlers = std::move(handlers_);
        status_ = CommandBufferStatus::Completed;
        trace_.record("completed", label_);
        for (auto& h : handlers)
            h();
        {
            // Set after the handlers, so waitUntilCompleted returns only once they have all run. A
            // handler must therefore not wait on its own buffer, as that wait would never end.
            std::lock_guard lock(doneMutex_);
            done_ = true;
        }
        doneChanged_.notify_all();
    }

    void BasicCommandBuffer::waitUntilCompleted()
    {
        // Nothing would wake a wait on an uncommitted buffer, so it returns at once.
        if (status_ < CommandBufferStatus::Committed)
            return;
        std::unique_lock lock(doneMutex_);
        doneChanged_.wait(lock, [this] { return done_; });
    }

    bool ValidTextureDescriptor(const TextureDescriptor& d, const Limits& limits)
    {
        if (d.width <= 0 || d.height <= 0 || d.width > limits.maxTextureSize || d.height > limits.maxTextureSize)
            return false;
        if (d.arrayLength < 1 || d.arrayLength > limits.maxArrayLayers)
            return false;
        if (d.textureType == TextureType::Type2D && d.arrayLength != 1)
            return false;
        // Both accepted formats take four bytes per pixel, which is why BytesPerPixel can return a
        // constant; a format of another size must change the two together.
        return d.pixelFormat == PixelFormat::RGBA8Unorm || d.pixelFormat == PixelFormat::BGRA8Unorm;
    }

    size_t BytesPerPixel(PixelFormat) { return 4; }
}
