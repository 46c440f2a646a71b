#include "shell/FrameSubmit.h"

#include "platform/gpu/Device.h"
#include "render/RenderContext.h"
#include "shell/App.h"
#include "shell/FramePacer.h"

namespace Vantel
{
    void SubmitFrame(App& app, RenderContext& context, gpu::View& target, FramePacer& pacer)
    {
        pacer.BeginFrame();
        auto buffer = context.GetRenderCommandBuffer();
        buffer->addCompletedHandler(pacer.CompletionHandler());
        App::DrawFrame(app);
        // The routine may have committed and replaced the buffer: present on
        // the one in use now.
        context.GetRenderCommandBuffer()->presentDrawable(target.currentDrawable());
        context.CommitBlitCommands();
        context.CommitRenderCommands();
    }
}
