/*
 * Puts the device interface on OpenGL: it hands out queues, command buffers, textures, buffers and
 * pipelines, and has free functions that create a device, read a texture back and show one in a
 * framebuffer. One Core, held by shared_ptr, is passed from the device to its queues, from these
 * to command buffers and on to the encoders, so it can outlive the device. The context comes
 * either from an EGL context made here or from hooks given by the host. In a command buffer
 * finishWork() has to run before scheduleCompletion(), since it sets the flag the latter reads.
 */
#include "platform/gpu/GlCore.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstring>
#include <stdexcept>

namespace gpu::gl
{
    namespace
    {
        // Declared ahead of its definition because GlDevice::compile() calls it from inside the
        // class body.
        bool Compile(Core& core, Function& f, std::string* log);

        // Instances must be owned by a shared_ptr, as GlQueue::commandBuffer() makes them, because
        // scheduleCompletion() calls shared_from_this().
        class GlCommandBuffer : public detail::BasicCommandBuffer, public std::enable_shared_from_this<GlCommandBuffer>
        {
        public:
            // The base is initialised before core_, so core->trace is read while the parameter
            // still holds the pointer; the move comes after it.
            explicit GlCommandBuffer(std::shared_ptr<Core> core)
                : BasicCommandBuffer(core->trace), core_(std::move(core))
            {}

            // Returns null for a pass that UsablePass() refuses, so the caller has to check the
            // result before encoding.
            std::shared_ptr<RenderCommandEncoder> renderCommandEncoder(const RenderPassDescriptor& pass) override
            {
                if (!UsablePass(pass))
                    return nullptr;
                return std::make_shared<GlRenderEncoder>(core_, pass);
            }

            std::shared_ptr<BlitCommandEncoder> blitCommandEncoder() override
            {
                return std::make_shared<GlBlitEncoder>(core_);
            }

        protected:
            // With a fence waiter the work is only sent: completion is
            // reported on the waiter's thread once the GPU has passed a fence
            // behind it. Without one, commit waits here for the GPU.
            void finishWork() override
            {
                // Kept for scheduleCompletion(): if no context can be made current, nothing is
                // waited for and completion is reported straight away.
                current_ = core_->makeCurrent();
                if (!current_)
                    return;
                core_->drainDeletions();
                if (core_->fenceWaiter())
                    return;
                GLsync fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
                // The timeout is in nanoseconds, so 10'000'000'000 caps the wait at 10 seconds.
                // The flush bit sends the fence itself to the GPU; an unsent fence would never
                // signal and the wait would run to its limit.
                glClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, GLuint64(10'000'000'000ull));
                glDeleteSync(fence);
            }

            // Never waits for the owner thread: the waiter runs the handlers.
            void scheduleCompletion() override
            {
                FenceWaiter* waiter = current_ ? core_->fenceWaiter() : nullptr;
                // The lambda captures a bare this, so the shared_from_this() next to it gives the
                // waiter its own share in the command buffer. If the waiter does not accept the
                // request, complete() runs here instead, so a refused notification still ends in a
                // completion.
                if (!waiter || !waiter->notifyWhenPassed([this] { complete(); }, shared_from_this()))
                    complete();
            }

        private:
            // A pass is usable when it has at least one colour attachment, and each attachment has
            // a texture with render target usage and the size of the first. With 256x256 and
            // 256x128 the second entry fails on height. An empty list is refused without a
            // validation error, the other cases report one.
            bool UsablePass(const RenderPassDescriptor& pass)
            {
                if (pass.colorAttachments.empty())
                    return false;
                const auto& first = pass.colorAttachments.front().texture;
                for (const auto& a : pass.colorAttachments)
                {
                    // The null test has to stay in front: on the first round a.texture and first
                    // are the same pointer, so a missing first texture is caught before
                    // first->width() is reached.
                    if (!a.texture || !(a.texture->usage() & TextureUsageRenderTarget) ||
                        a.texture->width() != first->width() || a.texture->height() != first->height())
                    {
                        core_->trace.validationError("render pass with a missing or unusable attachment");
                        return false;
                    }
                }
                return true;
            }

            std::shared_ptr<Core> core_;
            // Outcome of makeCurrent() in finishWork(); false until then.
            bool current_ = false;
        };

        class GlQueue : public CommandQueue
        {
        public:
            explicit GlQueue(std::shared_ptr<Core> core) : core_(std::move(core)) {}
            std::shared_ptr<CommandBuffer> commandBuffer() override { return std::make_shared<GlCommandBuffer>(core_); }

        private:
            std::shared_ptr<Core> core_;
        };

        class GlDevice : public Device
        {
        public:
            // keepAlive is an opaque share in whatever the context depends on. It stays null when
            // the host owns the context.
            GlDevice(std::shared_ptr<Core> core, std::string name, std::shared_ptr<void> keepAlive = nullptr)
                : core_(std::move(core)), name_(std::move(name)), keepAlive_(std::move(keepAlive))
            {}
            ~GlDevice() override
            {
                // Buffers still on the GPU keep the core: they finish first,
                // so that it goes here, before the context it needs.
                core_->finishInFlight();
                // Members are destroyed in reverse order, which would release keepAlive_ before
                // core_. Resetting core_ by hand drops the device's share of the core while the
                // context is still held.
                core_.reset();
            }

            std::string name() const override { return name_; }
            bool drawsPixels() const override { return true; }
            std::shared_ptr<CommandQueue> newCommandQueue() override { return std::make_shared<GlQueue>(core_); }
            std::shared_ptr<Library> newDefaultLibrary() override { return core_->library(); }

            std::shared_ptr<Texture> newTexture(const TextureDescriptor& d) override
            {
                core_->makeCurrent();
                if (!detail::ValidTextureDescriptor(d, core_->limits))
                    return nullptr;
                auto t = std::make_shared<GlTexture>(core_, d);
                // The returned name is dropped: the call is made for its effect, so that the GL
                // object exists now and not only when a draw first asks for it.
                t->name();
                return t;
            }

            std::shared_ptr<SamplerState> newSamplerState(const SamplerDescriptor& d) override
            {
                return std::make_shared<GlSampler>(core_, d);
            }

            // A buffer without host memory is turned into null here, so callers test the pointer
            // and need not look at contents().
            std::shared_ptr<Buffer> newBuffer(size_t length, StorageMode mode) override
            {
                auto b = std::make_shared<GlBuffer>(core_, length, mode);
                return b->contents() ? b : nullptr;
            }

            std::shared_ptr<Buffer> newBuffer(const void* bytes, size_t length, StorageMode mode) override
            {
                auto b = std::make_shared<GlBuffer>(core_, length, mode);
                if (!b->contents())
                    return nullptr;
                // A null source or a zero length skips the copy and still returns the buffer, with
                // its contents as GlBuffer set them up.
                if (bytes && length)
                    std::memcpy(b->contents(), bytes, length);
                return b;
            }

            std::shared_ptr<RenderPipelineState> newRenderPipelineState(const RenderPipelineDescriptor& d,
                                                                        PipelineReflection* reflection,
                                                                        std::string* error) override;

            Limits limits() const override { return core_->limits; }
            bool compile(Function& f, std::string* log) { return Compile(*core_, f, log); }
            Trace& trace() override { return core_->trace; }
            void setValidation(bool on) override { core_->validation = on; }

        private:
            std::shared_ptr<Core> core_;
            std::string name_;
            std::shared_ptr<void> keepAlive_;
        };

        // True only if the function carries source, a context is current and the shader compiled.
        // The && chain keeps core.shader() from being called without a context; in the two earlier
        // failures the log is left untouched.
        bool Compile(Core& core, Function& f, std::string* log)
        {
            auto* source = dynamic_cast<detail::SourceFunction*>(&f);
            return source && core.makeCurrent() && core.shader(*source, log) != 0;
        }

        // Checks run from the cheapest to the GL link, and the first failure writes its message
        // and returns null. The reflection is written only after the link has succeeded, so a
        // failed call leaves the caller's reflection as it was.
        std::shared_ptr<RenderPipelineState> GlDevice::newRenderPipelineState(const RenderPipelineDescriptor& d,
                                                                              PipelineReflection* reflection,
                                                                              std::string* error)
        {
            auto fail = [&](const std::string& message) -> std::shared_ptr<RenderPipelineState> {
                if (error)
                    *error = message;
                return nullptr;
            };
            // dynamic_cast on a null pointer gives null, so a function that was not set and one of
            // a foreign class both end in the same message below.
            auto* vs = dynamic_cast<detail::SourceFunction*>(d.vertexFunction.get());
            auto* fs = dynamic_cast<detail::SourceFunction*>(d.fragmentFunction.get());
            if (!vs || !fs || vs->functionType() != FunctionType::Vertex || fs->functionType() != FunctionType::Fragment)
                return fail("pipeline " + d.label + ": vertex or fragment function missing");
            // GlRenderEncoder::applyFixedState() takes its blend settings from
            // colorAttachments.front() without a test, so an empty list must not get past this
            // point.
            if (d.colorAttachments.empty())
                return fail("pipeline " + d.label + ": no colour attachment");
            if (!core_->makeCurrent())
                return fail("pipeline " + d.label + ": no GPU context");
            const LinkedProgram& lp = core_->program(*vs, *fs);
            if (!lp.program)
                return fail("pipeline " + d.label + ": " + lp.error);
            if (reflection)
            {
                *reflection = {};
                // One entry per vertex layout, named after its index: a layout at index 3 is
                // listed as "vertexBuffer.3".
                for (const auto& [index, layout] : d.layouts)
                    reflection->vertexArguments.push_back({"vertexBuffer." + std::to_string(index),
                                                           ArgumentType::Buffer,
                                                           index,
                                                           true,
                                                           DataType::None,
                                                           0,
                                                           {},
                                                           {}});
                // A negative size means the program has no such block. Both blocks are listed at
                // index 0, which is the slot of each stage that the encoder's bindUniforms()
                // reads.
                if (lp.vertexBlockSize >= 0)
                    reflection->vertexArguments.push_back({lp.vertexBlockName,
                                                           ArgumentType::Buffer,
                                                           0,
                                                           true,
                                                           DataType::Struct,
                                                           lp.vertexBlockSize,
                                                           lp.vertexMembers,
                                                           {}});
                if (lp.fragmentBlockSize >= 0)
                    reflection->fragmentArguments.push_back({lp.fragmentBlockName,
                                                             ArgumentType::Buffer,
                                                             0,
                                                             true,
                                                             DataType::Struct,
                                                             lp.fragmentBlockSize,
                                                             lp.fragmentMembers,
                                                             {}});
                // Each sampler of the program becomes two arguments on the same unit, since
                // textures and samplers are bound separately: "image" on unit 2 gives the texture
                // "image" and the sampler "imageSmplr", both at index 2.
                for (const auto& s : lp.samplers)
                {
                    reflection->fragmentArguments.push_back(
                        {s.name, ArgumentType::Texture, s.unit, true, DataType::None, 0, {}, s.type});
                    reflection->fragmentArguments.push_back(
                        {s.name + "Smplr", ArgumentType::Sampler, s.unit, true, DataType::None, 0, {}, s.type});
                }
            }
            return std::make_shared<GlPipeline>(core_, d, lp);
        }

        // EGL on Mesa's surfaceless platform: a GL 3.3 core context with no
        // configuration, no surface and no display server.
        struct EglContext
        {
            EGLDisplay display = EGL_NO_DISPLAY;
            EGLContext context = EGL_NO_CONTEXT;

            // Each step depends on the one before, and a failing step throws. On success the new
            // context is current on the constructing thread.
            EglContext()
            {
                display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
                if (display == EGL_NO_DISPLAY)
                    throw std::runtime_error("EGL: no surfaceless display");
                EGLint major = 0, minor = 0;
                if (!eglInitialize(display, &major, &minor))
                    throw std::runtime_error("EGL: initialisation failed");
                // The bound API decides which kind of context eglCreateContext() makes. EGL starts
                // out with OpenGL ES, for which the core profile request below would not be valid.
                if (!eglBindAPI(EGL_OPENGL_API))
                    throw std::runtime_error("EGL: no OpenGL API");
                const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION,
                                             3,
                                             EGL_CONTEXT_MINOR_VERSION,
                                             3,
                                             EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                             EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                             EGL_NONE};
                context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
                if (context == EGL_NO_CONTEXT)
                    throw std::runtime_error("EGL: no OpenGL 3.3 core context");
                if (!makeCurrent())
                    throw std::runtime_error("EGL: cannot make the context current");
            }

            ~EglContext()
            {
                // Unbound first, because EGL puts off destroying a context for as long as it is
                // current.
                eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
                if (context != EGL_NO_CONTEXT)
                    eglDestroyContext(display, context);
            }

            bool makeCurrent()
            {
                // Skips the switch when the context is already current on this thread;
                // eglMakeCurrent() may flush and this is called often.
                if (eglGetCurrentContext() == context)
                    return true;
                return eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context) == EGL_TRUE;
            }
        };
    }
}

namespace gpu
{
    std::shared_ptr<Device> CreateHeadlessDevice(const DeviceOptions& options)
    {
        auto egl = std::make_shared<gl::EglContext>();
        // The hook holds the context weakly, so the device's share alone decides its lifetime. A
        // core that outlives the device, for example through a command buffer, then gets false
        // from makeCurrent() and not a destroyed context.
        std::weak_ptr<gl::EglContext> weak = egl;
        ContextHooks hooks{[weak] {
            auto e = weak.lock();
            return e && e->makeCurrent();
        }};
        auto core = std::make_shared<gl::Core>(std::move(hooks), options);
        if (!core->makeCurrent())
            throw std::runtime_error("EGL: cannot make the context current");
        // glGetString() needs a current context, hence the check above. If it returns null the
        // device is named "headless GL".
        const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        return std::make_shared<gl::GlDevice>(core, std::string("headless ") + (renderer ? renderer : "GL"), egl);
    }

    // Builds the device on the caller's context. No keepAlive is passed, so the device has no hold
    // on that context beyond what the hooks themselves own.
    std::shared_ptr<Device> CreateDeviceForCurrentContext(ContextHooks hooks, const DeviceOptions& options)
    {
        auto core = std::make_shared<gl::Core>(std::move(hooks), options);
        return std::make_shared<gl::GlDevice>(core, "OpenGL");
    }

    // On a device that is not a GlDevice nothing is compiled: the result is true if it draws no
    // pixels and false if it claims to draw them. The log is not written in either case.
    bool CompileFunction(Device& device, Function& function, std::string* log)
    {
        if (auto* gl = dynamic_cast<gl::GlDevice*>(&device))
            return gl->compile(function, log);
        return !device.drawsPixels();
    }

    // Reads one slice as tightly packed RGBA bytes. Failures return an empty Image, with no
    // pixels. For a texture with arrayLength 4, slices 0 to 3 are accepted.
    Image ReadPixels(Device& device, const Texture& texture, int slice)
    {
        Image image;
        auto* t = dynamic_cast<const gl::GlTexture*>(&texture);
        if (!device.drawsPixels() || !t || slice < 0 || slice >= t->arrayLength())
            return image;
        GLuint name = const_cast<gl::GlTexture*>(t)->name();
        if (!name)
            return image;
        GLuint fbo = 0;
        glGenFramebuffers(1, &fbo);
        // Only the read binding is used, so the framebuffer bound for drawing is left alone.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
        // An array texture cannot be attached through glFramebufferTexture2D(), so a single layer
        // is attached instead.
        if (t->target() == GL_TEXTURE_2D_ARRAY)
            glFramebufferTextureLayer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, name, 0, slice);
        else
            glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
        glReadBuffer(GL_COLOR_ATTACHMENT0);
        image.width = t->width();
        image.height = t->height();
        // Widened to size_t before multiplying, so that large sizes do not overflow int. 640x480
        // gives 1,228,800 bytes.
        image.rgba.resize(size_t(image.width) * size_t(image.height) * 4);
        // With a pack buffer bound, glReadPixels() would take the pointer as an offset into that
        // buffer and not write to image.rgba.
        glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
        // Rows follow each other without padding, as the size above assumes. An alignment of 8
        // would stretch a row of 3 pixels from 12 to 16 bytes and run past the end.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        // Row 0 of the memory is the top of the picture: no flip.
        glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &fbo);
        return image;
    }

    // Shows a plain 2D texture in the given framebuffer, scaled with linear filtering if the sizes
    // differ. Array textures are ignored. The framebuffer is still bound for drawing on return.
    void PresentToFramebuffer(Device& device, const Texture& texture, unsigned framebuffer, int width, int height)
    {
        auto* t = dynamic_cast<const gl::GlTexture*>(&texture);
        if (!device.drawsPixels() || !t || t->target() != GL_TEXTURE_2D)
            return;
        GLuint name = const_cast<gl::GlTexture*>(t)->name();
        GLuint fbo = 0;
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
        // The scissor test also clips blits and clears, so a rectangle left from an earlier draw
        // would cut the picture.
        glDisable(GL_SCISSOR_TEST);
        // The window's framebuffer has its origin at the bottom: turn the picture upright.
        glBlitFramebuffer(0, 0, t->width(), t->height(), 0, height, width, 0, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        // The window is opaque whatever the scene's alpha.
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
        // Clearing obeys the colour mask, so only the 1 in alpha is written; the three zeros never
        // reach the picture. The mask is opened again afterwards, or later drawing would lose its
        // colours.
        const GLfloat one[4] = {0, 0, 0, 1};
        glClearBufferfv(GL_COLOR, 0, one);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &fbo);
    }
}
