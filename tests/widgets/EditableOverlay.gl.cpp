// The edit-mode overlay drawn on the headless device: the selection frame
// around a selected widget and the resize handle in its corner.

#include "EditingSupport.h"

#include "core/Resource.h"
#include "platform/gpu/Factory.h"
#include "platform/gpu/Trace.h"
#include "render/GpuDevice.h"
#include "render/Projection.h"

#include <gtest/gtest.h>

using namespace VantelTest;

namespace
{
    class EditableOverlay : public ::testing::Test
    {
    protected:
        static constexpr int W = 128, H = 96;

        static void SetUpTestSuite()
        {
            gpu::DeviceOptions options;
            options.shaderDirectory = VANTEL_DATA_DIR "/shaders";
            options.validation = true;
            device = gpu::CreateHeadlessDevice(options);
            SetGpuDevice(device);
            Resources::Init(VANTEL_DATA_DIR);
        }

        static void TearDownTestSuite()
        {
            Resources::Shutdown();
            SetGpuDevice(nullptr);
            device.reset();
        }

        void SetUp() override
        {
            tree = std::make_unique<EditingFixture>();
            tree->context.SetCommandQueue(device->newCommandQueue());
            view = std::make_unique<gpu::OffscreenView>(device, W, H);
            SetScreenMetrics({[] { return glm::vec2(W, H); }, [] { return 1.0f; }});
            GetProjection(viewProj, true);
        }

        void TearDown() override
        {
            EXPECT_TRUE(device->trace().errors().empty()) << device->trace().errors().front();
            SetScreenMetrics({});
            tree.reset();
        }

        gpu::Image Draw(Widget& w, const char* artifact)
        {
            RenderContext& context = tree->context;
            BeginScreenPass("Scene", *view, context, W, H);
            w.Draw(context, viewProj);
            context.EndRenderPass();
            context.GetRenderCommandBuffer()->presentDrawable(view->currentDrawable());
            context.CommitBlitCommands();
            context.CommitRenderCommands();
            gpu::Image image = gpu::ReadPixels(*device, *view->texture());
            gpu::WritePng(image, std::string(VANTEL_ARTIFACTS_DIR "/") + artifact);
            return image;
        }

        static int Red(const gpu::Image& image, int x, int y) { return image.pixel(x, y)[0]; }

        static inline std::shared_ptr<gpu::Device> device;
        std::unique_ptr<EditingFixture> tree;
        std::unique_ptr<gpu::OffscreenView> view;
        glm::mat4 viewProj;
    };
}

TEST_F(EditableOverlay, ProgramsServeWhatTheOverlaySets)
{
    for (const ShaderUse& use : EditableWidget::OverlayShaderUses())
        for (const auto& problem : CheckShaderUse(use))
            ADD_FAILURE() << use.instance << ": " << problem;
}

TEST_F(EditableOverlay, FrameAndHandle)
{
    tree->EditMode(true);
    auto w = tree->Add(20, 20, 80, 56); // 20..100 x 20..76
    tree->Page().SelectOnly(w);
    gpu::Image image = Draw(*w, "widgets_overlay_selected.png");
    EXPECT_NEAR(Red(image, 20, 48), 229, 12) << "left edge of the frame at 0.9";
    EXPECT_NEAR(Red(image, 60, 20), 229, 12) << "top edge";
    EXPECT_EQ(Red(image, 60, 48), 0) << "inside stays empty";
    EXPECT_GT(Red(image, 97, 73), 240) << "the handle";
    EXPECT_EQ(Red(image, 84, 60), 0) << "outside the handle's triangle";
    EXPECT_EQ(Red(image, 110, 48), 0);

    tree->Page().ClearSelection();
    image = Draw(*w, "widgets_overlay_unselected.png");
    EXPECT_EQ(Red(image, 20, 48), 0) << "no frame without the selection";
    EXPECT_GT(Red(image, 97, 73), 240) << "the handle is drawn selected or not";

    tree->Page().SetPinned(true);
    image = Draw(*w, "widgets_overlay_pinned.png");
    EXPECT_EQ(Red(image, 97, 73), 0) << "a pinned page shows no handle";

    tree->EditMode(false);
    tree->Page().SetPinned(false);
    tree->Page().SelectOnly(w);
    image = Draw(*w, "widgets_overlay_play.png");
    EXPECT_EQ(Red(image, 20, 48), 0) << "nothing in play mode";
    EXPECT_EQ(Red(image, 97, 73), 0);
}
