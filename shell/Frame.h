#pragma once

// Pieces of the frame routine that other shell code and tests use: the
// layout update, the splash timing and the splash geometry.

#include "shell/FrameRenderer.h"

#include <glm/vec2.hpp>
#include <optional>

namespace Vantel
{
    class App;

    // Seconds from the first frame until normal frames begin.
    inline constexpr double SplashDuration = 5.0;

    inline constexpr const char* EmptyProjectHint =
        "Press Tab or Swipe Down from Upper Right Corner to Edit Project";

    // The window's size in points divided by the UI scale factor, rounded to
    // whole units.
    glm::vec2 ComputeLayoutSize(glm::ivec2 clientPoints, float uiScaleFactor);

    // Recomputes the layout size from the main window and gives it to the
    // root widget when a project exists.
    void UpdateLayout(App& app);

    // Splash opacity t seconds after the first frame: fades in over 1.5 s,
    // holds, fades out from 3.5 s to 5 s.
    float SplashFade(double t);

    // Where the splash quad and its version text go for a layout size and the
    // splash texture's pixel size; none without a usable texture.
    std::optional<SplashLayout> ComputeSplashLayout(glm::vec2 layoutSize, glm::ivec2 textureSize);
}
