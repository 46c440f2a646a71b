#pragma once

#include "render/msdf/Shape.h"

#include <cstdint>

namespace msdf
{

    // True when the turn from direction a into direction b is sharp enough to be
    // kept as a corner: a turn back of 90 degrees or more, or a sideways turn
    // whose sine exceeds crossThreshold.
    bool isCorner(Vector2 a, Vector2 b, double crossThreshold);

    // Assigns edge colours so that the two edges at every corner differ in
    // exactly one shared channel: smooth contours stay WHITE, a contour with one
    // corner gets three spans (c1, WHITE, c2), and one with more corners changes
    // colour at each of them among CYAN, MAGENTA and YELLOW. Corners are turns of
    // more than pi - angleThreshold radians. The seed picks among equal choices.
    void colorEdgesSimple(Shape& shape, double angleThreshold, uint64_t seed);

} // namespace msdf
