#pragma once

// The texture a panel darkens behind itself: the frame drawn so far (the
// glow buffer's blurred frame, or its scene with glow off). Before the glow
// buffer exists, a 1 x 1 black texture, so a panel always has something
// bound and simply darkens what lies under it.

namespace Vantel
{
    class GLTexture;

    // Never null.
    GLTexture* GetPanelBackgroundTexture();
}
