#pragma once
// The end of a frame as the desktop front end ends it, for tests and
// benchmarks that draw without the frame routine: the render pass closed,
// the view's drawable presented, the blit then the render commands committed.

#include "platform/gpu/Device.h"
#include "render/RenderContext.h"

#include <memory>

namespace FrameEnd
{
    // Returns the committed render command buffer, to wait on; `present` may
    // be null for a frame that is not shown.
    inline std::shared_ptr<gpu::CommandBuffer> EndScreenFrame(Vantel::RenderContext& context, gpu::View* present)
    {
        context.EndRenderPass();
        std::shared_ptr<gpu::CommandBuffer> render = context.GetRenderCommandBuffer();
        if (present && render)
            render->presentDrawable(present->currentDrawable());
        context.CommitBlitCommands();
        context.CommitRenderCommands();
        return render;
    }

    // EndScreenFrame, then waits until the GPU is done with the frame.
    inline void EndScreenFrameAndWait(Vantel::RenderContext& context, gpu::View* present)
    {
        if (std::shared_ptr<gpu::CommandBuffer> render = EndScreenFrame(context, present))
            render->waitUntilCompleted();
    }
}
