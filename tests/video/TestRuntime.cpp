// A stand-in for the network video runtime, built with the tests under the
// runtime's file name and exporting the same entry points. One source
// exists: "VANTEL-TEST (BARS)", which sends moving colour bars with the
// frame number in white and black cells along the bottom. The picture size
// and frame rate come from VANTEL_TEST_VIDEO_SIZE ("WIDTHxHEIGHT", default
// 320x180) and VANTEL_TEST_VIDEO_RATE (frames a second, default 30).
// When VANTEL_TEST_VIDEO_COUNT_FILE names a file, the number of frames sent
// so far is written to it after each one. Built with
// VANTEL_TEST_RUNTIME_INCOMPLETE it lacks the capture entry point.

#include "platform/video/Sdk.h"
#include "tests/video/TestBarsSupport.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

namespace sdk = video::sdk;
using Clock = std::chrono::steady_clock;

namespace
{
    struct TestReceiver
    {
        std::string name;
        bool connected = false;
        int64_t frame = 0;
        Clock::time_point next = Clock::now();
    };

    [[maybe_unused]] int EnvInt(const char* text, int fallback, int low, int high)
    {
        if (!text || !*text)
            return fallback;
        char* end = nullptr;
        const long v = std::strtol(text, &end, 10);
        return v >= low && v <= high ? int(v) : fallback;
    }

    [[maybe_unused]] void PictureSize(int& width, int& height)
    {
        width = 320;
        height = 180;
        const char* size = std::getenv("VANTEL_TEST_VIDEO_SIZE");
        if (!size)
            return;
        const char* x = std::strchr(size, 'x');
        if (!x)
            return;
        width = EnvInt(std::string(size, x).c_str(), width, 1, 8192);
        height = EnvInt(x + 1, height, 1, 8192);
    }

    [[maybe_unused]] Clock::duration FramePeriod()
    {
        const int rate = EnvInt(std::getenv("VANTEL_TEST_VIDEO_RATE"), 30, 1, 1000);
        return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
    }
}

extern "C"
{
    __attribute__((visibility("default"))) bool NDIlib_initialize() { return true; }
    __attribute__((visibility("default"))) void NDIlib_destroy() {}

    __attribute__((visibility("default"))) void* NDIlib_recv_create_v3(const sdk::RecvCreateV3*)
    {
        return new TestReceiver;
    }

    __attribute__((visibility("default"))) void NDIlib_recv_connect(void* recv, const sdk::Source* source)
    {
        auto* r = static_cast<TestReceiver*>(recv);
        r->name = source && source->name ? source->name : "";
        r->connected = r->name == testbars::SourceName;
    }

    __attribute__((visibility("default"))) int NDIlib_recv_get_no_connections(void* recv)
    {
        return static_cast<TestReceiver*>(recv)->connected ? 1 : 0;
    }

#ifndef VANTEL_TEST_RUNTIME_INCOMPLETE
    __attribute__((visibility("default"))) int32_t NDIlib_recv_capture_v2(void* recv, sdk::VideoFrameV2* video,
                                                                          sdk::AudioFrameV2*, void*, uint32_t timeoutMs)
    {
        auto* r = static_cast<TestReceiver*>(recv);
        const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
        if (!r->connected)
        {
            std::this_thread::sleep_until(deadline);
            return sdk::FrameNone;
        }
        if (r->next > deadline)
        {
            std::this_thread::sleep_until(deadline);
            return sdk::FrameNone;
        }
        std::this_thread::sleep_until(r->next);
        r->next = std::max(r->next + FramePeriod(), Clock::now());
        int width = 0, height = 0;
        PictureSize(width, height);
        *video = {};
        video->xres = width;
        video->yres = height;
        video->fourcc = sdk::FourCCBGRX;
        video->lineStrideBytes = 4 * width;
        video->data = new uint8_t[size_t(width) * size_t(height) * 4];
        video->timecode = r->frame;
        testbars::Paint(video->data, width, height, r->frame++);
        if (const char* count = std::getenv("VANTEL_TEST_VIDEO_COUNT_FILE"); count && *count)
            std::ofstream(count, std::ios::trunc) << r->frame << "\n";
        return sdk::FrameVideo;
    }
#endif

    __attribute__((visibility("default"))) void NDIlib_recv_free_video_v2(void*, const sdk::VideoFrameV2* video)
    {
        if (video)
            delete[] video->data;
    }

    __attribute__((visibility("default"))) void NDIlib_recv_free_audio_v2(void*, const sdk::AudioFrameV2*) {}

    __attribute__((visibility("default"))) void NDIlib_recv_destroy(void* recv)
    {
        delete static_cast<TestReceiver*>(recv);
    }
}
