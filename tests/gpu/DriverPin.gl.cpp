// The GL driver module stays loaded once a device has used a context: when
// the display is terminated (as the desktop's GL libraries do at exit) the
// driver is not unloaded, so a leak check at exit still sees its memory.

#include "platform/gpu/Factory.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <gtest/gtest.h>
#include <link.h>

#include <string>
#include <string_view>

namespace
{
    std::string LoadedDriver()
    {
        std::string found;
        dl_iterate_phdr(
            [](dl_phdr_info* info, size_t, void* out) {
                const std::string_view name = info->dlpi_name ? info->dlpi_name : "";
                if (name.find("/dri/") != std::string_view::npos && name.ends_with("_dri.so"))
                    *static_cast<std::string*>(out) = std::string(name);
                return 0;
            },
            &found);
        return found;
    }

    TEST(DriverPin, TheDriverOutlivesItsDisplay)
    {
        std::shared_ptr<gpu::Device> device;
        try
        {
            device = gpu::CreateHeadlessDevice();
        }
        catch (const std::exception& e)
        {
            GTEST_SKIP() << e.what();
        }
        const std::string driver = LoadedDriver();
        if (driver.empty())
            GTEST_SKIP() << "no Mesa DRI driver in this process";
        device.reset();
        EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        ASSERT_NE(display, EGL_NO_DISPLAY);
        eglTerminate(display);
        EXPECT_EQ(LoadedDriver(), driver);
    }
}
