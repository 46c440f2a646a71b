/*
 * Picks the texture behind a panel on each call, falling back to a cached black pixel when there
 * is no blur buffer or it has no background texture yet.
 */
#include "editor/PanelBackground.h"

#include "render/BlurBuffer.h"
#include "render/GLTexture.h"
#include "render/GpuDevice.h"

#include <array>
#include <cstdint>
#include <memory>

namespace Vantel
{
    namespace
    {
        GLTexture* Black()
        {
            // Made again when the GPU device changes (tests run several devices).
            static std::weak_ptr<gpu::Device> madeOn;
            static Shared<GLTexture> black;
            std::shared_ptr<gpu::Device> device = GetGpuDeviceShared();
            // Compares ownership, not addresses, so a new device is recognised even if it reuses
            // the old one's memory. The weak pointer does not keep the device alive.
            if (!black || madeOn.owner_before(device) || device.owner_before(madeOn))
            {
                black = New<GLTexture>(1);
                const std::array<uint8_t, 4> pixel{0, 0, 0, 255};
                black->Upload(1, 1, Xli::BitmapFormat::RGBA8, pixel.data());
                madeOn = device;
            }
            return black.Get();
        }
    }

    GLTexture* GetPanelBackgroundTexture()
    {
        if (BlurBuffer* blur = GetBlurBuffer())
            if (GLTexture* frame = blur->GetBackgroundTexture())
                return frame;
        return Black();
    }
}
