#pragma once

// The device a benchmark draws on: the headless OpenGL device (llvmpipe where
// there is no GPU), or the null device when VANTEL_BENCH_DEVICE=null, for the
// CPU cost of the logic and the drawing calls alone.

#include "platform/gpu/Factory.h"

#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

namespace bench
{
    // Null, with the reason in error, when the headless device cannot be made.
    inline std::shared_ptr<gpu::Device> CreateBenchDevice(const std::string& shaderDirectory, std::string& error)
    {
        gpu::DeviceOptions options;
        options.shaderDirectory = shaderDirectory;
        const char* kind = std::getenv("VANTEL_BENCH_DEVICE");
        try
        {
            return kind && std::string(kind) == "null" ? gpu::CreateNullDevice(options)
                                                       : gpu::CreateHeadlessDevice(options);
        }
        catch (const std::exception& e)
        {
            error = e.what();
            return nullptr;
        }
    }
}
