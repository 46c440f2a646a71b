#pragma once

#include "render/msdf/Bitmap3f.h"
#include "render/msdf/Vector2.h"

namespace msdf
{

    // True when linear interpolation from texel a to texel b takes the median
    // across 0.5 although both ends lie on the same side of it.
    bool interpolationCrossesEdge(const float* a, const float* b);

    // Removes interpolation artefacts: a pair of neighbouring texels clashes when
    // a channel changes by more than the axis threshold between them (more than a
    // continuous distance can change over one texel) and interpolating between
    // them moves the median across 0.5 where neither end is. Both texels of a
    // clashing pair become single-channel (all three channels set to their
    // median), which interpolates without artefacts.
    void correctErrors(Bitmap3f& bitmap, Vector2 threshold);

} // namespace msdf
