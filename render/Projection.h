#pragma once

// The window's size in points (or UI units) and the orthographic projection
// every drawing routine uses.

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include <functional>

namespace Vantel
{
    // Where the size comes from: the window's client size in points and the
    // UI scale factor. The window object installs them at start-up; until
    // then the size is 0 x 0 and the scale 1.
    struct ScreenMetrics
    {
        std::function<glm::vec2()> clientSize;
        std::function<float()> uiScaleFactor;
    };
    void SetScreenMetrics(ScreenMetrics metrics);

    // The client size, divided by the UI scale factor when uiUnits is set,
    // each rounded to the nearest integer.
    glm::vec2 GetScreenSize(bool uiUnits);

    // The projection of left 0, right w, bottom 0, top h, near -1000, far
    // 1000 for GetScreenSize(uiUnits), cached until the size changes; returns
    // the size. A zero size is taken as 1 so the matrix stays finite.
    glm::vec2 GetProjection(glm::mat4& viewProj, bool uiUnits);

    // The projection for a given size (each side at least 1).
    glm::mat4 MakeProjection(glm::vec2 size);

    // The width of the last projection computed; 0 before the first.
    float GetLastProjectionWidth();
}
