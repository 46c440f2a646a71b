#pragma once

// The GPU interface the drawing code talks to: device, shader library,
// command queue and buffers, render and blit encoders, pipelines with
// reflection, textures, samplers, buffers and views.
//
// Rules shared by every implementation:
// - Absent objects are null shared_ptrs; the drawing code guards its calls
//   with the nil helpers below, so a call on an absent object does nothing.
// - A draw without a pipeline, or with one that failed to build, is skipped.
// - Encoder calls take effect at once; commit() sends the buffer's work to
//   the GPU and may return before it is done. Completion handlers run once
//   the GPU has finished it, in the order of the commits, on the committing
//   thread or on one of the device's own; waitUntilCompleted() waits for
//   them. Every blit of this program is encoded before the draws that read
//   its result, so executing in encoding order gives the same pictures as
//   deferring to commit; reading pixels back waits for the draws before it.
// - All calls are made on the thread that owns the GPU context, except
//   Buffer::contents() memory access and completion handlers.

#include "platform/gpu/Types.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gpu
{
    class Trace;

    class Function
    {
    public:
        virtual ~Function() = default;
        virtual const std::string& name() const = 0;
        virtual FunctionType functionType() const = 0;
        // The inputs of a vertex function, in declaration order; empty for a fragment function.
        virtual const std::vector<VertexAttribute>& vertexAttributes() const = 0;
    };

    class Library
    {
    public:
        virtual ~Library() = default;
        // The function of that name, or null when the library lacks it.
        virtual std::shared_ptr<Function> newFunction(const std::string& name) = 0;
        virtual std::vector<std::string> functionNames() const = 0;
    };

    class Texture
    {
    public:
        virtual ~Texture() = default;
        virtual TextureType textureType() const = 0;
        virtual PixelFormat pixelFormat() const = 0;
        virtual int width() const = 0;
        virtual int height() const = 0;
        virtual int arrayLength() const = 0;
        virtual int usage() const = 0;
        virtual StorageMode storageMode() const = 0;
        // Replaces a region of one slice from CPU bytes (4 bytes per pixel).
        virtual void replaceRegion(const Region& region, int level, int slice, const void* bytes, size_t bytesPerRow,
                                   size_t bytesPerImage) = 0;
    };

    class SamplerState
    {
    public:
        virtual ~SamplerState() = default;
        virtual const SamplerDescriptor& descriptor() const = 0;
    };

    class Buffer
    {
    public:
        virtual ~Buffer() = default;
        virtual size_t length() const = 0;
        // CPU address of the buffer's memory; usable from any thread.
        virtual void* contents() = 0;
        // Tells the GPU that bytes [offset, offset + length) were written by the CPU.
        virtual void didModifyRange(size_t offset, size_t length) = 0;
    };

    class RenderPipelineState
    {
    public:
        virtual ~RenderPipelineState() = default;
        virtual const std::string& label() const = 0;
    };

    class RenderCommandEncoder
    {
    public:
        virtual ~RenderCommandEncoder() = default;
        virtual void setLabel(const std::string& label) = 0;
        virtual void setRenderPipelineState(std::shared_ptr<RenderPipelineState> state) = 0;
        virtual void setViewport(const Viewport& viewport) = 0;
        virtual void setScissorRect(const ScissorRect& rect) = 0;
        virtual void setBlendColor(float red, float green, float blue, float alpha) = 0;
        virtual void setVertexBytes(const void* bytes, size_t length, int index) = 0;
        virtual void setFragmentBytes(const void* bytes, size_t length, int index) = 0;
        virtual void setVertexBuffer(std::shared_ptr<Buffer> buffer, size_t offset, int index) = 0;
        virtual void setFragmentBuffer(std::shared_ptr<Buffer> buffer, size_t offset, int index) = 0;
        virtual void setFragmentTexture(std::shared_ptr<Texture> texture, int index) = 0;
        virtual void setFragmentSamplerState(std::shared_ptr<SamplerState> sampler, int index) = 0;
        virtual void drawPrimitives(PrimitiveType type, int vertexStart, int vertexCount) = 0;
        virtual void drawIndexedPrimitives(PrimitiveType type, int indexCount, IndexType indexType,
                                           std::shared_ptr<Buffer> indexBuffer, size_t indexBufferOffset) = 0;
        virtual void endEncoding() = 0;
    };

    class BlitCommandEncoder
    {
    public:
        virtual ~BlitCommandEncoder() = default;
        virtual void copyFromBuffer(std::shared_ptr<Buffer> buffer, size_t offset, size_t bytesPerRow,
                                    size_t bytesPerImage, Size size, std::shared_ptr<Texture> texture, int slice,
                                    int level, Origin origin) = 0;
        virtual void optimizeContentsForGPUAccess(std::shared_ptr<Texture> texture) = 0;
        virtual void endEncoding() = 0;
    };

    class Drawable
    {
    public:
        virtual ~Drawable() = default;
        virtual std::shared_ptr<Texture> texture() const = 0;
        virtual void present() = 0;
    };

    class CommandBuffer
    {
    public:
        virtual ~CommandBuffer() = default;
        virtual void setLabel(const std::string& label) = 0;
        virtual const std::string& label() const = 0;
        // Null for a descriptor without a usable attachment.
        virtual std::shared_ptr<RenderCommandEncoder> renderCommandEncoder(const RenderPassDescriptor& pass) = 0;
        virtual std::shared_ptr<BlitCommandEncoder> blitCommandEncoder() = 0;
        // Runs once the GPU has finished the buffer's work, possibly on another
        // thread; never waits for the owner thread.
        virtual void addCompletedHandler(std::function<void()> handler) = 0;
        virtual void presentDrawable(std::shared_ptr<Drawable> drawable) = 0;
        virtual void commit() = 0;
        virtual void waitUntilCompleted() = 0;
        virtual CommandBufferStatus status() const = 0;
    };

    class CommandQueue
    {
    public:
        virtual ~CommandQueue() = default;
        virtual std::shared_ptr<CommandBuffer> commandBuffer() = 0;
    };

    // A surface that hands out one drawable per frame (the window's, or an off-screen one).
    class View
    {
    public:
        virtual ~View() = default;
        // Attachment 0 is the current drawable, cleared to opaque black and stored.
        virtual RenderPassDescriptor currentRenderPassDescriptor() = 0;
        virtual std::shared_ptr<Drawable> currentDrawable() = 0;
        virtual Size drawableSize() const = 0;
    };

    class Device
    {
    public:
        virtual ~Device() = default;
        virtual std::string name() const = 0;
        // False for the null device, which records calls but draws nothing.
        virtual bool drawsPixels() const = 0;
        virtual std::shared_ptr<CommandQueue> newCommandQueue() = 0;
        virtual std::shared_ptr<Library> newDefaultLibrary() = 0;
        // Null for a size of 0, beyond the limits, or a layer count below 1.
        virtual std::shared_ptr<Texture> newTexture(const TextureDescriptor& descriptor) = 0;
        virtual std::shared_ptr<SamplerState> newSamplerState(const SamplerDescriptor& descriptor) = 0;
        virtual std::shared_ptr<Buffer> newBuffer(size_t length, StorageMode mode) = 0;
        virtual std::shared_ptr<Buffer> newBuffer(const void* bytes, size_t length, StorageMode mode) = 0;
        // Null plus the error text when the functions are missing or do not link.
        virtual std::shared_ptr<RenderPipelineState> newRenderPipelineState(const RenderPipelineDescriptor& descriptor,
                                                                            PipelineReflection* reflection,
                                                                            std::string* error) = 0;
        virtual Limits limits() const = 0;
        virtual Trace& trace() = 0;
        // Validation: misuse (bytes over the inline limit, attachment mismatch,
        // scissor outside the target, ...) is reported through the trace's error list.
        virtual void setValidation(bool on) = 0;
    };
}
