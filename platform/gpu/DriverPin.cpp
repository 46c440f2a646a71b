#include "platform/gpu/DriverPin.h"

#include <dlfcn.h>
#include <link.h>

#include <atomic>
#include <string_view>

namespace gpu
{
    namespace
    {
        bool IsDriverModule(std::string_view path)
        {
            return path.find("/dri/") != std::string_view::npos && path.ends_with("_dri.so");
        }

        int PinIfDriver(dl_phdr_info* info, size_t, void* pinned)
        {
            if (!info->dlpi_name || !IsDriverModule(info->dlpi_name))
                return 0;
            // RTLD_NOLOAD only finds the module already loaded; RTLD_NODELETE
            // keeps it mapped whatever closes it later. The handle is never
            // closed: it stands for the process's lifetime.
            if (dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE))
                *static_cast<bool*>(pinned) = true;
            return 0;
        }
    }

    void KeepGlDriverLoaded()
    {
        static std::atomic<bool> done{false};
        if (done.load(std::memory_order_acquire))
            return;
        bool pinned = false;
        dl_iterate_phdr(PinIfDriver, &pinned);
        if (pinned)
            done.store(true, std::memory_order_release);
    }
}
