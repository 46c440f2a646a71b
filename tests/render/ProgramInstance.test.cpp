// Program instances against a device whose pipeline reflection the test
// scripts: how reflection becomes offsets, blocks, texture slots and
// streams, the blend factors, and what happens without a pipeline.

#include "platform/gpu/Factory.h"
#include "platform/gpu/Trace.h"
#include "render/GLFramebuffer.h"
#include "render/GLTexture.h"
#include "render/GpuDevice.h"
#include "render/ProgramInstance.h"
#include "render/RenderContext.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
    using namespace Vantel;
    using gpu::Argument;
    using gpu::ArgumentType;
    using gpu::DataType;

    // The null device, with pipelines that report a scripted reflection (or fail).
    struct ScriptedDevice : gpu::Device
    {
        // Calls not scripted here go to the wrapped device, so queues, textures and the trace
        // behave as they do on the null device.
        explicit ScriptedDevice(std::shared_ptr<gpu::Device> inner) : inner(std::move(inner)) {}
        std::string name() const override { return "scripted"; }
        bool drawsPixels() const override { return false; }
        std::shared_ptr<gpu::CommandQueue> newCommandQueue() override { return inner->newCommandQueue(); }
        std::shared_ptr<gpu::Library> newDefaultLibrary() override { return inner->newDefaultLibrary(); }
        std::shared_ptr<gpu::Texture> newTexture(const gpu::TextureDescriptor& d) override
        {
            return inner->newTexture(d);
        }
        std::shared_ptr<gpu::SamplerState> newSamplerState(const gpu::SamplerDescriptor& d) override
        {
            return inner->newSamplerState(d);
        }
        std::shared_ptr<gpu::Buffer> newBuffer(size_t n, gpu::StorageMode m) override { return inner->newBuffer(n, m); }
        std::shared_ptr<gpu::Buffer> newBuffer(const void* b, size_t n, gpu::StorageMode m) override
        {
            return inner->newBuffer(b, n, m);
        }
        std::shared_ptr<gpu::RenderPipelineState> newRenderPipelineState(const gpu::RenderPipelineDescriptor& d,
                                                                         gpu::PipelineReflection* r,
                                                                         std::string* error) override
        {
            // Recorded before the failure check, so the length of this list counts attempts to
            // build a pipeline, including failed ones.
            descriptors.push_back(d);
            if (fail)
            {
                *error = "scripted failure";
                return nullptr;
            }
            // The inner device gets null for the reflection, because the scripted one is handed to
            // the caller instead.
            auto state = inner->newRenderPipelineState(d, nullptr, error);
            *r = reflection;
            return state;
        }
        gpu::Limits limits() const override { return inner->limits(); }
        gpu::Trace& trace() override { return inner->trace(); }
        void setValidation(bool on) override { inner->setValidation(on); }

        std::shared_ptr<gpu::Device> inner;
        // Copied out at each successful build. A test sets it before Bind and may change it
        // between two binds to script the next build.
        gpu::PipelineReflection reflection;
        std::vector<gpu::RenderPipelineDescriptor> descriptors;
        bool fail = false;
    };

    // The size is given apart from the members and not checked against them, so a test can script
    // a member that lies beyond the end of its block.
    Argument Block(const char* name, int index, int size, std::vector<gpu::StructMember> members)
    {
        return {name, ArgumentType::Buffer, index, true, DataType::Struct, size, std::move(members), {}};
    }

    // Textures and samplers carry only a name and an index. A sampler finds its texture by name:
    // texSmplr goes with tex.
    Argument Slot(const char* name, ArgumentType type, int index)
    {
        return {name, type, index, true, DataType::None, 0, {}, {}};
    }

    // Kept outside the fixture because the log sink is a plain function without access to it.
    // SetUp empties the list for each test.
    std::vector<std::string> logLines;
    void CaptureLog(const std::string& line) { logLines.push_back(line); }

    class ProgramInstanceTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            gpu::DeviceOptions options;
            options.shaderDirectory = VANTEL_DATA_DIR "/shaders";
            device = std::make_shared<ScriptedDevice>(gpu::CreateNullDevice(options));
            device->trace().setEnabled(true);
            SetGpuDevice(device);
            Resources::Init(VANTEL_DATA_DIR);
            context.SetCommandQueue(device->newCommandQueue());
            view = std::make_unique<gpu::OffscreenView>(device, 8, 8);
            logLines.clear();
            // Installed last, so messages logged while setting up are not counted by the tests.
            gpu::SetLogSink(&CaptureLog);
        }

        void TearDown() override
        {
            // Tests may leave their pass open, also when Bind throws, so it is ended here while
            // the device is still in place.
            context.EndRenderPass();
            gpu::SetLogSink(nullptr);
            Resources::Shutdown();
            SetGpuDevice(nullptr);
        }

        // Opens a pass with one colour attachment. Tests call it before Bind, because the
        // attachments of the open pass decide which pipeline entry Bind uses.
        void Screen() { BeginScreenPass("Panels and Overlay", *view, context, 8, 8); }

        // Copies the bytes out, since a byte block need not be aligned for a float. The caller
        // must keep offset + 4 within the block.
        float FloatAt(const std::vector<uint8_t>& block, int offset)
        {
            float f;
            std::memcpy(&f, block.data() + offset, 4);
            return f;
        }

        std::shared_ptr<ScriptedDevice> device;
        RenderContext context;
        std::unique_ptr<gpu::OffscreenView> view;
    };

    // The colour factors must equal the mode's own numbers, while the alpha factors come from a
    // mapping: 11 and 12 give BlendAlpha and OneMinusBlendAlpha, and 1 and 0 give One and Zero.
    TEST(BlendModes, AlphaFactorsFollowTheColourFactors)
    {
        using F = gpu::BlendFactor;
        struct Case
        {
            BlendMode mode;
            F srcAlpha, dstAlpha;
        };
        for (Case c : {Case{BlendMode::Alpha(), F::SourceAlpha, F::OneMinusSourceAlpha},
                       Case{BlendMode::Enabled(1, 1), F::One, F::One},
                       Case{BlendMode::Enabled(7, 0), F::OneMinusDestinationColor, F::Zero},
                       Case{BlendMode::Enabled(11, 12), F::BlendAlpha, F::OneMinusBlendAlpha}})
        {
            auto a = MakeColorAttachment(c.mode);
            EXPECT_TRUE(a.blendingEnabled);
            EXPECT_EQ(int(a.sourceRGBBlendFactor), c.mode.source);
            EXPECT_EQ(int(a.destinationRGBBlendFactor), c.mode.destination);
            EXPECT_EQ(a.sourceAlphaBlendFactor, c.srcAlpha);
            EXPECT_EQ(a.destinationAlphaBlendFactor, c.dstAlpha);
            EXPECT_EQ(a.pixelFormat, gpu::PixelFormat::BGRA8Unorm);
        }
        // Blending stays off even though the mode carries two factors.
        EXPECT_FALSE(MakeColorAttachment(BlendMode::Disabled(4, 5)).blendingEnabled);
    }

    // The cut is made at the last occurrence, wherever it stands: fooSmplrSmplr loses only one
    // Smplr, SmplrX is cut at position 0 and leaves nothing, and a name without it stays whole.
    TEST(SamplerNames, BaseNameCutsAtTheLastSmplr)
    {
        struct Case
        {
            const char* name;
            const char* base;
        };
        for (Case c :
             {Case{"msdfSmplr", "msdf"}, Case{"fooSmplrSmplr", "fooSmplr"}, Case{"tex", "tex"}, Case{"SmplrX", ""}})
            EXPECT_EQ(SamplerBaseName(c.name), c.base) << c.name;
    }

    TEST_F(ProgramInstanceTest, ReflectionBecomesOffsetsBlocksAndSlots)
    {
        device->reflection.vertexArguments = {
            Block("vertexBuffer.10", 10, 64, {{"bogus", 0, DataType::Float}}), // the layout's buffers are skipped
            Block("VertexUniforms", 0, 80, {{"viewProj", 0, DataType::Float4x4}, {"x", 64, DataType::Float}}),
        };
        // The member x appears in both stages at different offsets, 64 and 16, so one name must
        // lead to two places.
        device->reflection.fragmentArguments = {
            Block("FragmentUniforms", 1, 32, {{"x", 16, DataType::Float}, {"baseColor", 0, DataType::Float4}}),
            Slot("tex", ArgumentType::Texture, 3),
            Slot("texSmplr", ArgumentType::Sampler, 5),
            Slot("lonelySmplr", ArgumentType::Sampler, 2),
            Slot("bare", ArgumentType::Texture, 4),
        };
        ProgramInstance p("Image", BlendMode::Alpha(), Resource<GLProgram>("image"));
        Screen();
        // Builds the pipeline and takes the scripted reflection in; the lookups below depend on
        // it.
        p.Bind(context);
        // An offset of -1 means the stage has no such uniform. Here it shows that the block at
        // index 10 was skipped.
        EXPECT_EQ(p.FindUniform("bogus").vertexOffset, -1);
        EXPECT_EQ(p.FindUniform("x").vertexOffset, 64);
        EXPECT_EQ(p.FindUniform("x").fragmentOffset, 16);
        // The size comes from the block and not from its members: x ends at byte 68, yet the block
        // has 80.
        EXPECT_EQ(p.GetVertexBlock().size(), 80u);
        EXPECT_EQ(p.GetFragmentBlock().size(), 32u);
        EXPECT_EQ(p.GetCurrentEntry()->fragmentUniformBufferIndex, 1);
        EXPECT_EQ(p.FindTexture("tex").fragmentTexture, 3);
        EXPECT_EQ(p.FindTexture("tex").fragmentSampler, 5);
        // A name known only by its sampler reports texture slot 0, and one known only by its
        // texture reports sampler slot 0. The -1 is kept for names that reflection does not
        // mention at all.
        EXPECT_EQ(p.FindTexture("lonely").fragmentTexture, 0);
        EXPECT_EQ(p.FindTexture("lonely").fragmentSampler, 2);
        EXPECT_EQ(p.FindTexture("bare").fragmentSampler, 0);
        EXPECT_EQ(p.FindTexture("none").fragmentTexture, -1);

        // "x" in both stages is written into both blocks; unknown names change nothing.
        auto before = p.GetFragmentBlock();
        p.SetFloat(context, "x", 7.5f);
        p.SetFloat(context, "nowhere", 1.0f);
        EXPECT_EQ(FloatAt(p.GetVertexBlock(), 64), 7.5f);
        EXPECT_EQ(FloatAt(p.GetFragmentBlock(), 16), 7.5f);
        // Puts the four bytes of x, 16 to 19, into the earlier copy. The comparison then proves
        // that every other byte is as it was, and that the unknown name wrote nothing.
        before[16] = p.GetFragmentBlock()[16], before[17] = p.GetFragmentBlock()[17];
        before[18] = p.GetFragmentBlock()[18], before[19] = p.GetFragmentBlock()[19];
        EXPECT_EQ(p.GetFragmentBlock(), before);

        // Streams: one buffer per attribute from slot 10, tightly packed.
        const auto& d = device->descriptors.back();
        // This program has a single attribute of two floats, so its stride is 2 x 4 = 8 bytes.
        ASSERT_EQ(d.attributes.size(), 1u);
        EXPECT_EQ(d.attributes.at(0).bufferIndex, 10);
        EXPECT_EQ(d.attributes.at(0).format, gpu::VertexFormat::Float2);
        EXPECT_EQ(d.layouts.at(10).stride, 8);
        EXPECT_EQ(d.label, "Image");
        EXPECT_EQ(p.GetAttributeBuffer("Position"), 10);
    }

    TEST_F(ProgramInstanceTest, BlocksGrowButNeverShrinkAndValuesPersistAcrossEntries)
    {
        device->reflection.fragmentArguments = {Block("F", 0, 48, {{"brightness", 32, DataType::Float}})};
        ProgramInstance p("Button", BlendMode::Alpha(), Resource<GLProgram>("button"));
        Screen();
        p.Bind(context);
        p.SetFloat(context, "brightness", 0.25f);
        // The screen pass has to end before the framebuffer opens its own.
        context.EndRenderPass();

        // A smaller block in a two-attachment build: the CPU block keeps its size and value.
        device->reflection.fragmentArguments = {Block("F", 0, 16, {{"brightness", 32, DataType::Float}})};
        GLTexture a(5), b(5);
        a.Create2D(8, 8, 80);
        b.Create2D(8, 8, 80);
        // Two attachments do not match the entry built for the screen, so the next Bind builds a
        // second one from the changed reflection.
        GLFramebuffer fb(Xli::Array<GLTexture*>{&a, &b}, ClearOptions{});
        fb.Bind(context);
        p.Bind(context);
        // The second build reports 16 bytes, but the block stays at 48. Shrinking it would lose
        // the brightness stored at byte 32.
        EXPECT_EQ(p.GetFragmentBlock().size(), 48u);
        EXPECT_EQ(FloatAt(p.GetFragmentBlock(), 32), 0.25f);
        EXPECT_EQ(device->descriptors.back().colorAttachments.size(), 2u);
        fb.Unbind(context);
        EXPECT_EQ(device->descriptors.size(), 2u);
        // Back to a single attachment, which the first entry already serves, so the count of
        // builds stays at 2.
        Screen();
        p.Bind(context); // the existing entry: no new build
        EXPECT_EQ(device->descriptors.size(), 2u);
    }

    TEST_F(ProgramInstanceTest, UploadSendsOnlyTheBlocksTheStagesHave)
    {
        device->reflection.fragmentArguments = {Block("F", 0, 16, {{"Delta", 0, DataType::Float2}})};
        ProgramInstance p("Blur", BlendMode::Disabled(), Resource<GLProgram>("postProc"));
        Screen();
        p.Bind(context);
        // Cleared after Bind, so the trace holds only what the draw itself sends.
        device->trace().clear();
        context.DrawFullScreenQuad();
        std::vector<std::string> sent;
        for (const auto& e : device->trace().events("bytes"))
            sent.push_back(e.label + ":" + std::to_string(e.values[0]) + ":" + std::to_string(e.values[1]));
        // Each entry reads stage, slot, size. Reflection gave no vertex block, so the only vertex
        // bytes are the quad's 48 at slot 10. The fragment block goes out whole, 16 bytes,
        // although Delta fills just 8.
        EXPECT_EQ(sent, (std::vector<std::string>{"fragment:0:16", "vertex:10:48"}));
    }

    TEST_F(ProgramInstanceTest, SetTextureWithAnUndeclaredNameBindsNothing)
    {
        device->reflection.fragmentArguments = {Slot("tex", ArgumentType::Texture, 0),
                                                Slot("texSmplr", ArgumentType::Sampler, 0)};
        ProgramInstance p("Image", BlendMode::Alpha(), Resource<GLProgram>("image"));
        GLTexture t(1);
        std::vector<uint8_t> px(4, 255);
        t.Upload(1, 1, Xli::BitmapFormat::RGBA8, px.data());
        Screen();
        p.Bind(context);
        // The 7 passed here does not turn up in the recorded event; the slot comes from
        // reflection, which puts tex at 0.
        p.SetTexture(context, "tex", 7, &t);
        // Names are matched with their case, so Tex is unknown and only the call above leaves an
        // event.
        p.SetTexture(context, "Tex", 0, &t);
        auto bound = device->trace().events("texture");
        ASSERT_EQ(bound.size(), 1u);
        EXPECT_EQ(bound[0].values, (std::vector<int64_t>{0, 1, 1}));
    }

    TEST_F(ProgramInstanceTest, FailedPipelineIsLoggedAndItsDrawsSkipped)
    {
        ProgramInstance p("Broken", BlendMode::Alpha(), Resource<GLProgram>("rect"));
        p.SetFloat(context, "x", 1); // before any Bind: ignored
        // Set before Bind, because that is where the pipeline is built.
        device->fail = true;
        Screen();
        p.Bind(context);
        EXPECT_FALSE(p.CanDraw());
        ASSERT_EQ(logLines.size(), 1u);
        EXPECT_NE(logLines[0].find("Broken"), std::string::npos);
        device->trace().clear();
        // Setting a value on a failed entry must do no harm, and the draw after it must be dropped
        // without reaching the device.
        p.SetFloat(context, "x", 1);
        context.DrawUnitQuad();
        EXPECT_TRUE(device->trace().events("draw").empty());
        p.Bind(context); // the failed entry stays: no second attempt, no second line
        EXPECT_EQ(logLines.size(), 1u);
    }

    // An instance can be made without a loaded program. The error appears only at Bind, which lets
    // the exception through to its caller.
    TEST_F(ProgramInstanceTest, UnloadedProgramThrowsOutOfBind)
    {
        ProgramInstance p("Nothing", BlendMode::Alpha(), Resource<GLProgram>());
        Screen();
        EXPECT_THROW(p.Bind(context), Xli::NullPointerException);
    }
}
