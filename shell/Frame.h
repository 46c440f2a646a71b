#pragma once

// Pieces of the frame routine that other shell code and tests use: the
// layout update, the splash timing and the splash geometry.

#include "shell/FrameRenderer.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <optional>

namespace Vantel
{
    class App;

    // Seconds from the first frame until normal frames begin.
    inline constexpr double SplashDuration = 5.0;

    inline constexpr const char* EmptyProjectHint = "Press Tab or Swipe Down from Upper Right Corner to Edit Project";

    // Recomputes the projection for the layout size (the main window's size
    // in points divided by the UI scale factor, rounded) and gives that size
    // to the root widget when a project exists.
    void UpdateLayout(App& app);

    // What the drawing layer's screen size and projection read: the main
    // window's client size and the published App's UI scale factor.
    void InstallScreenMetrics();

    // Splash opacity t seconds after the first frame: fades in over 1.5 s,
    // holds, fades out from 3.5 s to 5 s.
    float SplashFade(double t);

    // Where the splash quad and its version text go for a layout size and the
    // splash texture's pixel size; none without a usable texture.
    std::optional<SplashLayout> ComputeSplashLayout(glm::vec2 layoutSize, glm::ivec2 textureSize);
}
