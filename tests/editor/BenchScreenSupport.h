#pragma once

// What the editor benchmarks draw on: a private glyph cache folder (removed
// at the end), the device of tests/gpu/BenchDeviceSupport.h, the data
// folder's resources, an off-screen view of Width x Height and the screen
// projection. On failure `error` says why and nothing else is set up.

#include "core/Resource.h"
#include "render/GLFont.h"
#include "render/GpuDevice.h"
#include "render/Projection.h"
#include "render/RenderContext.h"
#include "tests/gpu/BenchDeviceSupport.h"

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace bench
{
    template <int Width, int Height>
    struct Screen
    {
        std::filesystem::path cache;
        std::shared_ptr<gpu::Device> device;
        std::unique_ptr<gpu::OffscreenView> view;
        glm::mat4 viewProj{1.0f};
        std::string error;

        explicit Screen(const std::string& name)
        {
            using namespace Vantel;
            cache = std::filesystem::temp_directory_path() / ("vantel-bench-" + name + "-" + std::to_string(getpid()));
            std::filesystem::create_directories(cache);
            FontAtlasOptions fonts;
            fonts.userDataFolder = cache.string() + "/";
            FontAtlasCache::Instance().SetOptions(fonts);

            device = CreateBenchDevice(VANTEL_DATA_DIR "/shaders", error);
            if (!device)
                return;
            SetGpuDevice(device);
            Resources::Init(VANTEL_DATA_DIR);
            GetRenderContext().SetCommandQueue(device->newCommandQueue());
            view = std::make_unique<gpu::OffscreenView>(device, Width, Height);
            SetScreenMetrics({[] { return glm::vec2(Width, Height); }, [] { return 1.0f; }});
            GetProjection(viewProj, false);
        }

        ~Screen()
        {
            std::error_code e;
            std::filesystem::remove_all(cache, e);
        }
    };
}
