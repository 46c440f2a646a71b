#pragma once

// The drawing steps of the frame routine. The frame routine calls them at
// their place in the frame when a renderer is attached; without one (no GPU
// layer, headless runs) a frame draws nothing and everything else still runs.

#include <glm/vec2.hpp>
#include <string>

namespace Vantel
{
    // Where the splash image and its version text go, in layout units.
    struct SplashLayout
    {
        float x = 0, y = 0, w = 0, h = 0;                   // the splash quad
        int textX0 = 0, textY0 = 0, textX1 = 0, textY1 = 0; // the version text rectangle
        float textSize = 0;                                 // bold text size
    };

    class FrameRenderer
    {
    public:
        virtual ~FrameRenderer() = default;

        // The splash texture's size in pixels; (0, 0) when it could not be loaded.
        virtual glm::ivec2 GetSplashTextureSize() = 0;

        // The glow buffers follow the screen size in pixels.
        virtual void ResizeGlow(glm::ivec2 pixels) = 0;

        // Screen pass "SplashScreen": the splash quad and the version text
        // (drawn only when the layout exists), faded by fade.
        virtual void DrawSplash(glm::ivec2 screenPixels, const SplashLayout* layout, float fade,
                                const std::string& versionText) = 0;

        // Scene pass: begin scene, play drag, workspace manager, selection
        // rectangle, blur.
        virtual void DrawScene() = 0;

        // Screen pass "Panels and Overlay": composite, then the overlays laid
        // out in points at scale 1 over overlaySize: keyboard placement, error
        // lines, the empty-project hint when showHint, and the panels.
        virtual void DrawOverlay(glm::ivec2 screenPixels, glm::vec2 overlaySize, bool showHint) = 0;
    };
}
