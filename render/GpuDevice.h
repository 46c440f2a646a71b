#pragma once

// The one GPU device every GPU object comes from, and its default shader
// library. The desktop front end (or a test) sets it at start-up; until then
// a null device stands in, so drawing objects can be built without any GPU.

#include "platform/gpu/Device.h"

#include <memory>

namespace Vantel
{
    void SetGpuDevice(std::shared_ptr<gpu::Device> device);
    // Never null.
    gpu::Device& GetGpuDevice();
    std::shared_ptr<gpu::Device> GetGpuDeviceShared();
    // The device's default shader library (loaded once per device).
    gpu::Library& GetDefaultLibrary();
}
