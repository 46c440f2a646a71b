#pragma once

// One frame of the application onto a view: waits for a free frame slot,
// runs the frame routine on the frame's render command buffer, presents the
// view's drawable on it and commits the blit and render commands. The
// desktop front end then copies the drawable to the window; benchmarks and
// tests read it back.

namespace gpu
{
    class View;
}

namespace Vantel
{
    class App;
    class FramePacer;
    class RenderContext;

    void SubmitFrame(App& app, RenderContext& context, gpu::View& target, FramePacer& pacer);
}
