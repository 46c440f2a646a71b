/*
 * Splits each object into a recording half and an execution half. The public calls keep
 * descriptors, slot tables and draw parameters, while protected virtual hooks (upload, execute,
 * finish, executeCopy, finishWork, scheduleCompletion) have defaults that reach no GPU, so these
 * classes also work with no graphics API behind them. Textures, encoders and command buffers hold
 * a reference to one Trace, which must outlive them. State set on a render encoder gathers in an
 * EncoderState, and a DrawCall carries what belongs to a single draw; an execute override reads
 * both. Command buffers carry a second thread's completion back through an atomic status and a
 * mutex with a condition variable.
 */
#pragma once

// Parts shared by every device: the shader library over source files, the
// recording textures, host-memory buffers, encoders that keep the slot
// tables, trace and validation, and command buffers that present and run
// completion handlers. A device derives from these and adds execution.

#include "platform/gpu/Device.h"
#include "platform/gpu/ShaderSource.h"
#include "platform/gpu/Trace.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <unordered_map>

namespace gpu::detail
{
    // Keeps the whole ShaderFile, source text included, because a device compiles from file()
    // later; creating the function needs no graphics context.
    class SourceFunction : public Function
    {
    public:
        explicit SourceFunction(ShaderFile file);
        const std::string& name() const override { return file_.functionName; }
        FunctionType functionType() const override { return file_.type; }
        const std::vector<VertexAttribute>& vertexAttributes() const override { return attributes_; }
        const ShaderFile& file() const { return file_; }

    private:
        ShaderFile file_;
        std::vector<VertexAttribute> attributes_;
    };

    class SourceLibrary : public Library
    {
    public:
        explicit SourceLibrary(const std::string& directory);
        std::shared_ptr<Function> newFunction(const std::string& name) override;
        std::vector<std::string> functionNames() const override;

    private:
        // Holds shared ownership, so a function stays alive at the same address as long as the
        // library does, which matters to caches keyed by that address.
        std::unordered_map<std::string, std::shared_ptr<SourceFunction>> functions_;
    };

    // Keeps its own copy of the descriptor, so the size and format answers need no query to the
    // GPU and do not follow later changes to the caller's descriptor.
    class RecordingTexture : public Texture
    {
    public:
        RecordingTexture(const TextureDescriptor& d, Trace& trace) : desc_(d), trace_(trace) {}
        TextureType textureType() const override { return desc_.textureType; }
        PixelFormat pixelFormat() const override { return desc_.pixelFormat; }
        int width() const override { return desc_.width; }
        int height() const override { return desc_.height; }
        int arrayLength() const override { return desc_.arrayLength; }
        int usage() const override { return desc_.usage; }
        StorageMode storageMode() const override { return desc_.storageMode; }
        const TextureDescriptor& descriptor() const { return desc_; }
        // Final, so a device cannot replace the recording entry point; it overrides upload() for
        // the transfer itself. The hook receives a slice but no level, in keeping with contains(),
        // which accepts level 0 only.
        void replaceRegion(const Region& region, int level, int slice, const void* bytes, size_t bytesPerRow,
                           size_t bytesPerImage) final;
        // True when the region lies inside one slice of level 0.
        bool contains(const Region& region, int level, int slice) const;

    protected:
        virtual void upload(const Region&, int /*slice*/, const void* /*bytes*/, size_t /*bytesPerRow*/) {}
        TextureDescriptor desc_;
        Trace& trace_;
    };

    // The memory lives on the CPU side for the buffer's whole life. A device that mirrors it on
    // the GPU learns through takeModifiedRange() which bytes to send again.
    class HostBuffer : public Buffer
    {
    public:
        HostBuffer(size_t length, StorageMode mode);
        size_t length() const override { return length_; }
        void* contents() override { return memory_.get(); }
        void didModifyRange(size_t offset, size_t length) override;
        StorageMode storageMode() const { return mode_; }
        // The range written since the last call, or {0, 0}; clears it.
        std::pair<size_t, size_t> takeModifiedRange();

    private:
        struct Free
        {
            // The memory goes back through std::free, so it has to come from the malloc family;
            // memory from new[] must not be put in memory_.
            void operator()(uint8_t* p) const { std::free(p); }
        };
        size_t length_;
        StorageMode mode_;
        std::unique_ptr<uint8_t, Free> memory_;
        std::mutex mutex_;
        // Both start at 0, which is the {0, 0} that stands for nothing written.
        size_t dirtyBegin_ = 0, dirtyEnd_ = 0;
    };

    class BasicSampler : public SamplerState
    {
    public:
        explicit BasicSampler(const SamplerDescriptor& d) : desc_(d) {}
        const SamplerDescriptor& descriptor() const override { return desc_; }

    private:
        SamplerDescriptor desc_;
    };

    class BasicPipelineState : public RenderPipelineState
    {
    public:
        explicit BasicPipelineState(const RenderPipelineDescriptor& d) : desc_(d) {}
        const std::string& label() const override { return desc_.label; }
        const RenderPipelineDescriptor& descriptor() const { return desc_; }

    private:
        RenderPipelineDescriptor desc_;
    };

    // Valid buffer indices are 0 to 30 in each stage, and texture and sampler indices 0 to 15,
    // since these constants size the arrays in EncoderState.
    constexpr int kBufferSlots = 31;
    constexpr int kTextureSlots = 16;

    // One slot of a buffer table, filled either with inline bytes or with a shared buffer and an
    // offset. size() and data() give both kinds the same form, so a reader need not know which one
    // was bound.
    struct BoundData
    {
        // Tells a slot that was never filled from one that was filled with zero bytes.
        bool set = false;
        std::vector<uint8_t> bytes;     // inline bytes, when no buffer
        std::shared_ptr<Buffer> buffer; // a bound buffer
        size_t offset = 0;
        size_t size() const;
        const uint8_t* data() const;
    };

    // Everything a draw needs from its encoder.
    struct EncoderState
    {
        std::shared_ptr<BasicPipelineState> pipeline;
        Viewport viewport;
        ScissorRect scissor;
        std::array<float, 4> blendColor{0, 0, 0, 0};
        std::array<BoundData, kBufferSlots> vertex;
        std::array<BoundData, kBufferSlots> fragment;
        std::array<std::shared_ptr<Texture>, kTextureSlots> textures;
        std::array<std::shared_ptr<SamplerState>, kTextureSlots> samplers;
    };

    // Serves both draw forms: the three index fields at the end count only when indexed is true.
    // The shared_ptr keeps the index buffer alive while the call is carried out.
    struct DrawCall
    {
        PrimitiveType primitive = PrimitiveType::Triangle;
        int start = 0;
        int count = 0;
        bool indexed = false;
        IndexType indexType = IndexType::UInt16;
        std::shared_ptr<Buffer> indexBuffer;
        size_t indexOffset = 0;
    };

    // Bindings persist from draw to draw in state_, so a device's execute() sees the accumulated
    // tables and not just what changed since the last draw. The defaults of execute() and finish()
    // do nothing, which leaves an encoder that only records.
    class RecordingRenderEncoder : public RenderCommandEncoder
    {
    public:
        RecordingRenderEncoder(const RenderPassDescriptor& pass, Trace& trace, bool validate, int maxInlineBytes);
        // By the time this runs, the derived part is already destroyed, so a virtual call made
        // from here reaches the empty finish() below and not a device's override. A device with
        // work to finish has to do it before then.
        ~RecordingRenderEncoder() override;
        void setLabel(const std::string& label) override;
        void setRenderPipelineState(std::shared_ptr<RenderPipelineState> state) override;
        void setViewport(const Viewport& viewport) override;
        void setScissorRect(const ScissorRect& rect) override;
        void setBlendColor(float red, float green, float blue, float alpha) override;
        void setVertexBytes(const void* bytes, size_t length, int index) override;
        void setFragmentBytes(const void* bytes, size_t length, int index) override;
        void setVertexBuffer(std::shared_ptr<Buffer> buffer, size_t offset, int index) override;
        void setFragmentBuffer(std::shared_ptr<Buffer> buffer, size_t offset, int index) override;
        void setFragmentTexture(std::shared_ptr<Texture> texture, int index) override;
        void setFragmentSamplerState(std::shared_ptr<SamplerState> sampler, int index) override;
        void drawPrimitives(PrimitiveType type, int vertexStart, int vertexCount) override;
        void drawIndexedPrimitives(PrimitiveType type, int indexCount, IndexType indexType,
                                   std::shared_ptr<Buffer> indexBuffer, size_t indexBufferOffset) override;
        void endEncoding() override;

        const RenderPassDescriptor& pass() const { return pass_; }
        const EncoderState& state() const { return state_; }

    protected:
        virtual void execute(const DrawCall&) {}
        virtual void finish() {}
        bool ended() const { return ended_; }

    private:
        // Shared by the vertex and fragment calls: the table picks the stage's slots, and the
        // stage text names it in messages.
        void setBytes(std::array<BoundData, kBufferSlots>& table, const char* stage, const void* bytes, size_t length,
                      int index);
        void draw(const DrawCall& call);
        bool validDraw(const DrawCall& call);

        RenderPassDescriptor pass_;
        Trace& trace_;
        bool validate_;
        int maxInlineBytes_;
        int targetWidth_ = 0, targetHeight_ = 0;
        EncoderState state_;
        bool ended_ = false;
    };

    // copyFromBuffer is final and takes the interface's Buffer and Texture; executeCopy receives
    // the HostBuffer behind it and a Region in place of separate size and origin, so a device
    // writes only the transfer.
    class RecordingBlitEncoder : public BlitCommandEncoder
    {
    public:
        RecordingBlitEncoder(Trace& trace, bool validate) : trace_(trace), validate_(validate) {}
        void copyFromBuffer(std::shared_ptr<Buffer> buffer, size_t offset, size_t bytesPerRow, size_t bytesPerImage,
                            Size size, std::shared_ptr<Texture> texture, int slice, int level, Origin origin) final;
        void optimizeContentsForGPUAccess(std::shared_ptr<Texture> texture) override;
        void endEncoding() override;

    protected:
        virtual void executeCopy(HostBuffer&, size_t /*offset*/, size_t /*bytesPerRow*/, const Region&, Texture&,
                                 int /*slice*/)
        {}
        Trace& trace_;
        bool validate_;
        bool ended_ = false;
    };

    // Commits on the owner thread; completion may be reported on another.
    class BasicCommandBuffer : public CommandBuffer
    {
    public:
        explicit BasicCommandBuffer(Trace& trace) : trace_(trace) {}
        void setLabel(const std::string& label) override;
        const std::string& label() const override { return label_; }
        void addCompletedHandler(std::function<void()> handler) override;
        void presentDrawable(std::shared_ptr<Drawable> drawable) override;
        void commit() override;
        void waitUntilCompleted() override;
        CommandBufferStatus status() const override { return status_.load(); }

    protected:
        // Sends every command encoded so far on its way to the GPU.
        virtual void finishWork() {}
        // Once the drawables are presented: arranges for complete() to run
        // when the GPU has done the work. The default waits for nothing.
        virtual void scheduleCompletion() { complete(); }
        // Marks the buffer completed and runs its handlers; on any thread, once.
        void complete();
        Trace& trace_;

    private:
        std::string label_;
        std::vector<std::function<void()>> handlers_;
        std::vector<std::shared_ptr<Drawable>> drawables_;
        // Atomic because status() may be asked on the owner thread while complete() runs on
        // another one.
        std::atomic<CommandBufferStatus> status_{CommandBufferStatus::NotEnqueued};
        std::mutex doneMutex_;
        std::condition_variable doneChanged_;
        // Kept apart from status_ because waitUntilCompleted() also has to wait for the handlers.
        // A waiter that watched the status alone could return while a handler was still running.
        bool done_ = false; // completed and every handler run
    };

    // Sizes that a device refuses: 0, beyond the limits, a layer count below 1.
    bool ValidTextureDescriptor(const TextureDescriptor& d, const Limits& limits);
    size_t BytesPerPixel(PixelFormat format);
}
