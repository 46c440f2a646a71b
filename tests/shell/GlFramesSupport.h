#pragma once
// Whole frames of the running application drawn on the headless device by the
// desktop front end's drawing steps (SubmitFrame) into a W x H view.
// GlFramesTest's Frame draws one a second after the last, reads it back and
// saves it to the artifacts folder.

#include "tests/controls/HeadlessProjectSupport.h"
#include "tests/render/GlSupport.h"

namespace VantelTest
{
    template <int Width, int Height>
    class GlFramesAt : public HeadlessProjectTest
    {
    protected:
        static constexpr int W = Width, H = Height;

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

        // The front end's steps for one frame, `seconds` after the last.
        void Submit(double seconds)
        {
            now += seconds;
            Vantel::SubmitFrame(app, Vantel::GetRenderContext(), *view, pacer);
        }

        // The last frame drawn, kept in the artifacts folder.
        gpu::Image ReadBack(const std::string& artifact)
        {
            gpu::Image image = gpu::ReadPixels(*device, *view->texture());
            SaveImagePng(image, std::string(VANTEL_ARTIFACTS_DIR "/") + artifact);
            return image;
        }
    };

    class GlFramesTest : public GlFramesAt<480, 270>
    {
    protected:
        gpu::Image Frame(const std::string& artifact)
        {
            Submit(1.0);
            return ReadBack(artifact);
        }
    };
}
