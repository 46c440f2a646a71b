// The GPU layer on the headless device: orientation, uploads, load actions,
// blending, reflection, buffer copies and readback.

#include "tests/gpu/PngSupport.h"

#include "platform/gpu/Factory.h"
#include "platform/gpu/Trace.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace
{
    using namespace gpu;

    // The last four floats are the translation, so x runs from -1 at 0 to 1 at w: with w = 100, x
    // = 10 gives 0.2 - 1 = -0.8. The y axis is not flipped here: y = 0 gives -1, and the tests
    // expect that edge in row 0 of the image read back.
    std::array<float, 16> Ortho(float w, float h)
    {
        return {2 / w, 0, 0, 0, 0, 2 / h, 0, 0, 0, 0, -0.001f, 0, -1, -1, 0, 1};
    }

    // Channels run from 0 to 255 and are ints, so a test can do arithmetic on them without
    // wrapping at a byte.
    struct Rgba
    {
        int r, g, b, a;
    };

    // Checks are non-fatal, so one bad pixel reports all four channels. The position is not
    // checked against the image here; tests that might get an empty image assert its width first.
    // The default tolerance leaves room for rounding in drawing; the upload and copy tests pass 0,
    // since their bytes must come back exactly.
    void ExpectPixel(const Image& image, int x, int y, Rgba want, int tolerance = 2)
    {
        const uint8_t* p = image.pixel(x, y);
        EXPECT_NEAR(p[0], want.r, tolerance) << "red at " << x << "," << y;
        EXPECT_NEAR(p[1], want.g, tolerance) << "green at " << x << "," << y;
        EXPECT_NEAR(p[2], want.b, tolerance) << "blue at " << x << "," << y;
        EXPECT_NEAR(p[3], want.a, tolerance) << "alpha at " << x << "," << y;
    }

    // Each test gets its own device, with validation on, and must end with an empty error trace. A
    // test that provokes an error on purpose has to check it and then clear the trace, or TearDown
    // fails it.
    class GpuLayer : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            DeviceOptions options;
            options.shaderDirectory = VANTEL_DATA_DIR "/shaders";
            options.validation = true;
            device = CreateHeadlessDevice(options);
            queue = device->newCommandQueue();
            library = device->newDefaultLibrary();
        }

        void TearDown() override
        {
            // The device is null after the test that lets go of it, and also if SetUp threw before
            // making it. The call to front() is evaluated only when the check fails, which is when
            // there is an error to show.
            if (device)
                EXPECT_TRUE(device->trace().errors().empty()) << device->trace().errors().front();
        }

        std::shared_ptr<Texture> Target(int w, int h, int usage = TextureUsageShaderRead | TextureUsageRenderTarget)
        {
            TextureDescriptor d;
            d.pixelFormat = PixelFormat::BGRA8Unorm;
            d.width = w;
            d.height = h;
            d.usage = usage;
            // Private storage means the CPU cannot fill the texture: replaceRegion on it is
            // refused and traced. Contents come from render passes, and ReadPixels still works on
            // it.
            d.storageMode = StorageMode::Private;
            return device->newTexture(d);
        }

        std::shared_ptr<RenderPipelineState> Pipeline(const std::string& vertex, const std::string& fragment,
                                                      int attachments = 1, bool blend = false,
                                                      PipelineReflection* reflection = nullptr)
        {
            RenderPipelineDescriptor d;
            d.label = vertex + "+" + fragment;
            d.vertexFunction = library->newFunction(vertex);
            d.fragmentFunction = library->newFunction(fragment);
            // Attribute 0 is two floats read from vertex buffer 10, 8 bytes for each vertex.
            // DrawRect binds its corners at the same index, so the two must change together.
            d.attributes[0] = {VertexFormat::Float2, 0, 10};
            d.layouts[10] = {8, 1};
            // One entry for each colour target of the pass the pipeline will draw into. The blend
            // factors are always filled in, but count only when blend is true.
            for (int i = 0; i < attachments; ++i)
            {
                RenderPipelineColorAttachmentDescriptor c;
                c.blendingEnabled = blend;
                c.sourceRGBBlendFactor = c.sourceAlphaBlendFactor = BlendFactor::SourceAlpha;
                // Alpha is blended with the same factors as colour, so source alpha is multiplied
                // by itself: 0.5 over an opaque target gives 0.5 * 0.5 + 1 * 0.5 = 0.75, not 1.
                c.destinationRGBBlendFactor = c.destinationAlphaBlendFactor = BlendFactor::OneMinusSourceAlpha;
                d.colorAttachments.push_back(c);
            }
            std::string error;
            auto p = device->newRenderPipelineState(d, reflection, &error);
            // A fatal assertion cannot be used in a function that returns a value, so a failed
            // build is recorded with its message and the caller receives null.
            EXPECT_TRUE(p) << error;
            return p;
        }

        // Draws the unit square at (x, y, w, h) with a flat colour through the "rect" program.
        void DrawRect(RenderCommandEncoder& enc, const std::shared_ptr<RenderPipelineState>& p, float w, float h,
                      std::array<float, 4> rect, std::array<float, 4> color)
        {
            // The layout has to match the shader's block: 64 bytes of matrix, then x, y, w and h,
            // 80 bytes in all with no padding. It lives on this stack frame, so the encoder must
            // have taken the bytes before the method returns.
            struct
            {
                std::array<float, 16> viewProj;
                std::array<float, 4> xywh;
            } vu{Ortho(w, h), rect};
            // Two triangles of three corners, 6 vertices * 8 bytes = 48 bytes. The vertex shader
            // scales this unit square to the rectangle.
            static const float quad[12] = {0, 0, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1};
            enc.setRenderPipelineState(p);
            enc.setVertexBytes(&vu, sizeof vu, 0);
            enc.setFragmentBytes(color.data(), 16, 0);
            enc.setVertexBytes(quad, sizeof quad, 10);
            enc.drawPrimitives(PrimitiveType::Triangle, 0, 6);
        }

        // Full-screen blended quads at 1920 x 1080: work that keeps the
        // software rasteriser busy for a while after the commit has returned.
        void EncodeHeavyFrame(CommandBuffer& cb, const std::shared_ptr<Texture>& target,
                              const std::shared_ptr<RenderPipelineState>& p)
        {
            RenderPassDescriptor pass;
            // Load keeps what earlier frames drew, so the clear colour here is not used.
            pass.colorAttachment(0) = {target, 0, LoadAction::Load, StoreAction::Store, {0, 0, 0, 1}};
            auto enc = cb.renderCommandEncoder(pass);
            // 40 layers of about 2.07 million pixels make some 83 million blended pixels a frame.
            // The caller commits the buffer.
            for (int k = 0; k < 40; ++k)
                DrawRect(*enc, p, 1920, 1080, {0, 0, 1920, 1080}, {1, 1, 1, 0.02f});
            enc->endEncoding();
        }

        // Members are destroyed in reverse order, so the library and the queue go before the
        // device they came from.
        std::shared_ptr<Device> device;
        std::shared_ptr<CommandQueue> queue;
        std::shared_ptr<Library> library;
    };

    TEST_F(GpuLayer, TopLeftOriginFromShaderToReadback)
    {
        auto target = Target(100, 100);
        RenderPassDescriptor pass;
        pass.colorAttachment(0) = {target, 0, LoadAction::Clear, StoreAction::Store, {0, 0, 0, 1}};
        auto cb = queue->commandBuffer();
        auto enc = cb->renderCommandEncoder(pass);
        ASSERT_TRUE(enc);
        auto p = Pipeline("rectvert", "rectfrag");
        // Only the top left corner is painted. If any step from shader to readback turned the
        // image over, the red would be found at row 94 and not at row 5.
        DrawRect(*enc, p, 100, 100, {0, 0, 10, 10}, {1, 0, 0, 1});
        // A scissor over the top band clips a full-width bar to it.
        enc->setScissorRect({0, 0, 50, 20});
        // The bar covers rows 15 to 24, the scissor columns 0 to 49 and rows 0 to 19. What is left
        // is columns 0 to 49 of rows 15 to 19, and the samples below lie inside it, to its right
        // and under it.
        DrawRect(*enc, p, 100, 100, {0, 15, 100, 10}, {0, 1, 0, 1});
        enc->endEncoding();
        cb->commit();
        // The status is final only after this wait, because commit may return while the GPU is
        // still drawing.
        cb->waitUntilCompleted();
        EXPECT_EQ(cb->status(), CommandBufferStatus::Completed);

        Image image = ReadPixels(*device, *target);
        SaveImagePng(image, VANTEL_ARTIFACTS_DIR "/gpu_orientation.png");
        // Fatal, because the pixel checks would index outside an empty image.
        ASSERT_EQ(image.width, 100);
        ExpectPixel(image, 5, 5, {255, 0, 0, 255});
        ExpectPixel(image, 5, 94, {0, 0, 0, 255});
        ExpectPixel(image, 20, 17, {0, 255, 0, 255});
        ExpectPixel(image, 60, 17, {0, 0, 0, 255}); // right of the scissor
        ExpectPixel(image, 20, 22, {0, 0, 0, 255}); // below the scissor
    }

    TEST_F(GpuLayer, LoadActionsClearOrKeepTheContents)
    {
        struct Case
        {
            LoadAction load;
            Rgba afterSecondPass;
        };
        // Each case has a new target, so the second cannot pass on pixels left by the first.
        for (Case c : {Case{LoadAction::Clear, {0, 0, 255, 255}}, Case{LoadAction::Load, {255, 0, 0, 255}}})
        {
            auto target = Target(8, 8);
            auto p = Pipeline("rectvert", "rectfrag");
            auto cb = queue->commandBuffer();
            RenderPassDescriptor first;
            first.colorAttachment(0) = {target, 0, LoadAction::Clear, StoreAction::Store, {0, 0, 0, 1}};
            auto enc = cb->renderCommandEncoder(first);
            DrawRect(*enc, p, 8, 8, {0, 0, 8, 8}, {1, 0, 0, 1});
            enc->endEncoding();
            RenderPassDescriptor second;
            // The clear colour is blue in both cases. With Clear the empty pass turns the red
            // target blue; with Load the colour is ignored and the red stays.
            second.colorAttachment(0) = {target, 0, c.load, StoreAction::Store, {0, 0, 1, 1}};
            auto enc2 = cb->renderCommandEncoder(second);
            enc2->endEncoding(); // an empty pass
            cb->commit();
            ExpectPixel(ReadPixels(*device, *target), 4, 4, c.afterSecondPass);
        }
    }

    TEST_F(GpuLayer, UploadsKeepChannelOrderAndRowsForBothFormats)
    {
        // Two rows: red, green / blue, half-transparent white.
        const uint8_t rgba[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
        // The four pixels differ so that faults can be told apart: swapped rows would bring white
        // to (1, 0), while swapped red and blue would leave green there.
        for (PixelFormat format : {PixelFormat::RGBA8Unorm, PixelFormat::BGRA8Unorm})
        {
            TextureDescriptor d;
            d.pixelFormat = format;
            d.width = 2;
            d.height = 2;
            auto t = device->newTexture(d);
            ASSERT_TRUE(t);
            uint8_t bytes[16];
            std::memcpy(bytes, rgba, 16);
            // BGRA wants blue first, so bytes 0 and 2 of each pixel change places: red 255, 0, 0,
            // 255 becomes 0, 0, 255, 255. ReadPixels gives RGBA for either format, so the expected
            // values are the same.
            if (format == PixelFormat::BGRA8Unorm)
                for (int i = 0; i < 4; ++i)
                    std::swap(bytes[i * 4], bytes[i * 4 + 2]);
            // A row is 2 pixels * 4 bytes = 8 bytes, and two rows make the 16 bytes of the whole
            // image.
            t->replaceRegion({{0, 0, 0}, {2, 2, 1}}, 0, 0, bytes, 8, 16);
            Image image = ReadPixels(*device, *t);
            ExpectPixel(image, 0, 0, {255, 0, 0, 255}, 0);
            ExpectPixel(image, 1, 0, {0, 255, 0, 255}, 0);
            ExpectPixel(image, 0, 1, {0, 0, 255, 255}, 0);
            ExpectPixel(image, 1, 1, {255, 255, 255, 128}, 0);
        }
    }

    TEST_F(GpuLayer, ArrayTextureSlicesAreSeparate)
    {
        TextureDescriptor d;
        d.textureType = TextureType::Type2DArray;
        d.width = 2;
        d.height = 2;
        d.arrayLength = 3;
        auto t = device->newTexture(d);
        ASSERT_TRUE(t);
        std::vector<uint8_t> white(16, 255);
        // Only slice 2 is written. Slice 0 must still read as transparent black, which also shows
        // that slices never written hold zeros.
        t->replaceRegion({{0, 0, 0}, {2, 2, 1}}, 0, 2, white.data(), 8, 16);
        ExpectPixel(ReadPixels(*device, *t, 2), 1, 1, {255, 255, 255, 255}, 0);
        ExpectPixel(ReadPixels(*device, *t, 0), 1, 1, {0, 0, 0, 0}, 0);
    }

    TEST_F(GpuLayer, RefusedTexturesAndUploads)
    {
        TextureDescriptor zero;
        zero.width = 0;
        EXPECT_FALSE(device->newTexture(zero));
        TextureDescriptor huge;
        // One past the device's own limit, so the test holds on any GPU.
        huge.width = device->limits().maxTextureSize + 1;
        EXPECT_FALSE(device->newTexture(huge));

        // Writing a private texture from the CPU is misuse: refused and reported.
        auto target = Target(4, 4);
        std::vector<uint8_t> bytes(64, 255);
        target->replaceRegion({{0, 0, 0}, {4, 4, 1}}, 0, 0, bytes.data(), 16, 64);
        // Exactly one error: the two refused textures above return null without adding to the
        // trace.
        EXPECT_EQ(device->trace().errors().size(), 1u);
        ExpectPixel(ReadPixels(*device, *target), 1, 1, {0, 0, 0, 0}, 0);
        // The error was expected, so it is removed before TearDown looks for errors.
        device->trace().clear();
    }

    TEST_F(GpuLayer, ReflectionReportsBlocksStreamsAndSamplers)
    {
        PipelineReflection r;
        auto p = Pipeline("imagevert", "imagefrag", 1, false, &r);
        ASSERT_TRUE(p);
        // Fatal, since the lines below index both entries.
        ASSERT_EQ(r.vertexArguments.size(), 2u);
        EXPECT_EQ(r.vertexArguments[0].name, "vertexBuffer.10");
        const Argument& vb = r.vertexArguments[1];
        EXPECT_EQ(vb.bufferDataType, DataType::Struct);
        EXPECT_EQ(vb.index, 0);
        // A 4 x 4 float matrix is 64 bytes and four floats add 16, which makes 80.
        EXPECT_EQ(vb.bufferDataSize, 80);
        std::map<std::string, int> offsets;
        for (const auto& m : vb.members)
            offsets[m.name] = m.offset;
        EXPECT_EQ(offsets, (std::map<std::string, int>{{"viewProj", 0}, {"x", 64}, {"y", 68}, {"w", 72}, {"h", 76}}));

        // The fragment arguments are searched by type and name, so their order and any further
        // entries do not matter.
        bool texture = false, sampler = false;
        for (const auto& a : r.fragmentArguments)
        {
            texture |= a.type == ArgumentType::Texture && a.name == "tex";
            sampler |= a.type == ArgumentType::Sampler && a.name == "texSmplr";
        }
        EXPECT_TRUE(texture);
        EXPECT_TRUE(sampler);
        EXPECT_FALSE(library->newFunction("nosuchvert"));
    }

    TEST_F(GpuLayer, BlendingAndTwoAttachments)
    {
        auto a = Target(4, 4), b = Target(4, 4);
        RenderPassDescriptor pass;
        pass.colorAttachment(0) = {a, 0, LoadAction::Clear, StoreAction::Store, {0, 0, 1, 1}};
        pass.colorAttachment(1) = {b, 0, LoadAction::Clear, StoreAction::Store, {0, 1, 0, 1}};
        auto cb = queue->commandBuffer();
        auto enc = cb->renderCommandEncoder(pass);
        // The pipeline's attachment count matches the two targets of the pass. In the first target
        // red and blue each become 0.5, or 128, and alpha 0.5 * 0.5 + 0.5 = 0.75, or 191. In the
        // second a source alpha of 0 leaves the green as it was.
        auto p = Pipeline("rectvert", "rectfrag", 2, true);
        DrawRect(*enc, p, 4, 4, {0, 0, 4, 4}, {1, 0, 0, 0.5f});
        enc->endEncoding();
        cb->commit();
        // Half red over blue; the second target gets the glow output (transparent) blended over green.
        ExpectPixel(ReadPixels(*device, *a), 2, 2, {128, 0, 128, 191}, 3);
        ExpectPixel(ReadPixels(*device, *b), 2, 2, {0, 255, 0, 255}, 3);
    }

    TEST_F(GpuLayer, BlitCopiesManagedBufferRangesIntoATexture)
    {
        auto buffer = device->newBuffer(4 * 2 * 4, StorageMode::Managed);
        auto* px = static_cast<uint8_t*>(buffer->contents());
        for (int i = 0; i < 8; ++i) // BGRA: blue = 10 * i, red = 200
        {
            px[i * 4 + 0] = uint8_t(10 * i);
            px[i * 4 + 1] = 0;
            px[i * 4 + 2] = 200;
            px[i * 4 + 3] = 255;
        }
        // The CPU's writes to a managed buffer have to be announced before the GPU reads it;
        // without this the copy could see old contents.
        buffer->didModifyRange(0, buffer->length());
        TextureDescriptor d;
        d.pixelFormat = PixelFormat::BGRA8Unorm;
        d.width = 4;
        d.height = 2;
        auto t = device->newTexture(d);
        auto cb = queue->commandBuffer();
        // Atomic because the handler runs on another thread. It is sure to be set after
        // waitUntilCompleted, which returns only once the handlers have run.
        std::atomic<bool> completed{false};
        cb->addCompletedHandler([&] { completed = true; });
        auto blit = cb->blitCommandEncoder();
        // 16 bytes a row is 4 pixels * 4 bytes, and 32 bytes is the whole image of two rows.
        blit->copyFromBuffer(buffer, 0, 16, 32, {4, 2, 1}, t, 0, 0, {0, 0, 0});
        blit->endEncoding();
        cb->commit();
        cb->waitUntilCompleted();
        EXPECT_TRUE(completed);
        Image image = ReadPixels(*device, *t);
        ExpectPixel(image, 0, 0, {200, 0, 0, 255}, 0);
        // Pixel (3, 1) is number 1 * 4 + 3 = 7, so its blue is 70.
        ExpectPixel(image, 3, 1, {200, 0, 70, 255}, 0);
    }

    // Frames of many short batches (two draws of one pipeline, which go out
    // as one instanced draw, then one of another) take the streaming rings
    // round more than once a frame: every draw keeps its own rectangle and
    // colour.
    TEST_F(GpuLayer, DrawsKeepTheirBytesWhileTheStreamingRingsGoRound)
    {
        // A 10 x 10 grid of 10-pixel cells gives a 100 x 100 target. Three draws for each of 100
        // cells in three layers make 900 draws a frame.
        constexpr int Cells = 10, Cell = 10, Size = Cells * Cell, Frames = 8;
        auto target = Target(Size, Size);
        auto p = Pipeline("rectvert", "rectfrag");
        // This pipeline differs by blending, which breaks the batch after every two draws. The
        // colours are opaque, so blending does not change the result.
        auto q = Pipeline("rectvert", "rectfrag", 1, true);
        // The colour follows from frame, cell and draw alone, so the check can work it out again
        // without storing anything.
        auto colour = [](int frame, int cell, int which) {
            return Rgba{(cell * 7 + frame * 31 + which * 50) % 256, (cell * 13 + frame * 17) % 256,
                        (cell * 3 + which * 90) % 256, 255};
        };
        auto floats = [](Rgba c) { return std::array<float, 4>{c.r / 255.f, c.g / 255.f, c.b / 255.f, 1}; };
        for (int frame = 0; frame < Frames; ++frame)
        {
            RenderPassDescriptor pass;
            pass.colorAttachment(0) = {target, 0, LoadAction::Clear, StoreAction::Store, {0, 0, 0, 1}};
            auto cb = queue->commandBuffer();
            auto enc = cb->renderCommandEncoder(pass);
            // Three layers, each covering the one before: the last one shows.
            for (int layer = 2; layer >= 0; --layer)
                for (int cell = 0; cell < Cells * Cells; ++cell)
                {
                    const float x = float(cell % Cells * Cell), y = float(cell / Cells * Cell);
                    // The top layer, 0, uses the frame's own number; the covered layers use frame
                    // + 8 and frame + 16, numbers no checked frame has. Bytes left over from a
                    // covered draw therefore show as a wrong colour.
                    const int seen = frame + layer * Frames;
                    // The first draw fills the cell, the second its right half and the third its
                    // lower left quarter. The samples at (2, 2), (7, 2) and (2, 7) each fall where
                    // a different draw is on top.
                    DrawRect(*enc, p, Size, Size, {x, y, Cell, Cell}, floats(colour(seen, cell, 0)));
                    DrawRect(*enc, p, Size, Size, {x + 5, y, 5, Cell}, floats(colour(seen, cell, 1)));
                    DrawRect(*enc, q, Size, Size, {x, y + 5, 5, 5}, floats(colour(seen, cell, 2)));
                }
            enc->endEncoding();
            cb->commit();
            Image image = ReadPixels(*device, *target);
            ASSERT_EQ(image.width, Size);
            for (int cell = 0; cell < Cells * Cells; ++cell)
            {
                const int x = cell % Cells * Cell, y = cell / Cells * Cell;
                ExpectPixel(image, x + 2, y + 2, colour(frame, cell, 0), 1);
                ExpectPixel(image, x + 7, y + 2, colour(frame, cell, 1), 1);
                ExpectPixel(image, x + 2, y + 7, colour(frame, cell, 2), 1);
            }
            // Stops at the first bad frame, since one fault could otherwise report hundreds of
            // pixels in each of the eight frames.
            if (HasFailure())
                return;
        }
    }

    TEST_F(GpuLayer, DrawsWithoutPipelineOrStreamAreSkipped)
    {
        auto target = Target(4, 4);
        RenderPassDescriptor pass;
        pass.colorAttachment(0) = {target, 0, LoadAction::Clear, StoreAction::Store, {0, 0, 0, 1}};
        auto cb = queue->commandBuffer();
        auto enc = cb->renderCommandEncoder(pass);
        enc->drawPrimitives(PrimitiveType::Triangle, 0, 6); // no pipeline
        auto p = Pipeline("rectvert", "rectfrag");
        enc->setRenderPipelineState(p);
        // Three vertices are 24 bytes, but the draw asks for six, or 48.
        static const float three[6] = {0, 0, 1, 0, 1, 1};
        enc->setVertexBytes(three, sizeof three, 10);
        enc->drawPrimitives(PrimitiveType::Triangle, 0, 6); // reads past the stream: refused
        enc->endEncoding();
        cb->commit();
        EXPECT_EQ(device->trace().errors().size(), 1u);
        ExpectPixel(ReadPixels(*device, *target), 1, 1, {0, 0, 0, 255});
        device->trace().clear();
        // A pass without attachments gives no encoder.
        EXPECT_FALSE(queue->commandBuffer()->renderCommandEncoder(RenderPassDescriptor{}));
        // Whether the refused pass is traced is not checked; clearing keeps TearDown content
        // either way.
        device->trace().clear();
    }

    // A commit sends the work and returns; each buffer's handlers run on
    // another thread once the GPU is done with it, in the order of the
    // commits, and waitUntilCompleted returns after them.
    TEST_F(GpuLayer, CommitsReturnBeforeTheGpuIsDoneAndCompleteInOrderElsewhere)
    {
        auto target = Target(1920, 1080);
        auto p = Pipeline("rectvert", "rectfrag", 1, true);
        // Guards order and threads, which the handlers write from another thread.
        std::mutex mutex;
        std::vector<int> order;
        std::set<std::thread::id> threads;
        std::vector<std::shared_ptr<CommandBuffer>> buffers;
        int doneOnReturn = 0;
        for (int i = 0; i < 6; ++i)
        {
            auto cb = queue->commandBuffer();
            // The index is captured by value because the loop has moved on when the handler runs.
            // The rest is captured by reference, which holds because the test waits for the last
            // buffer before these locals go.
            cb->addCompletedHandler([&, i] {
                std::lock_guard lock(mutex);
                order.push_back(i);
                threads.insert(std::this_thread::get_id());
            });
            EncodeHeavyFrame(*cb, target, p);
            cb->commit();
            // Counts buffers already complete when commit returns. A fast GPU may finish some, so
            // the check below fails only if all six were.
            doneOnReturn += cb->status() == CommandBufferStatus::Completed;
            buffers.push_back(cb);
        }
        EXPECT_LT(doneOnReturn, 6) << "every commit waited for the GPU";
        // Waiting for the last buffer is enough, as buffers complete in the order of their
        // commits.
        buffers.back()->waitUntilCompleted();
        for (const auto& cb : buffers)
            EXPECT_EQ(cb->status(), CommandBufferStatus::Completed);
        std::lock_guard lock(mutex);
        EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5}));
        EXPECT_EQ(threads.count(std::this_thread::get_id()), 0u);
    }

    // Letting go of a device whose work is still on the GPU finishes that
    // work and runs its handlers before the device is gone.
    TEST_F(GpuLayer, ADeviceLetGoWithWorkInFlightCompletesItFirst)
    {
        // Declared outside the block so that it outlives the handlers, which run after the block
        // has ended.
        std::atomic<int> completed{0};
        {
            auto target = Target(1920, 1080);
            auto p = Pipeline("rectvert", "rectfrag", 1, true);
            for (int i = 0; i < 3; ++i)
            {
                auto cb = queue->commandBuffer();
                cb->addCompletedHandler([&] { ++completed; });
                EncodeHeavyFrame(*cb, target, p);
                cb->commit();
            }
        }
        // Checked here because TearDown skips its check once the device is null.
        EXPECT_TRUE(device->trace().errors().empty());
        // The queue and library go first, so that the reset of the device drops the test's last
        // hold on any of them.
        queue.reset();
        library.reset();
        device.reset();
        // Read with no wait: the reset itself must have run all three handlers.
        EXPECT_EQ(completed, 3);
    }

    TEST_F(GpuLayer, ObjectsMadeBeforeTheContextExistsAreFilledOnFirstUse)
    {
        // A device for a context owned elsewhere, which is not available yet.
        bool available = false;
        DeviceOptions options;
        options.shaderDirectory = VANTEL_DATA_DIR "/shaders";
        // The device asks this function whether its context can be used. It refers to a local
        // declared earlier, which is destroyed after the device and so stays valid for as long as
        // it may be asked.
        auto late = CreateDeviceForCurrentContext({[&] { return available && device->drawsPixels(); }}, options);
        TextureDescriptor d;
        d.width = 2;
        d.height = 1;
        auto t = late->newTexture(d);
        ASSERT_TRUE(t);
        const uint8_t pixels[8] = {1, 2, 3, 4, 250, 251, 252, 253};
        // There is no context to upload with yet, so the device has to keep these bytes until the
        // texture is first used. All eight differ, so a swapped channel or pixel would show.
        t->replaceRegion({{0, 0, 0}, {2, 1, 1}}, 0, 0, pixels, 8, 8);
        EXPECT_TRUE(ReadPixels(*late, *t).empty()); // nothing to read without a context
        // The headless device's context is current on this thread: let the late device use it.
        available = true;
        Image image = ReadPixels(*late, *t);
        ASSERT_EQ(image.width, 2);
        ExpectPixel(image, 0, 0, {1, 2, 3, 4}, 0);
        ExpectPixel(image, 1, 0, {250, 251, 252, 253}, 0);
    }
}
