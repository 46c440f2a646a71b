// A 1920 x 1080 BGRA video frame at 60 frames a second: the receive thread's
// copy of the captured picture into a pooled buffer (beside a plain memcpy),
// and the main thread's upload of that buffer into the BGRA texture on the
// headless llvmpipe device (beside the GPU layer's direct texture upload of
// the same bytes). "budget" is the share of a 60 Hz frame one step takes;
// "dropped" counts frames of a 60 Hz stream the step could not keep up with.
// Last, a whole video source on a 60 Hz stream drawn at 60 Hz for a second:
// the frames sent, shown and dropped, and the main thread's time a frame.

#include "controls/NDISource.h"
#include "core/FrameClock.h"
#include "platform/gpu/Factory.h"
#include "platform/gpu/Trace.h"
#include "platform/video/FrameCopy.h"
#include "platform/video/Sdk.h"
#include "render/GLTexture.h"
#include "render/GpuBuffer.h"
#include "render/GpuDevice.h"
#include "render/RenderContext.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

namespace
{
    using namespace Vantel;
    using Clock = std::chrono::steady_clock;

    constexpr int W = 1920, H = 1080;
    constexpr size_t Bytes = size_t(W) * H * 4;
    constexpr double FramePeriod = 1.0 / 60.0;

    std::vector<uint8_t> Picture()
    {
        std::vector<uint8_t> p(Bytes);
        for (size_t i = 0; i < Bytes; ++i)
            p[i] = uint8_t(i * 7);
        return p;
    }

    // Per-frame counters: the share of the 60 Hz budget and the frames a
    // 60 Hz stream would lose at this speed.
    void Report(benchmark::State& state, double seconds)
    {
        const double perFrame = seconds / double(state.iterations());
        state.counters["budget"] = perFrame / FramePeriod;
        state.counters["dropped_per_s"] = perFrame <= FramePeriod ? 0.0 : 60.0 - 1.0 / perFrame;
        state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(Bytes));
    }

    template <typename F>
    void Timed(benchmark::State& state, F&& step)
    {
        const auto start = Clock::now();
        for (auto _ : state)
            step();
        Report(state, std::chrono::duration<double>(Clock::now() - start).count());
    }

    void BM_CopyFrame(benchmark::State& state, uint32_t fourcc)
    {
        const std::vector<uint8_t> in = Picture();
        std::vector<uint8_t> out(Bytes);
        const video::FrameView frame{W, H, 4 * W, fourcc, in.data()};
        Timed(state, [&] {
            video::CopyFrame(frame, out.data());
            benchmark::DoNotOptimize(out.data());
        });
    }
    BENCHMARK_CAPTURE(BM_CopyFrame, BGRA, video::sdk::FourCCBGRA)->Unit(benchmark::kMillisecond);
    BENCHMARK_CAPTURE(BM_CopyFrame, BGRX, video::sdk::FourCCBGRX)->Unit(benchmark::kMillisecond);

    // The peer of the copy: memcpy of the same bytes.
    void BM_Memcpy(benchmark::State& state)
    {
        const std::vector<uint8_t> in = Picture();
        std::vector<uint8_t> out(Bytes);
        Timed(state, [&] {
            std::memcpy(out.data(), in.data(), Bytes);
            benchmark::DoNotOptimize(out.data());
        });
    }
    BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond);

    struct Headless
    {
        Headless()
        {
            gpu::DeviceOptions o;
            o.shaderDirectory = VANTEL_DATA_DIR "/shaders";
            SetGpuDevice(gpu::CreateHeadlessDevice(o));
            context.SetCommandQueue(GetGpuDevice().newCommandQueue());
        }
        ~Headless() { SetGpuDevice(nullptr); }
        RenderContext context;
    };

    // The main thread's step for one frame, as the video source does it:
    // unmap, copy into the texture, commit with the fence, map again.
    void BM_UploadFrame_Headless(benchmark::State& state)
    {
        Headless gpu;
        const std::vector<uint8_t> picture = Picture();
        auto buffer = New<GpuBuffer>(GetRenderBackendId(), Bytes);
        auto texture = New<GLTexture>(1);
        Timed(state, [&] {
            std::memcpy(buffer->GetContents(), picture.data(), Bytes); // stands for the receive thread's copy
            buffer->Unmap();
            texture->CopyFromBuffer(gpu.context, 80, W, H, *buffer);
            buffer->CommitWithFence(gpu.context);
            buffer->Map();
        });
    }
    BENCHMARK(BM_UploadFrame_Headless)->Unit(benchmark::kMillisecond);

    // The peer of the upload: the GPU layer's direct texture upload.
    void BM_ReplaceRegion_Headless(benchmark::State& state)
    {
        Headless gpu;
        const std::vector<uint8_t> picture = Picture();
        auto texture = New<GLTexture>(1);
        texture->Create2D(W, H, 80);
        Timed(state, [&] {
            texture->GetTexture()->replaceRegion({{0, 0, 0}, {W, H, 1}}, 0, 0, picture.data(), size_t(W) * 4, Bytes);
            gpu.context.GetBlitCommandBuffer();
            gpu.context.CommitBlitCommands();
        });
    }
    BENCHMARK(BM_ReplaceRegion_Headless)->Unit(benchmark::kMillisecond);

    // A 60 Hz stream of one 1080p BGRA picture, as the runtime hands it out.
    struct Stream
    {
        std::vector<uint8_t> picture = Picture();
        std::atomic<int> sent{0};
    };

    class StreamReceiver : public video::Receiver
    {
    public:
        explicit StreamReceiver(std::shared_ptr<Stream> stream) : stream_(std::move(stream)) {}
        void Connect(const std::string&) override {}
        int Connections() override { return 1; }
        video::Captured Capture(video::FrameView& out, uint32_t timeoutMs) override
        {
            const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(FramePeriod));
            if (next_ - Clock::now() > std::chrono::milliseconds(timeoutMs))
                return video::Captured::Nothing;
            std::this_thread::sleep_until(next_);
            next_ = std::max(next_ + period, Clock::now());
            ++stream_->sent;
            out = {W, H, 4 * W, video::sdk::FourCCBGRA, stream_->picture.data()};
            return video::Captured::Video;
        }
        void Release() override {}

    private:
        std::shared_ptr<Stream> stream_;
        Clock::time_point next_ = Clock::now();
    };

    class StreamBackend : public video::Backend
    {
    public:
        explicit StreamBackend(std::shared_ptr<Stream> stream) : stream_(std::move(stream)) {}
        std::unique_ptr<video::Receiver> Create(int) override { return std::make_unique<StreamReceiver>(stream_); }

    private:
        std::shared_ptr<Stream> stream_;
    };

    void BM_SourceAt60Hz_Headless(benchmark::State& state)
    {
        Headless gpu;
        GetGpuDevice().trace().setEnabled(true);
        auto stream = std::make_shared<Stream>();
        video::InstallBackend(std::make_shared<StreamBackend>(stream));
        double t = 1.0;
        FrameClock::Set(t);
        Shared<Editable::NDISource> source = Editable::AcquireNDISource("BENCH (1080P)", 100);
        // Until the stream runs and the pool is made.
        for (int i = 0; i < 30; ++i, t += FramePeriod)
        {
            FrameClock::Set(t);
            source->FetchFrame(gpu.context);
            gpu.context.CommitBlitCommands();
            std::this_thread::sleep_for(std::chrono::duration<double>(FramePeriod));
        }
        int sent = 0, shown = 0, frames = 0;
        double mainSeconds = 0.0;
        for (auto _ : state)
        {
            GetGpuDevice().trace().clear();
            const int sentBefore = stream->sent.load();
            Clock::time_point tick = Clock::now();
            for (int i = 0; i < 60; ++i, t += FramePeriod)
            {
                const auto start = Clock::now();
                FrameClock::Set(t);
                source->FetchFrame(gpu.context);
                gpu.context.CommitBlitCommands();
                mainSeconds += std::chrono::duration<double>(Clock::now() - start).count();
                tick += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(FramePeriod));
                std::this_thread::sleep_until(tick);
            }
            sent += stream->sent.load() - sentBefore;
            shown += int(GetGpuDevice().trace().events("blitCopy").size());
            frames += 60;
        }
        Editable::ReleaseNDISource(source);
        video::InstallBackend(nullptr);
        const double seconds = double(state.iterations());
        state.counters["sent_per_s"] = sent / seconds;
        state.counters["shown_per_s"] = shown / seconds;
        state.counters["dropped_per_s"] = std::max(0, sent - shown) / seconds;
        state.counters["main_ms_per_frame"] = 1000.0 * mainSeconds / frames;
    }
    BENCHMARK(BM_SourceAt60Hz_Headless)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
}

BENCHMARK_MAIN();
