// The render context on the null device: scissor arithmetic, the clip stack,
// projection, command buffer order and the primitives' streams, read from
// the device's trace.

#include "platform/gpu/Factory.h"
#include "platform/gpu/Trace.h"
#include "render/GLFramebuffer.h"
#include "render/GLTexture.h"
#include "render/GpuDevice.h"
#include "render/ProgramInstance.h"
#include "render/Projection.h"
#include "render/RenderContext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace
{
    using namespace Vantel;

    class RenderContextTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            gpu::DeviceOptions options;
            options.shaderDirectory = VANTEL_DATA_DIR "/shaders";
            device = gpu::CreateNullDevice(options);
            SetGpuDevice(device);
            device->trace().setEnabled(true);
            context.SetCommandQueue(device->newCommandQueue());
            Resources::Init(VANTEL_DATA_DIR);
        }

        void TearDown() override
        {
            Resources::Shutdown();
            // Metrics callbacks may capture a test's locals by reference, as the projection test
            // does with size. Those locals are gone by now, so the callbacks are dropped here.
            SetScreenMetrics({});
            SetGpuDevice(nullptr);
        }

        // Opens a pass on an off-screen target of the given pixel size.
        void OpenPass(int width, int height)
        {
            view = std::make_unique<gpu::OffscreenView>(device, width, height);
            BeginScreenPass("Panels and Overlay", *view, context, float(width), float(height));
        }

        gpu::TraceEvent LastScissor()
        {
            auto s = device->trace().events("scissor");
            return s.empty() ? gpu::TraceEvent{} : s.back();
        }

        std::shared_ptr<gpu::Device> device;
        RenderContext context;
        std::unique_ptr<gpu::OffscreenView> view;
    };

    TEST_F(RenderContextTest, ScissorOfAWindowAtTwoPixelsPerPointAndUiScale150)
    {
        // 1280 x 800 points, 2 pixels per point, UI scale 150 %.
        SetScreenMetrics({[] { return glm::vec2(1280, 800); }, [] { return 1.5f; }});
        glm::mat4 viewProj;
        glm::vec2 ui = GetProjection(viewProj, true);
        EXPECT_EQ(ui, glm::vec2(853, 533));
        OpenPass(2560, 1600);
        EXPECT_EQ(context.GetViewportWidth(), 2560);

        IntRect r{10, 10, 110, 40};
        context.ApplyScissor(r);
        // A rectangle holds left, top, right, bottom; the scissor holds x, y, width, height in
        // pixels. The factor is 2 * 1.5 = 3, so the edges 10, 10, 110, 40 become 30, 30, 330, 120,
        // which is 300 wide and 90 high.
        EXPECT_EQ(LastScissor().values, (std::vector<int64_t>{30, 30, 300, 90}));
        EXPECT_EQ(r, (IntRect{10, 10, 110, 40}));

        // In points after the screen pass recomputes the projection: factor 2.
        GetProjection(viewProj, false);
        r = {10, 10, 110, 40};
        context.ApplyScissor(r);
        // The same rectangle gives a smaller scissor because ApplyScissor depends on the latest
        // GetProjection call: without the UI scale the edges are 20, 20, 220, 80.
        EXPECT_EQ(LastScissor().values, (std::vector<int64_t>{20, 20, 200, 60}));
        context.EndRenderPass();
    }

    TEST_F(RenderContextTest, ScissorIntersectsWithTheTopClipAndClamps)
    {
        SetScreenMetrics({[] { return glm::vec2(100, 50); }, [] { return 1.0f; }});
        glm::mat4 viewProj;
        GetProjection(viewProj, true);
        OpenPass(100, 50);
        // writtenBack is the rectangle after intersection with the clip, still as edges and
        // possibly inverted; scissor is what reaches the device after clamping to the 100 x 50
        // target, as origin and size.
        struct Case
        {
            IntRect clip;
            IntRect rect;
            IntRect writtenBack;
            std::vector<int64_t> scissor;
        };
        // Intersection takes the larger left and top and the smaller right and bottom. In the
        // third row that gives 200, 80, 100, 50, with left beyond right; the origin is clamped to
        // the corner 100, 50 and the size becomes 0. In the fourth row the size, 10 - (-20) = 30
        // by 10 - (-5) = 15, comes from the edges before the origin is moved to 0, 0.
        const Case cases[] = {
            {{0, 0, 100, 50}, {10, 5, 30, 20}, {10, 5, 30, 20}, {10, 5, 20, 15}},
            {{20, 0, 60, 10}, {10, 5, 30, 20}, {20, 5, 30, 10}, {20, 5, 10, 5}},         // intersection
            {{0, 0, 100, 50}, {200, 80, 300, 90}, {200, 80, 100, 50}, {100, 50, 0, 0}},  // outside: zero size
            {{-50, -50, 100, 50}, {-20, -5, 10, 10}, {-20, -5, 10, 10}, {0, 0, 30, 15}}, // left of the target
            {{0, 0, 100, 50}, {30, 20, 10, 10}, {30, 20, 10, 10}, {30, 20, 0, 0}},       // inverted: empty
        };
        // Each round pops its own clip, so a case meets just one clip and the stack is empty for
        // the checks after the loop.
        for (const Case& c : cases)
        {
            context.PushClipRect(c.clip);
            IntRect r = c.rect;
            EXPECT_TRUE(context.ApplyScissorIfClipped(r));
            EXPECT_EQ(r, c.writtenBack);
            EXPECT_EQ(LastScissor().values, c.scissor);
            context.PopClipRect();
        }
        EXPECT_TRUE(device->trace().errors().empty());

        // No clip: nothing set, false.
        size_t before = device->trace().events("scissor").size();
        IntRect r{1, 2, 3, 4};
        EXPECT_FALSE(context.ApplyScissorIfClipped(r));
        // Counts events instead of reading the last one, which would still be there from the loop.
        EXPECT_EQ(device->trace().events("scissor").size(), before);
        context.PopClipRect(); // empty: nothing
        EXPECT_TRUE(context.GetClipRects().empty());
        context.ResetScissor();
        EXPECT_EQ(LastScissor().values, (std::vector<int64_t>{0, 0, 100, 50}));
        context.EndRenderPass();
    }

    TEST_F(RenderContextTest, PushDoesNotIntersectAndClipScopeUnwinds)
    {
        context.PushClipRect(0, 0, 10, 10);
        // These floats are cut, not rounded: 5.9 becomes 5 and 50.5 becomes 50. Intersecting with
        // the clip below would have given 5, 5, 10, 10; the new clip is stored whole, and
        // intersection is left to the scissor call, which looks at the top entry.
        context.PushClipRect(FloatRect{5.9f, 5.9f, 50.5f, 50.5f});
        ASSERT_EQ(context.GetClipRects().size(), 2u);
        EXPECT_EQ(context.GetClipRects().back(), (IntRect{5, 5, 50, 50}));
        context.PopClipRect();
        context.PopClipRect();

        // A drawing routine that throws between push and pop leaves no clip behind.
        try
        {
            // The pop comes from the destructor of scope during unwinding, so scope needs a name:
            // a temporary would pop at once.
            ClipScope scope(context, IntRect{0, 0, 5, 5});
            throw std::runtime_error("draw failed");
        }
        catch (const std::runtime_error&)
        {}
        EXPECT_TRUE(context.GetClipRects().empty());
    }

    TEST_F(RenderContextTest, ProjectionMatrixAndZeroSizedWindow)
    {
        glm::vec2 size(200, 100);
        SetScreenMetrics({[&] { return size; }, [] { return 1.0f; }});
        glm::mat4 m;
        EXPECT_EQ(GetProjection(m, false), glm::vec2(200, 100));
        // z = 5 shows the depth scale: 5 * -0.001 = -0.005. Y is not flipped, as y = 0 maps to -1
        // and the bottom edge to 1.
        glm::vec4 topLeft = m * glm::vec4(0, 0, 5, 1), bottomRight = m * glm::vec4(200, 100, 0, 1);
        EXPECT_FLOAT_EQ(topLeft.x, -1);
        EXPECT_FLOAT_EQ(topLeft.y, -1);
        EXPECT_FLOAT_EQ(topLeft.z, -0.005f);
        EXPECT_FLOAT_EQ(bottomRight.x, 1);
        EXPECT_FLOAT_EQ(bottomRight.y, 1);

        // A minimised window: the matrix stays finite and the scissor well defined.
        size = {0, 0};
        GetProjection(m, false);
        // A division by the window size would put infinity or NaN into some of the 16 elements;
        // glm indexes column first.
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r)
                EXPECT_TRUE(std::isfinite(m[c][r]));
        OpenPass(1, 1);
        IntRect rect{0, 0, 10, 10};
        context.ApplyScissor(rect);
        EXPECT_EQ(LastScissor().values, (std::vector<int64_t>{0, 0, 1, 1}));
        context.EndRenderPass();
    }

    TEST_F(RenderContextTest, FrameCommitsBlitsBeforeDrawsAndFencedCommitStartsANewBlitBuffer)
    {
        OpenPass(8, 8);
        GLTexture texture(1);
        std::vector<uint8_t> px(16, 255);
        texture.Upload(2, 2, Xli::BitmapFormat::RGBA8, px.data());
        texture.GetMetalTexture(context); // the first use optimises: opens the blit buffer
        texture.GetMetalTexture(context); // once only
        context.CommitBlitCommands();     // a mid-frame commit, as a fenced buffer does
        // A new upload makes the texture due for optimising again; since the previous blit buffer
        // is committed, the next use has to open another.
        texture.Upload(2, 2, Xli::BitmapFormat::RGBA8, px.data());
        texture.GetMetalTexture(context);
        context.EndRenderPass();
        // Scheduled before either commit, yet the trace shows the present last: it takes effect
        // when the render buffer is committed. The blit buffer is committed first so that its work
        // precedes the draws that may sample the texture.
        context.GetRenderCommandBuffer()->presentDrawable(view->currentDrawable());
        context.CommitBlitCommands();
        context.CommitRenderCommands();

        std::vector<std::string> order;
        for (const auto& e : device->trace().events())
            if (e.kind == "commandBuffer" || e.kind == "commit" || e.kind == "optimize" || e.kind == "present")
                order.push_back(e.kind + ":" + e.label);
        EXPECT_EQ(order,
                  (std::vector<std::string>{"commandBuffer:RenderCommandBuffer", "commandBuffer:BlitCommandBuffer",
                                            "optimize:", "commit:BlitCommandBuffer", "commandBuffer:BlitCommandBuffer",
                                            "optimize:", "commit:BlitCommandBuffer", "commit:RenderCommandBuffer",
                                            "present:RenderCommandBuffer"}));
        EXPECT_EQ(view->presentCount(), 1);
    }

    TEST_F(RenderContextTest, PrimitivesPassTheirStreamsInline)
    {
        OpenPass(16, 16);
        ProgramInstance quad("Quad", BlendMode::Alpha(), Resource<GLProgram>("rect"));
        ProgramInstance outline("Outline", BlendMode::Alpha(), Resource<GLProgram>("constant"));
        quad.Bind(context);
        EXPECT_EQ(context.GetCurrentProgram(), &quad);
        EXPECT_EQ(quad.GetAttributeBuffer("Position"), 10);
        // -1 marks a stream the program does not have; the draw call below has to skip it.
        EXPECT_EQ(quad.GetAttributeBuffer("UV"), -1);
        device->trace().clear();
        context.DrawTexturedUnitQuad(); // "rect" has no UV stream: only Position is set
        outline.Bind(context);
        context.DrawRectOutline({1, 2, 3, 4});
        context.DrawTriangle({0, 0}, {1, 0}, {0, 1});

        std::vector<std::vector<int64_t>> streams, draws;
        // Values are buffer slot and byte count. Position sits in slot 10, so the filter leaves
        // out data sent to lower slots.
        for (const auto& e : device->trace().events("bytes"))
            if (e.label == "vertex" && e.values[0] >= 10)
                streams.push_back(e.values);
        for (const auto& e : device->trace().events("draw"))
            draws.push_back(e.values);
        // Each position is two floats, 8 bytes: 6 vertices make 48, 5 make 40 and 3 make 24. The
        // vertex counts match the last number of each draw.
        EXPECT_EQ(streams, (std::vector<std::vector<int64_t>>{{10, 48}, {10, 40}, {10, 24}}));
        EXPECT_EQ(draws, (std::vector<std::vector<int64_t>>{{3, 0, 6}, {2, 0, 5}, {3, 0, 3}}));
        context.EndRenderPass();

        // Without an open pass, nothing is drawn and nothing fails.
        device->trace().clear();
        context.DrawUnitQuad();
        EXPECT_TRUE(device->trace().events("draw").empty());
    }

    TEST_F(RenderContextTest, FramebufferPassesUseTheirAttachmentCount)
    {
        GLTexture a(5), b(5);
        a.Create2D(4, 4, 80);
        b.Create2D(4, 4, 80);
        // Bit 0 of the first option asks for clearing, and it applies to both attachments, as the
        // two Clear actions below show. The size comes from the textures, so they are created
        // first.
        GLFramebuffer fb(Xli::Array<GLTexture*>{&a, &b}, ClearOptions{1, {0, 0, 0, 0}});
        EXPECT_EQ(fb.GetAttachmentCount(), 2);
        EXPECT_EQ(fb.GetWidth(), 4);
        ProgramInstance instance("Scene", BlendMode::Alpha(), Resource<GLProgram>("rect"));
        fb.Bind(context);
        instance.Bind(context);
        fb.Unbind(context);
        EXPECT_EQ(context.GetCurrentFramebuffer(), nullptr);
        OpenPass(4, 4);
        instance.Bind(context);
        context.EndRenderPass();
        // An instance keeps a separate entry for each attachment count it was bound with: 2 from
        // the framebuffer, 1 from the screen pass. Binding in one kind of pass must not replace
        // the other's entry.
        EXPECT_TRUE(instance.GetEntry(1));
        EXPECT_TRUE(instance.GetEntry(2));
        auto passes = device->trace().events("beginPass");
        ASSERT_EQ(passes.size(), 2u);
        EXPECT_EQ(passes[0].values,
                  (std::vector<int64_t>{2, int64_t(gpu::LoadAction::Clear), int64_t(gpu::LoadAction::Clear)}));
        // Without bit 0 each attachment keeps its contents (load, the unused clear colour white).
        GLFramebuffer keep(&a, ClearOptions{0, {0.5f, 0.5f, 0.5f, 0.5f}});
        ASSERT_EQ(keep.GetAttachmentCount(), 1);
        const auto& attachment = keep.GetPassDescriptor().colorAttachments[0];
        EXPECT_EQ(attachment.loadAction, gpu::LoadAction::Load);
        EXPECT_EQ(attachment.clearColor.red, 1.0);
        EXPECT_EQ(attachment.storeAction, gpu::StoreAction::Store);
        auto labels = device->trace().events("passLabel");
        EXPECT_EQ(labels[0].label, "FBO Render Pass");
        EXPECT_TRUE(device->trace().errors().empty());
    }

    TEST(ColorConversion, HsvRoundTripsAndKnownValues)
    {
        struct Case
        {
            // Hue runs from 0 to 1 for the full circle, so 1/3 is green, 2/3 blue and 1 is red
            // again. With saturation 0 the hue has no effect.
            float h, s, v;
            RgbaColor rgb;
        };
        const Case cases[] = {
            {0, 1, 1, {1, 0, 0, 1}}, {1.0f / 3, 1, 1, {0, 1, 0, 1}},         {2.0f / 3, 1, 1, {0, 0, 1, 1}},
            {1, 1, 1, {1, 0, 0, 1}}, {0.5f, 0, 0.5f, {0.5f, 0.5f, 0.5f, 1}},
        };
        for (const Case& c : cases)
        {
            RgbaColor rgb = HsvToRgb(c.h, c.s, c.v);
            EXPECT_NEAR(rgb.r, c.rgb.r, 1e-5);
            EXPECT_NEAR(rgb.g, c.rgb.g, 1e-5);
            EXPECT_NEAR(rgb.b, c.rgb.b, 1e-5);
        }
        Hsv grey = RgbToHsv(0.5f, 0.5f, 0.5f);
        // Grey has equal channels, so a hue computed from their difference would be 0 / 0. Its
        // value is left open; it must just not be NaN.
        EXPECT_FALSE(std::isnan(grey.h));
        EXPECT_NEAR(grey.s, 0, 1e-6);
        // The hues make red, green, blue and blue the largest channel in turn, so the way back is
        // tried for each channel as the maximum.
        for (float h : {0.05f, 0.3f, 0.55f, 0.8f})
        {
            RgbaColor rgb = HsvToRgb(h, 0.7f, 0.9f);
            Hsv back = RgbToHsv(rgb.r, rgb.g, rgb.b);
            EXPECT_NEAR(back.h, h, 1e-5);
            EXPECT_NEAR(back.s, 0.7f, 1e-5);
            EXPECT_NEAR(back.v, 0.9f, 1e-5);
        }
        EXPECT_EQ(GetRenderBackendId(), 2);
        EXPECT_EQ(RgbaColor(), RgbaColor(1, 1, 1, 1));
    }
}
