// The glow post-processing on the headless device: the targets' sizes, when
// they are rebuilt, the passes a frame runs with glow on and off, the halo a
// bright spot of the glow source spreads into, and a glow-off screen that is
// the scene unchanged.

#include "tests/render/GlSupport.h"

#include "core/UserConfig.h"
#include "render/BlurBuffer.h"
#include "render/ProgramInstance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace
{
    using namespace Vantel;

    // Each side is divided by 4 on its own and the fraction dropped: 601 / 4 is 150.25 and gives
    // 150. A side of 1 or 3 would give 0 and is held at 1, while the 7 of {1, 7} reaches 1 by
    // truncation alone.
    TEST(GlowTargets, QuarterSizesAreTruncatedButNeverZero)
    {
        const struct
        {
            glm::ivec2 drawable, quarter;
        } cases[] = {
            {{1000, 601}, {250, 150}}, {{1920, 1080}, {480, 270}}, {{4, 4}, {1, 1}}, {{3, 3}, {1, 1}}, {{1, 7}, {1, 1}}};
        for (const auto& c : cases)
            EXPECT_EQ(QuarterSize(c.drawable), c.quarter) << c.drawable.x << "x" << c.drawable.y;
    }

    // The glow setting and the blur buffer are reached through global accessors and so outlive a
    // test. SetUp puts both into a known state, and TearDown undoes what a test changed.
    class Glow : public GlTest::SuiteDrawing
    {
    protected:
        // Both sides divide by 4 without a remainder, so the quarter targets are exactly 32 x 24
        // and the expected blur steps need no rounding.
        static constexpr int W = 128, H = 96;

        void SetUp() override
        {
            // Gives the context its queue and fills viewProj, which a frame needs. The blur buffer
            // gets the same W x H as the view, so scene and screen pixels match one to one when
            // they are compared.
            OpenScreen(context, W, H);
            UserConfig::Instance()->glow = true;
            ResizeBlurBuffer({W, H});
        }

        void TearDown() override
        {
            ReleaseBlurBuffer();
            // Two of the tests finish with glow switched off, and the setting is shared with
            // whatever runs next.
            UserConfig::Instance()->glow = true;
            // The device belongs to the whole suite, so events recorded here would otherwise carry
            // over into the next test.
            device->trace().setEnabled(false);
            device->trace().clear();
            GlTest::SuiteDrawing::TearDown();
        }

        // A frame as the frame routine runs it: the scene pass with a lit
        // 12 x 12 unit spot (scene and glow source), the blur, then the screen
        // pass with the composite. The screen is read back.
        gpu::Image Frame(const std::string& artifact)
        {
            BlurBuffer& blur = *GetBlurBuffer();
            // The order follows who reads what: the spot fills the scene and glow textures, Blur
            // reads the glow texture, and Composite needs the screen pass open, which EndFrame
            // then closes.
            blur.BeginScene(context);
            DrawLitSpot();
            blur.Blur(context);
            BeginScreenPass("Panels and Overlay", *view, context, float(W), float(H));
            blur.Composite(context);
            return GlTest::EndFrame(context, *device, *view, artifact);
        }

        // The button program at full brightness over (44, 44)-(56, 56), the
        // quarter texels 11 to 13: its glow share is the spot's whole colour.
        void DrawLitSpot()
        {
            // Made on the first call and kept, so later frames bind the same instance instead of
            // building a new one.
            static ProgramInstance spot{"Button", BlendMode::Alpha(), Resource<GLProgram>("button")};
            // Has to come before the setters, because a value set on an instance that was never
            // bound is ignored.
            spot.Bind(context);
            spot.SetViewProj(context, viewProj);
            spot.SetVec4(context, "baseColor", glm::vec4(1.0f));
            spot.SetFloat(context, "brightness", 1.0f);
            spot.SetFloat(context, "borderBrightness", 1.0f);
            spot.SetFloat(context, "backgroundBrightness", 1.0f);
            spot.SetFloat(context, "glowStrength", 1.0f);
            spot.SetVec2(context, "horzVertBright", glm::vec2(0.0f));
            spot.SetRect(context, FloatRect{44, 44, 56, 56});
            context.DrawUnitQuad();
        }

        // Reads what the last committed frame left in the texture, so call it after Frame. The
        // image has the texture's own size, 32 x 24 for a quarter target.
        gpu::Image Read(GLTexture& texture, const std::string& artifact)
        {
            gpu::Image image = gpu::ReadPixels(*device, *texture.GetTexture());
            SaveImagePng(image, std::string(VANTEL_ARTIFACTS_DIR "/") + artifact);
            return image;
        }

        RenderContext context;
    };

    TEST_F(Glow, TargetsAreRebuiltOnlyWhenTheSizeChanges)
    {
        BlurBuffer* first = GetBlurBuffer();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->GetQuarterA().GetWidth(), 32);
        EXPECT_EQ(first->GetQuarterB().GetHeight(), 24);
        EXPECT_EQ(first->GetSceneTexture().GetUsage(), 5);
        EXPECT_EQ(first->GetGlowTexture().GetPixelFormat(), int(gpu::PixelFormat::BGRA8Unorm));
        const gpu::Texture* scene = first->GetSceneTexture().GetTexture().get();

        // Asking for the same size must keep both the object and the GPU texture inside it.
        // Comparing the object alone would miss textures made anew within it.
        ResizeBlurBuffer({W, H});
        EXPECT_EQ(GetBlurBuffer(), first);
        EXPECT_EQ(GetBlurBuffer()->GetSceneTexture().GetTexture().get(), scene);

        // One pixel of extra width is enough to rebuild, even though 129 / 4 still truncates to
        // 32.
        ResizeBlurBuffer({W + 1, H});
        BlurBuffer* second = GetBlurBuffer();
        EXPECT_EQ(second->GetSize(), glm::ivec2(W + 1, H));
        for (GLTexture* t :
             {&second->GetSceneTexture(), &second->GetGlowTexture(), &second->GetQuarterA(), &second->GetQuarterB()})
            EXPECT_NE(t->GetTexture().get(), scene);
        // Scene and glow source are attachments of one framebuffer, so a single scene pass writes
        // both.
        EXPECT_EQ(second->GetSceneFramebuffer().GetAttachmentCount(), 2);
    }

    TEST_F(Glow, SixPassesPingPongBetweenTheQuarterTargets)
    {
        BlurBuffer& blur = *GetBlurBuffer();
        GLTexture* glow = &blur.GetGlowTexture();
        GLTexture* a = &blur.GetQuarterA();
        GLTexture* b = &blur.GetQuarterB();
        // The first pass reads the full-size glow texture and steps 1/96 vertically. The later
        // ones read a quarter target and step one of its texels, 1/32 across or 1/24 down.
        // Directions alternate, no pass reads the target it draws to, and the last result lands in
        // A.
        const struct
        {
            GLTexture* target;
            GLTexture* source;
            glm::vec2 delta;
        } want[] = {{b, glow, {0, 1.0f / H}},        {a, b, {1.0f / (W * 0.25f), 0}}, {b, a, {0, 1.0f / (H * 0.25f)}},
                    {a, b, {1.0f / (W * 0.25f), 0}}, {b, a, {0, 1.0f / (H * 0.25f)}}, {a, b, {1.0f / (W * 0.25f), 0}}};
        const auto passes = blur.GetBlurPasses();
        for (int i = 0; i < BlurBuffer::PassCount; ++i)
        {
            ASSERT_NE(passes[i].target, nullptr);
            const auto& drawn = passes[i].target->GetPassDescriptor().colorAttachments[0].texture;
            // A pass holds a framebuffer rather than a texture, so its target is recognised by the
            // first colour attachment. Anything other than A or B becomes null and fails the
            // comparison.
            GLTexture* target = drawn == a->GetTexture() ? a : drawn == b->GetTexture() ? b : nullptr;
            EXPECT_EQ(target, want[i].target) << "pass " << i;
            EXPECT_EQ(passes[i].source, want[i].source) << "pass " << i;
            EXPECT_FLOAT_EQ(passes[i].delta.x, want[i].delta.x) << "pass " << i;
            EXPECT_FLOAT_EQ(passes[i].delta.y, want[i].delta.y) << "pass " << i;
        }
    }

    // With glow on, 1 scene pass, 6 blurs and 1 screen pass make 8. With glow off the blurs drop
    // out and 2 remain.
    TEST_F(Glow, AFrameRunsTheScenePassSixBlursAndTheComposite)
    {
        const struct
        {
            bool glow;
            int passes; // passes begun: scene, blurs, screen
            const char* composite;
        } cases[] = {{true, 8, "PostProcDistort"}, {false, 2, "PostProcCopy"}};
        for (const auto& c : cases)
        {
            UserConfig::Instance()->glow = c.glow;
            // Cleared before recording starts, so the counts below cover exactly one frame.
            device->trace().clear();
            device->trace().setEnabled(true);
            Frame(c.glow ? "glow_passes_on.png" : "glow_passes_off.png");
            device->trace().setEnabled(false);

            const auto begins = device->trace().events("beginPass");
            ASSERT_EQ(int(begins.size()), c.passes) << "glow " << c.glow;
            // The scene pass: two attachments, both cleared.
            EXPECT_EQ(begins[0].values,
                      (std::vector<int64_t>{2, int64_t(gpu::LoadAction::Clear), int64_t(gpu::LoadAction::Clear)}));
            // Leaves out the first pass, checked above, and the last, which is the screen. With
            // glow off there are only two passes and the loop body never runs.
            for (size_t i = 1; i + 1 < begins.size(); ++i)
                EXPECT_EQ(begins[i].values, (std::vector<int64_t>{1, int64_t(gpu::LoadAction::Clear)}));
            const auto draws = device->trace().events("draw");
            ASSERT_FALSE(draws.empty());
            EXPECT_EQ(draws.back().label, c.composite);
            // Each pass holds one draw, so the number of draws equals the number of passes.
            EXPECT_EQ(int(draws.size()), c.passes) << "the spot, the blurs, the composite";
            if (c.glow)
            {
                EXPECT_EQ(draws[1].label, "Blur");
            }
        }
        UserConfig::Instance()->glow = true;
        // With glow on the background is quarter target A, where the sixth blur ends. With glow
        // off no blur fills it, so the scene texture is used instead.
        EXPECT_EQ(GetBlurBuffer()->GetBackgroundTexture(), &GetBlurBuffer()->GetQuarterA());
        UserConfig::Instance()->glow = false;
        EXPECT_EQ(GetBlurBuffer()->GetBackgroundTexture(), &GetBlurBuffer()->GetSceneTexture());
    }

    TEST_F(Glow, ABrightSpotSpreadsIntoASymmetricHaloAndGlowOffCopiesTheScene)
    {
        const gpu::Image on = Frame("glow_spot_on.png");
        BlurBuffer& blur = *GetBlurBuffer();
        const gpu::Image a = Read(blur.GetQuarterA(), "glow_spot_quarter_a.png");
        ASSERT_EQ(a.width, 32);
        const int cx = 12, cy = 12; // the spot's middle quarter texel
        auto red = [&](int x, int y) { return int(a.pixel(x, y)[0]); };
        EXPECT_GT(red(cx, cy), 20);
        // The spot covers texels 11 to 13, so distance 1 is still inside it and distances 2 and 3
        // are halo. Brightness must fall at every step.
        for (int d = 1; d <= 3; ++d)
        {
            EXPECT_GT(red(cx + d, cy), 0) << d;
            EXPECT_LT(red(cx + d, cy), red(cx + d - 1, cy)) << "falls off with distance " << d;
            EXPECT_NEAR(red(cx + d, cy), red(cx - d, cy), 2) << "left and right at " << d;
            EXPECT_NEAR(red(cx, cy + d), red(cx, cy - d), 2) << "above and below at " << d;
        }
        // Texel (22, 22) lies ten away on both axes, so the halo has to end before it.
        EXPECT_EQ(red(cx + 10, cy + 10), 0);
        // On screen the halo lights pixels the scene leaves black.
        const gpu::Image scene = Read(blur.GetSceneTexture(), "glow_spot_scene.png");
        // Pixel 62 is past the spot's right edge at 56, on a row that crosses the spot. It falls
        // in quarter texel 15, three from the centre, where the loop above found light.
        EXPECT_EQ(scene.pixel(62, 50)[0], 0);
        EXPECT_GT(on.pixel(62, 50)[0], 0);
        EXPECT_GT(on.pixel(50, 50)[0], 240);

        UserConfig::Instance()->glow = false;
        const gpu::Image off = Frame("glow_spot_off.png");
        const gpu::Image sceneOff = Read(GetBlurBuffer()->GetSceneTexture(), "glow_spot_scene_off.png");
        // The largest difference in any colour channel over the whole screen; the fourth channel
        // is left out. One level of difference is accepted.
        int worst = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                for (int ch = 0; ch < 3; ++ch)
                    worst = std::max(worst, std::abs(int(off.pixel(x, y)[ch]) - int(sceneOff.pixel(x, y)[ch])));
        EXPECT_LE(worst, 1) << "glow off: the screen is the scene";
        EXPECT_EQ(off.pixel(62, 50)[0], 0);
        EXPECT_GT(off.pixel(50, 50)[0], 240);
    }
}
