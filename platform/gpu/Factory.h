#pragma once

// Making devices and views, and reading pixels back.

#include "platform/gpu/Device.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gpu
{
    struct DeviceOptions
    {
        std::string shaderDirectory; // empty: DefaultShaderDirectory()
        bool validation = false;
    };

    // How the device for a context owned by someone else (the desktop front
    // end's) reaches it: makeCurrent makes that context current on the calling
    // thread and tells whether it could.
    struct ContextHooks
    {
        std::function<bool()> makeCurrent;
    };

    // A device without GL: objects keep their sizes, encoders keep their state
    // and record into the trace, nothing is drawn. For logic tests of drawing code.
    std::shared_ptr<Device> CreateNullDevice(const DeviceOptions& options = {});

    // OpenGL 3.3 core through EGL on Mesa's surfaceless platform: needs no
    // display and no window. Throws std::runtime_error when no such context can be made.
    std::shared_ptr<Device> CreateHeadlessDevice(const DeviceOptions& options = {});

    // OpenGL 3.3 core on a context that the caller creates and owns. GL objects
    // are made on first use, with the context made current through the hooks.
    std::shared_ptr<Device> CreateDeviceForCurrentContext(ContextHooks hooks, const DeviceOptions& options = {});

    // A view whose drawable is an off-screen render target (BGRA8Unorm, usage
    // shader read and render target, private).
    class OffscreenView : public View
    {
    public:
        OffscreenView(std::shared_ptr<Device> device, int width, int height);
        RenderPassDescriptor currentRenderPassDescriptor() override;
        std::shared_ptr<Drawable> currentDrawable() override;
        Size drawableSize() const override { return {width_, height_, 1}; }
        // Makes a new drawable when the size changes.
        void setDrawableSize(int width, int height);
        int presentCount() const { return presents_; }
        std::shared_ptr<Texture> texture() const { return texture_; }

    private:
        std::shared_ptr<Device> device_;
        int width_ = 0, height_ = 0;
        int presents_ = 0;
        std::shared_ptr<Texture> texture_;
        std::shared_ptr<Drawable> drawable_;
    };

    // RGBA8 pixels, rows top-first.
    struct Image
    {
        int width = 0;
        int height = 0;
        std::vector<uint8_t> rgba;

        bool empty() const { return width == 0 || height == 0; }
        const uint8_t* pixel(int x, int y) const { return &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4]; }
    };

    // The texture's contents after every committed command (empty on the null device).
    Image ReadPixels(Device& device, const Texture& texture, int slice = 0);

    // Compiles one library function on its own (true on the null device);
    // the compiler's log on failure.
    bool CompileFunction(Device& device, Function& function, std::string* log);

    // Copies a texture into a framebuffer of the caller's context (the
    // window's), turned upright for a bottom-up framebuffer and opaque.
    void PresentToFramebuffer(Device& device, const Texture& texture, unsigned framebuffer, int width, int height);
}
