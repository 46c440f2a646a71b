#pragma once
// Whole frames of the running application drawn on the headless device by the
// desktop front end's drawing steps (SubmitFrame) into a W x H view; Frame
// draws one a second after the last, reads it back and saves it to the
// artifacts folder.

#include "tests/controls/HeadlessProjectSupport.h"
#include "tests/render/GlSupport.h"

namespace VantelTest
{
    class GlFramesTest : public HeadlessProjectTest
    {
    protected:
        static constexpr int W = 480, H = 270;

        void SetUp() override
        {
            HeadlessProjectTest::SetUp();
            device = GlTest::StartDevice();
            Vantel::GetRenderContext().SetCommandQueue(device->newCommandQueue());
            view = std::make_unique<gpu::OffscreenView>(device, W, H);
            renderer = std::make_unique<Vantel::SceneRenderer>(Vantel::GetRenderContext(), *view);
            window->SetViewSize({W, H}, {W, H});
            app.renderer = renderer.get();
        }

        void TearDown() override
        {
            GlTest::ExpectNoGpuErrors(*device);
            HeadlessProjectTest::TearDown();
            Vantel::SetGpuDevice(nullptr);
        }

        // Opens the project file from the command line, past the splash.
        void OpenFile(const std::string& path)
        {
            StartUp();
            CommandLine({path});
            app.frame.splashStart = -100.0;
        }

        gpu::Image Frame(const std::string& artifact)
        {
            now += 1.0;
            Vantel::SubmitFrame(app, Vantel::GetRenderContext(), *view, pacer);
            gpu::Image image = gpu::ReadPixels(*device, *view->texture());
            SaveImagePng(image, std::string(VANTEL_ARTIFACTS_DIR "/") + artifact);
            return image;
        }
    };
}
