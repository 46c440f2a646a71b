#pragma once

#include <cmath>
#include <limits>

namespace msdf
{

    // The distance from a point to an edge, positive on the edge's right-hand side
    // (the inside of a clockwise contour in y-up coordinates). When two edges are
    // equally near (a shared corner), the one seen more perpendicularly is nearer:
    // "dot" is |cos| of the angle between the edge's end direction and the point.
    struct SignedDistance
    {
        double distance = -std::numeric_limits<double>::max();
        double dot = 1;

        bool operator<(const SignedDistance& o) const
        {
            double a = std::fabs(distance), b = std::fabs(o.distance);
            return a < b || (a == b && dot < o.dot);
        }
    };

} // namespace msdf
