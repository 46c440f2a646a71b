/*
 * Implements the device interface without a GPU: resources live in host memory and the encoders
 * are recording ones that are given the device's trace. The device makes queues, queues make
 * command buffers, and those make the encoders. Trace and validation flag belong to the device and
 * are handed down by reference, so it must outlive the queues and command buffers made from it.
 * Requests with unusable descriptors are answered with null, so callers can exercise their failure
 * paths here too.
 */
#include "platform/gpu/Common.h"
#include "platform/gpu/Factory.h"

#include <cstring>

namespace gpu
{
    namespace
    {
        class NullCommandBuffer : public detail::BasicCommandBuffer
        {
        public:
            NullCommandBuffer(Trace& trace, const bool& validation) : BasicCommandBuffer(trace), validation_(validation)
            {}

            // Returns null unless there is at least one color attachment and each of them has a
            // texture with render target usage. With two attachments, a second one lacking that
            // usage bit is enough to refuse the pass.
            std::shared_ptr<RenderCommandEncoder> renderCommandEncoder(const RenderPassDescriptor& pass) override
            {
                if (pass.colorAttachments.empty())
                    return nullptr;
                for (const auto& a : pass.colorAttachments)
                    if (!a.texture || !(a.texture->usage() & TextureUsageRenderTarget))
                        return nullptr;
                return std::make_shared<detail::RecordingRenderEncoder>(pass, trace_, validation_, 4096);
            }

            std::shared_ptr<BlitCommandEncoder> blitCommandEncoder() override
            {
                return std::make_shared<detail::RecordingBlitEncoder>(trace_, validation_);
            }

        private:
            // A reference to the device's flag, not a copy, so setValidation() also reaches
            // command buffers that already exist.
            const bool& validation_;
        };

        // Keeps no state of its own; each call makes a fresh command buffer on the same trace and
        // flag.
        class NullQueue : public CommandQueue
        {
        public:
            NullQueue(Trace& trace, const bool& validation) : trace_(trace), validation_(validation) {}
            std::shared_ptr<CommandBuffer> commandBuffer() override
            {
                return std::make_shared<NullCommandBuffer>(trace_, validation_);
            }

        private:
            Trace& trace_;
            const bool& validation_;
        };

        // Reflection needs a compiler, so a null pipeline reports the vertex
        // streams only; uniforms and textures set on it change nothing.
        class NullDevice : public Device
        {
        public:
            explicit NullDevice(const DeviceOptions& options) : options_(options)
            {
                validation_ = options.validation;
                // Resolved once here, in the device's own copy of the options, so the library made
                // later finds a directory filled in and the caller's options stay as they were.
                if (options_.shaderDirectory.empty())
                    options_.shaderDirectory = DefaultShaderDirectory();
            }

            std::string name() const override { return "null"; }
            // Lets callers tell that there will be no image to read back or compare.
            bool drawsPixels() const override { return false; }
            std::shared_ptr<CommandQueue> newCommandQueue() override
            {
                return std::make_shared<NullQueue>(trace_, validation_);
            }

            // Made on the first call and then shared: later calls return the same library, which
            // the device keeps alive.
            std::shared_ptr<Library> newDefaultLibrary() override
            {
                if (!library_)
                    library_ = std::make_shared<detail::SourceLibrary>(options_.shaderDirectory);
                return library_;
            }

            std::shared_ptr<Texture> newTexture(const TextureDescriptor& d) override
            {
                // Checked against the same limits_ that limits() reports, so a caller who keeps to
                // those is judged by the same numbers.
                if (!detail::ValidTextureDescriptor(d, limits_))
                    return nullptr;
                return std::make_shared<detail::RecordingTexture>(d, trace_);
            }

            std::shared_ptr<SamplerState> newSamplerState(const SamplerDescriptor& d) override
            {
                return std::make_shared<detail::BasicSampler>(d);
            }

            std::shared_ptr<Buffer> newBuffer(size_t length, StorageMode mode) override
            {
                return std::make_shared<detail::HostBuffer>(length, mode);
            }

            // Copies the bytes, so the caller may free them afterwards. With null bytes or a
            // length of 0 nothing is copied and the buffer is still returned.
            std::shared_ptr<Buffer> newBuffer(const void* bytes, size_t length, StorageMode mode) override
            {
                auto b = std::make_shared<detail::HostBuffer>(length, mode);
                if (bytes && length && b->contents())
                    std::memcpy(b->contents(), bytes, length);
                return b;
            }

            // Nothing is compiled here: both functions have to be present and there must be at
            // least one color attachment, but errors in the shader source do not show. Both out
            // parameters may be null. On failure the reflection is left untouched.
            std::shared_ptr<RenderPipelineState> newRenderPipelineState(const RenderPipelineDescriptor& d,
                                                                        PipelineReflection* reflection,
                                                                        std::string* error) override
            {
                if (!d.vertexFunction || !d.fragmentFunction || d.colorAttachments.empty())
                {
                    if (error)
                        *error = "pipeline " + d.label + ": vertex or fragment function missing";
                    return nullptr;
                }
                // Cleared first, so an object reused from another pipeline keeps no old arguments.
                // Each vertex layout then gives one buffer argument named after its index: a
                // layout at index 1 is reported as "vertexBuffer.1".
                if (reflection)
                {
                    *reflection = {};
                    for (const auto& [index, layout] : d.layouts)
                        reflection->vertexArguments.push_back({"vertexBuffer." + std::to_string(index),
                                                               ArgumentType::Buffer,
                                                               index,
                                                               true,
                                                               DataType::None,
                                                               0,
                                                               {},
                                                               {}});
                }
                return std::make_shared<detail::BasicPipelineState>(d);
            }

            Limits limits() const override { return limits_; }
            Trace& trace() override { return trace_; }
            // Takes effect through the references held by queues and command buffers, without
            // making them anew.
            void setValidation(bool on) override { validation_ = on; }

        private:
            DeviceOptions options_;
            Limits limits_;
            Trace trace_;
            bool validation_ = false;
            // Empty until newDefaultLibrary() is first called.
            std::shared_ptr<Library> library_;
        };
    }

    // The only way to reach the class from outside, as it sits in an unnamed namespace; callers
    // see just the Device interface.
    std::shared_ptr<Device> CreateNullDevice(const DeviceOptions& options)
    {
        return std::make_shared<NullDevice>(options);
    }
}
