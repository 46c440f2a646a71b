/*
 * Keeps the device and its library in one function-local slot, created at first use, and fills
 * either of them lazily when a getter finds it empty.
 */
#include "render/GpuDevice.h"

#include "platform/gpu/Factory.h"

namespace Vantel
{
    namespace
    {
        struct DeviceSlot
        {
            std::shared_ptr<gpu::Device> device;
            std::shared_ptr<gpu::Library> library;
        };

        DeviceSlot& Slot()
        {
            static DeviceSlot slot;
            return slot;
        }
    }

    void SetGpuDevice(std::shared_ptr<gpu::Device> device)
    {
        // The library was loaded from the previous device, so it is dropped and the next
        // GetDefaultLibrary loads one again.
        Slot().library.reset();
        Slot().device = std::move(device);
    }

    std::shared_ptr<gpu::Device> GetGpuDeviceShared()
    {
        if (!Slot().device)
            Slot().device = gpu::CreateNullDevice();
        return Slot().device;
    }

    gpu::Device& GetGpuDevice() { return *GetGpuDeviceShared(); }

    gpu::Library& GetDefaultLibrary()
    {
        if (!Slot().library)
            Slot().library = GetGpuDevice().newDefaultLibrary();
        return *Slot().library;
    }
}
