#pragma once
// Drawing on the headless device in tests: the device with validation on, an
// offscreen view standing in for the screen, the end of a frame as the front
// end ends it, read back and saved to the artifacts folder.

#include "tests/gpu/PngSupport.h"
#include "tests/render/FrameEndSupport.h"

#include "core/Resource.h"
#include "platform/gpu/Factory.h"
#include "platform/gpu/Trace.h"
#include "render/GpuDevice.h"
#include "render/Projection.h"
#include "render/RenderContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

namespace GlTest
{
    // A headless device that validates every call, made the application's device.
    inline std::shared_ptr<gpu::Device> StartDevice()
    {
        gpu::DeviceOptions options;
        options.shaderDirectory = VANTEL_DATA_DIR "/shaders";
        options.validation = true;
        std::shared_ptr<gpu::Device> device = gpu::CreateHeadlessDevice(options);
        Vantel::SetGpuDevice(device);
        return device;
    }

    // Fails the test with the first misuse the device's validation found.
    inline void ExpectNoGpuErrors(gpu::Device& device)
    {
        const std::vector<std::string> errors = device.trace().errors();
        EXPECT_TRUE(errors.empty()) << errors.front();
    }

    // Makes the view of width x height the screen: its size is the client
    // size at a UI scale of 1 and viewProj the top-left projection of it.
    inline std::unique_ptr<gpu::OffscreenView> OpenScreen(const std::shared_ptr<gpu::Device>& device, int width,
                                                          int height, glm::mat4& viewProj)
    {
        auto view = std::make_unique<gpu::OffscreenView>(device, width, height);
        Vantel::SetScreenMetrics({[=] { return glm::vec2(width, height); }, [] { return 1.0f; }});
        Vantel::GetProjection(viewProj, true);
        return view;
    }

    // Ends the screen pass, presents, then commits blits before draws as the
    // front end ends a frame; returns the view read back, also written as a
    // PNG named artifact to the artifacts folder.
    inline gpu::Image EndFrame(Vantel::RenderContext& context, gpu::Device& device, gpu::OffscreenView& view,
                               const std::string& artifact)
    {
        FrameEnd::EndScreenFrame(context, &view);
        gpu::Image image = gpu::ReadPixels(device, *view.texture());
        SaveImagePng(image, std::string(VANTEL_ARTIFACTS_DIR "/") + artifact);
        return image;
    }

    // A suite that shares one device and one resource registry: the programs
    // the draws make are kept for the rest of the run, as in the application.
    // Each test opens its screen, draws frames and ends with no GPU errors.
    class SuiteDrawing : public ::testing::Test
    {
    protected:
        static void SetUpTestSuite()
        {
            device = StartDevice();
            Vantel::Resources::Init(VANTEL_DATA_DIR);
        }

        static void TearDownTestSuite()
        {
            Vantel::Resources::Shutdown();
            Vantel::SetGpuDevice(nullptr);
            device.reset();
        }

        void TearDown() override
        {
            ExpectNoGpuErrors(*device);
            Vantel::SetScreenMetrics({});
        }

        // Gives the context a queue and makes a view of width x height the screen.
        void OpenScreen(Vantel::RenderContext& context, int width, int height)
        {
            context.SetCommandQueue(device->newCommandQueue());
            view = GlTest::OpenScreen(device, width, height, viewProj);
            width_ = width;
            height_ = height;
        }

        // One frame: the screen pass "Scene" over the whole view, what draw
        // draws, the end of the frame; the view read back.
        template <typename F>
        gpu::Image DrawFrame(Vantel::RenderContext& context, F&& draw, const std::string& artifact)
        {
            Vantel::BeginScreenPass("Scene", *view, context, float(width_), float(height_));
            std::forward<F>(draw)();
            return EndFrame(context, *device, *view, artifact);
        }

        static inline std::shared_ptr<gpu::Device> device;
        std::unique_ptr<gpu::OffscreenView> view;
        glm::mat4 viewProj;

    private:
        int width_ = 0, height_ = 0;
    };
}
