#pragma once

#include "render/msdf/Bitmap3f.h"
#include "render/msdf/Shape.h"

namespace msdf
{

    // Where bitmap pixel (x, y) samples the shape: at ((x + .5) / scale.x -
    // translate.x, (y + .5) / scale.y - translate.y), row 0 at the bottom.
    struct Projection
    {
        Vector2 scale{1, 1};
        Vector2 translate{0, 0};

        Vector2 pixelCentre(int x, int y) const
        {
            return {(x + 0.5) / scale.x - translate.x, (y + 0.5) / scale.y - translate.y};
        }
    };

    // Fills the bitmap with the shape's multi-channel signed distance field: each
    // channel is the pseudo-distance to the nearest edge of that channel's
    // colour, stored as distance / range + 0.5 (0.5 on the outline, larger
    // inside, not clamped). Distances are taken per contour and combined by
    // winding, so overlapping contours leave no seam. Rows run in parallel on up
    // to `threads` threads (0: one per core).
    void generateMsdf(Bitmap3f& output, const Shape& shape, double range, const Projection& projection, int threads = 0);

    // Makes every texel's inside/outside (median above 0.5 or not) agree with the
    // non-zero winding of the shape at its centre, inverting the texels that
    // disagree. Repairs reversed and self-intersecting contours.
    void correctSign(Bitmap3f& output, const Shape& shape, const Projection& projection);

} // namespace msdf
