/*
 * Finds neighbouring texels whose blend would show a false edge and flattens both to a single
 * value. correctErrors marks clashing pairs over the whole bitmap before it rewrites any texel, so
 * every test reads the original channels and the result does not depend on scan order.
 */
#include "render/msdf/ErrorCorrection.h"

#include <cmath>
#include <vector>

namespace msdf
{

    bool interpolationCrossesEdge(const float* a, const float* b)
    {
        bool inside = median(a) > 0.5f;
        if ((median(b) > 0.5f) != inside)
            return false;
        // The median of interpolated channels is piecewise linear in t with
        // breaks where two channels cross: its extremes lie at those breaks.
        for (int i = 0; i < 3; ++i)
        {
            for (int j = i + 1; j < 3; ++j)
            {
                double den = double(b[i] - a[i]) - double(b[j] - a[j]);
                if (den == 0)
                    continue;
                // Channels i and j meet at this t. For a = (0.9, 0, 0.8) and b = (0, 0.9, 0.8),
                // channels 0 and 1 give -0.9 / -1.8 = 0.5, where the median drops to 0.45 although
                // it is 0.8 at both ends.
                double t = double(a[j] - a[i]) / den;
                // The negated form also skips a NaN t.
                if (!(t > 0 && t < 1))
                    continue;
                float v[3];
                for (int c = 0; c < 3; ++c)
                    v[c] = float(a[c] + t * (b[c] - a[c]));
                if ((median(v) > 0.5f) != inside)
                    return true;
            }
        }
        return false;
    }

    namespace
    {

        bool clashes(const float* a, const float* b, double threshold)
        {
            bool jump = false;
            for (int c = 0; c < 3; ++c)
                jump = jump || std::fabs(double(a[c]) - double(b[c])) > threshold;
            return jump && interpolationCrossesEdge(a, b);
        }

    } // namespace

    void correctErrors(Bitmap3f& bitmap, Vector2 threshold)
    {
        int w = bitmap.width(), h = bitmap.height();
        std::vector<bool> marked(size_t(w) * h, false);
        for (int y = 0; y < h; ++y)
        {
            for (int x = 0; x < w; ++x)
            {
                // Looking only right and towards higher y tests each adjacent pair once.
                if (x + 1 < w && clashes(bitmap(x, y), bitmap(x + 1, y), threshold.x))
                    marked[size_t(y) * w + x] = marked[size_t(y) * w + x + 1] = true;
                if (y + 1 < h && clashes(bitmap(x, y), bitmap(x, y + 1), threshold.y))
                    marked[size_t(y) * w + x] = marked[size_t(y + 1) * w + x] = true;
            }
        }
        for (int y = 0; y < h; ++y)
        {
            for (int x = 0; x < w; ++x)
            {
                if (!marked[size_t(y) * w + x])
                    continue;
                float* px = bitmap(x, y);
                // Keeping the median leaves the texel on its side of 0.5.
                float m = median(px);
                px[0] = px[1] = px[2] = m;
            }
        }
    }

} // namespace msdf
