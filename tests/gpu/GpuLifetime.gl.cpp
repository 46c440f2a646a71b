// The device's GL state is released with the last handle to it, also when GL
// objects were released on another thread and their deletion had to wait for
// the owner thread.

#include "platform/gpu/Factory.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
    using namespace gpu;

    std::shared_ptr<Texture> FilledTexture(Device& device)
    {
        TextureDescriptor d;
        d.width = 2;
        d.height = 2;
        auto t = device.newTexture(d);
        std::vector<uint8_t> white(16, 255);
        t->replaceRegion({{0, 0, 0}, {2, 2, 1}}, 0, 0, white.data(), 8, 16);
        EXPECT_FALSE(ReadPixels(device, *t).empty()); // the texture has its GL name now
        return t;
    }

    // The shader library lives as long as the device's GL state does.
    TEST(GpuLifetime, DeviceStateIsFreedAfterDeletionsQueuedFromOtherThreads)
    {
        struct Case
        {
            const char* name;
            bool releaseOnOtherThread;
        };
        for (const Case& c : {Case{"released on the owner thread", false}, Case{"released on another thread", true}})
        {
            DeviceOptions options;
            options.shaderDirectory = VANTEL_DATA_DIR "/shaders";
            auto device = CreateHeadlessDevice(options);
            std::weak_ptr<Library> library = device->newDefaultLibrary();
            auto texture = FilledTexture(*device);
            if (c.releaseOnOtherThread)
                std::thread([t = std::move(texture)]() mutable { t.reset(); }).join();
            else
                texture.reset();
            device.reset();
            EXPECT_TRUE(library.expired()) << c.name << ": the device's GL state was never released";
        }
    }
}
