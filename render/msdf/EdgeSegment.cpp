// Edge segments, in sections: Lines, Quadratic curves, Cubic curves (the
// helpers they share come first).

#include "render/msdf/EdgeSegment.h"

#include "render/msdf/Equations.h"

#include <algorithm>
#include <cmath>

namespace msdf
{

    // Only ever grows the box, so one Bounds can collect several segments in turn.
    void Bounds::include(Vector2 p)
    {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
    }

    namespace
    {

        // Positive on the right-hand side of the direction of travel.
        double sideSign(Vector2 dir, Vector2 fromEdge) { return cross(dir, fromEdge) < 0 ? 1.0 : -1.0; }

        // The distance of p to the curve point at t, signed, and for an endpoint the
        // obliqueness used to break ties between the two edges meeting there.
        SignedDistance distanceAt(const EdgeSegment& e, Vector2 p, double t, bool endpoint)
        {
            Vector2 q = e.point(t);
            Vector2 dir = e.direction(t);
            Vector2 qp = p - q;
            double dist = qp.length();
            SignedDistance d;
            d.distance = sideSign(dir, qp) * dist;
            // The value is 0 when p lies square to the tangent at the endpoint and 1 when it lies
            // straight along it. Inside the curve the shortest line already meets the tangent at a
            // right angle, so 0 is set directly.
            d.dot = endpoint ? std::fabs(dot(dir.normalized(), qp.normalized())) : 0;
            return d;
        }

        // Splits [0, 1] at the parameters where y(t) turns, then adds a crossing for
        // every y-monotonic piece that the line y = level passes through. The pieces
        // are half-open at their upper end, so a line through a vertex counts once
        // and a line touching an extremum counts zero or two times.
        template <class YAt>
        void addCrossings(const EdgeSegment& e, double level, const double* turns, int turnCount, YAt yAt,
                          std::vector<Crossing>& out)
        {
            // Four slots hold 0, at most two turns and 1, so turnCount must not exceed 2.
            double ts[4] = {0, 0, 0, 0};
            int n = 0;
            ts[n++] = 0;
            // Each turn must exceed the last one kept, which drops duplicates and values outside
            // (0, 1) but also requires the turns in ascending order.
            for (int i = 0; i < turnCount; ++i)
                if (turns[i] > ts[n - 1] && turns[i] < 1)
                    ts[n++] = turns[i];
            ts[n++] = 1;
            for (int i = 0; i + 1 < n; ++i)
            {
                double ta = ts[i], tb = ts[i + 1];
                double ya = yAt(ta), yb = yAt(tb);
                int winding;
                // Rising pieces give -1 and falling ones 1. Where two pieces meet in a minimum
                // exactly at level, both count and cancel; at a maximum neither counts. A
                // horizontal piece has ya == yb and adds nothing.
                if (ya <= level && level < yb)
                    winding = -1;
                else if (yb <= level && level < ya)
                    winding = 1;
                else
                    continue;
                // Bisection on the monotonic piece: robust for any curve type.
                double lo = ta, hi = tb;
                bool rising = yb > ya;
                // The crossing stays between lo and hi. On a rising piece a midpoint below level
                // means the crossing comes later, and comparing with rising reverses that for a
                // falling one. A full range of 1 falls under 1e-12 after 40 halvings, so 52 is
                // only a cap.
                for (int k = 0; k < 52 && hi - lo > 1e-12; ++k)
                {
                    double mid = 0.5 * (lo + hi);
                    if ((yAt(mid) < level) == rising)
                        lo = mid;
                    else
                        hi = mid;
                }
                out.push_back({e.point(0.5 * (lo + hi)).x, winding});
            }
        }

        // Sums the cross products of successive points, which is twice the signed area swept from
        // the origin, on the same scale as LinearSegment::sweptArea. The value of a single edge
        // depends on where the origin is; only the sum around a closed contour is independent of
        // it.
        double polylineArea(const EdgeSegment& e, int samples)
        {
            double area = 0;
            Vector2 prev = e.point(0);
            for (int i = 1; i <= samples; ++i)
            {
                Vector2 cur = e.point(double(i) / samples);
                area += cross(prev, cur);
                prev = cur;
            }
            return area;
        }

        // addCrossings would lose a turn that arrives out of order: from (0.7, 0.3) it would keep
        // 0.7 and skip 0.3, leaving a piece that is not monotonic.
        void sortTurns(double* t, int n)
        {
            if (n == 2 && t[1] < t[0])
                std::swap(t[0], t[1]);
        }

    } // namespace

    // Replaces the distance to an endpoint by the distance to the tangent line extended beyond it.
    // d and param must come from signedDistance for the same p. A param strictly between 0 and 1
    // leaves d alone. For the line (0, 0) to (10, 0) and p = (13, 4), param is 1.3 and the
    // distance -5 becomes -4.
    void EdgeSegment::toPseudoDistance(SignedDistance& d, Vector2 p, double param) const
    {
        if (param <= 0)
        {
            Vector2 dir = direction(0).normalized();
            Vector2 aq = p - point(0);
            // Only a point behind the start lies beside the extension; for the end, the matching
            // test asks for a point ahead of it.
            if (dot(aq, dir) < 0)
            {
                double pd = -cross(dir, aq);
                if (std::fabs(pd) <= std::fabs(d.distance))
                {
                    d.distance = pd;
                    // The new distance is measured at a right angle to the tangent, so no
                    // obliqueness remains.
                    d.dot = 0;
                }
            }
        }
        else if (param >= 1)
        {
            Vector2 dir = direction(1).normalized();
            Vector2 bq = p - point(1);
            if (dot(bq, dir) > 0)
            {
                double pd = -cross(dir, bq);
                if (std::fabs(pd) <= std::fabs(d.distance))
                {
                    d.distance = pd;
                    d.dot = 0;
                }
            }
        }
    }

    // ---- Lines ----

    LinearSegment::LinearSegment(Vector2 p0, Vector2 p1, EdgeColor c) : EdgeSegment(c), p{p0, p1} {}

    std::unique_ptr<EdgeSegment> LinearSegment::clone() const { return std::make_unique<LinearSegment>(*this); }

    // Returning the stored end avoids any rounding in mix, so the last point equals p[1] exactly.
    Vector2 LinearSegment::point(double t) const { return t == 1 ? p[1] : mix(p[0], p[1], t); }

    Vector2 LinearSegment::direction(double) const { return p[1] - p[0]; }

    SignedDistance LinearSegment::signedDistance(Vector2 q, double& param) const
    {
        Vector2 ab = p[1] - p[0];
        Vector2 aq = q - p[0];
        double len2 = ab.squaredLength();
        // param is left unclamped, so values below 0 or above 1 tell toPseudoDistance that q lies
        // beyond an end. A line of zero length gets 0, which also keeps the division by sqrt(len2)
        // below from being reached.
        param = len2 > 0 ? dot(aq, ab) / len2 : 0;
        Vector2 toEnd = (param > 0.5 ? p[1] : p[0]) - q;
        double endDist = toEnd.length();
        if (param > 0 && param < 1)
        {
            // For the line (0, 0) to (10, 0) and q = (4, 3), param is 0.4 and ortho is -30 / 10 =
            // -3, negative because q is on the left.
            double ortho = -cross(ab, aq) / std::sqrt(len2);
            if (std::fabs(ortho) < endDist)
                return {ortho, 0};
        }
        SignedDistance d;
        d.distance = sideSign(ab, aq) * endDist;
        d.dot = std::fabs(dot(ab.normalized(), toEnd.normalized()));
        return d;
    }

    void LinearSegment::bound(Bounds& b) const
    {
        b.include(p[0]);
        b.include(p[1]);
    }

    void LinearSegment::splitInThirds(std::unique_ptr<EdgeSegment> parts[3]) const
    {
        // Neighbouring parts are built from the same a and b, so no gap can open between them, and
        // each part keeps the colour of the whole.
        Vector2 a = mix(p[0], p[1], 1.0 / 3), b = mix(p[0], p[1], 2.0 / 3);
        parts[0] = std::make_unique<LinearSegment>(p[0], a, color);
        parts[1] = std::make_unique<LinearSegment>(a, b, color);
        parts[2] = std::make_unique<LinearSegment>(b, p[1], color);
    }

    void LinearSegment::crossings(double y, std::vector<Crossing>& out) const
    {
        // A line has no turn in y, so the whole of it is one monotonic piece.
        addCrossings(
            *this, y, nullptr, 0, [this](double t) { return point(t).y; }, out);
    }

    double LinearSegment::sweptArea() const { return cross(p[0], p[1]); }

    bool LinearSegment::isFinite() const { return p[0].isFinite() && p[1].isFinite(); }

    // ---- Quadratic curves ----

    QuadraticSegment::QuadraticSegment(Vector2 p0, Vector2 p1, Vector2 p2, EdgeColor c) : EdgeSegment(c), p{p0, p1, p2}
    {}

    std::unique_ptr<EdgeSegment> QuadraticSegment::clone() const { return std::make_unique<QuadraticSegment>(*this); }

    Vector2 QuadraticSegment::point(double t) const
    {
        if (t == 0)
            return p[0];
        if (t == 1)
            return p[2];
        return mix(mix(p[0], p[1], t), mix(p[1], p[2], t), t);
    }

    Vector2 QuadraticSegment::direction(double t) const
    {
        // This is half the derivative, so only its direction is meaningful, not its length. It
        // vanishes at t = 0 when p[1] equals p[0]; the chord then gives the tangent.
        Vector2 d = mix(p[1] - p[0], p[2] - p[1], t);
        if (d.x == 0 && d.y == 0)
            return p[2] - p[0];
        return d;
    }

    SignedDistance QuadraticSegment::signedDistance(Vector2 q, double& param) const
    {
        // |B(t) - q|^2 is least where (B(t) - q) . B'(t) = 0, a cubic in t.
        Vector2 qa = p[0] - q;
        // With these, B(t) - q = qa + 2t ab + t² br and half of B'(t) is ab + t br. Their dot
        // product gives the four coefficients passed below, highest power first.
        Vector2 ab = p[1] - p[0];
        Vector2 br = p[2] - p[1] - ab;
        double roots[3];
        int n = solveCubic(roots, dot(br, br), 3 * dot(ab, br), 2 * dot(ab, ab) + dot(qa, br), dot(qa, ab));

        // The two ends are the first candidates, so a usable result exists even if no root falls
        // inside (0, 1). Squared lengths suffice for comparing, and a tie between the ends keeps
        // the start.
        double bestSq = qa.squaredLength();
        double bestT = 0;
        double endSq = (p[2] - q).squaredLength();
        if (endSq < bestSq)
        {
            bestSq = endSq;
            bestT = 1;
        }
        for (int i = 0; i < n; ++i)
        {
            double t = roots[i];
            if (t > 0 && t < 1)
            {
                Vector2 b = qa + ab * (2 * t) + br * (t * t);
                double sq = b.squaredLength();
                if (sq < bestSq)
                {
                    bestSq = sq;
                    bestT = t;
                }
            }
        }
        // Unlike a line's param, this one stays within [0, 1] and is exactly 0 or 1 when an end is
        // nearest, which the endpoint test relies on.
        param = bestT;
        return distanceAt(*this, q, bestT, bestT == 0 || bestT == 1);
    }

    void QuadraticSegment::bound(Bounds& b) const
    {
        b.include(p[0]);
        b.include(p[2]);
        // The derivative of each coordinate is zero at t = (p0 - p1) / (p0 - 2 p1 + p2). For x
        // values 0, 4, 2 that is -4 / -6 = 0.667, where x is 2.667, so the box stops short of the
        // control point at 4. A zero denominator means the coordinate is linear in t and the ends
        // are enough.
        Vector2 den = p[0] - p[1] * 2 + p[2];
        if (den.x != 0)
        {
            double t = (p[0].x - p[1].x) / den.x;
            if (t > 0 && t < 1)
                b.include(point(t));
        }
        if (den.y != 0)
        {
            double t = (p[0].y - p[1].y) / den.y;
            if (t > 0 && t < 1)
                b.include(point(t));
        }
    }

    void QuadraticSegment::splitInThirds(std::unique_ptr<EdgeSegment> parts[3]) const
    {
        // Control point of the piece [u, v] is the curve's blossom at (u, v).
        auto blossom = [this](double u, double v) { return mix(mix(p[0], p[1], u), mix(p[1], p[2], u), v); };
        // For the first part, blossom(0, 1/3) is the point a third of the way from p[0] to p[1],
        // which keeps the original tangent at the start.
        Vector2 a = point(1.0 / 3), b = point(2.0 / 3);
        parts[0] = std::make_unique<QuadraticSegment>(p[0], blossom(0, 1.0 / 3), a, color);
        parts[1] = std::make_unique<QuadraticSegment>(a, blossom(1.0 / 3, 2.0 / 3), b, color);
        parts[2] = std::make_unique<QuadraticSegment>(b, blossom(2.0 / 3, 1), p[2], color);
    }

    void QuadraticSegment::crossings(double y, std::vector<Crossing>& out) const
    {
        double turns[1];
        int n = 0;
        double den = p[0].y - 2 * p[1].y + p[2].y;
        // At most one turn exists; addCrossings discards it if it falls outside (0, 1).
        if (den != 0)
            turns[n++] = (p[0].y - p[1].y) / den;
        addCrossings(
            *this, y, turns, n, [this](double t) { return point(t).y; }, out);
    }

    // An approximation from 16 chords, not the exact area under the curve.
    double QuadraticSegment::sweptArea() const { return polylineArea(*this, 16); }

    bool QuadraticSegment::isFinite() const { return p[0].isFinite() && p[1].isFinite() && p[2].isFinite(); }

    // ---- Cubic curves ----

    CubicSegment::CubicSegment(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, EdgeColor c)
        : EdgeSegment(c), p{p0, p1, p2, p3}
    {}

    std::unique_ptr<EdgeSegment> CubicSegment::clone() const { return std::make_unique<CubicSegment>(*this); }

    Vector2 CubicSegment::point(double t) const
    {
        if (t == 0)
            return p[0];
        if (t == 1)
            return p[3];
        Vector2 a = mix(p[0], p[1], t), b = mix(p[1], p[2], t), c = mix(p[2], p[3], t);
        return mix(mix(a, b, t), mix(b, c, t), t);
    }

    Vector2 CubicSegment::direction(double t) const
    {
        // One third of the derivative. If it vanishes at an end because the neighbouring control
        // point coincides with it, the next control point gives the tangent; if that coincides
        // too, or the zero lies inside the curve, the chord is used.
        Vector2 d = mix(mix(p[1] - p[0], p[2] - p[1], t), mix(p[2] - p[1], p[3] - p[2], t), t);
        if (d.x == 0 && d.y == 0)
        {
            if (t == 0)
                d = p[2] - p[0];
            else if (t == 1)
                d = p[3] - p[1];
            if (d.x == 0 && d.y == 0)
                d = p[3] - p[0];
        }
        return d;
    }

    SignedDistance CubicSegment::signedDistance(Vector2 q, double& param) const
    {
        // No closed form: Newton steps on (B(t) - q) . B'(t) from a few starts.
        Vector2 d1[3] = {p[1] - p[0], p[2] - p[1], p[3] - p[2]};
        Vector2 d2[2] = {d1[1] - d1[0], d1[2] - d1[1]};
        // The factors 3 and 6 matter here, unlike in direction(): Newton divides f by its own
        // derivative, so both must be on the true scale.
        auto deriv = [&](double t) { return 3.0 * mix(mix(d1[0], d1[1], t), mix(d1[1], d1[2], t), t); };
        auto deriv2 = [&](double t) { return 6.0 * mix(d2[0], d2[1], t); };

        double bestSq = (p[0] - q).squaredLength();
        double bestT = 0;
        double endSq = (p[3] - q).squaredLength();
        if (endSq < bestSq)
        {
            bestSq = endSq;
            bestT = 1;
        }
        constexpr int starts = 4;
        // Tries the five starts 0, 0.25, 0.5, 0.75 and 1. A start may settle on a point that is
        // not the nearest, but it replaces the best so far only if it is strictly closer.
        for (int s = 0; s <= starts; ++s)
        {
            double t = double(s) / starts;
            for (int k = 0; k < 5; ++k)
            {
                Vector2 r = point(t) - q;
                Vector2 b1 = deriv(t);
                double f = dot(r, b1);
                // The derivative of r . B' is B' . B' + r . B''. If it is 0 no step can be taken,
                // and the current t is still measured below.
                double df = dot(b1, b1) + dot(r, deriv2(t));
                if (df == 0)
                    break;
                // Clamping keeps the search on the edge. A step that pushes past an end a second
                // time returns the same t and ends the loop.
                double nt = std::clamp(t - f / df, 0.0, 1.0);
                if (nt == t)
                    break;
                t = nt;
            }
            double sq = (point(t) - q).squaredLength();
            if (sq < bestSq)
            {
                bestSq = sq;
                bestT = t;
            }
        }
        param = bestT;
        return distanceAt(*this, q, bestT, bestT == 0 || bestT == 1);
    }

    void CubicSegment::bound(Bounds& b) const
    {
        b.include(p[0]);
        b.include(p[3]);
        // Extrema where the derivative's component is 0: a quadratic per axis.
        Vector2 a0 = p[1] - p[0];
        // a0, a1 and a2 are the constant, linear and quadratic coefficients of the derivative
        // divided by 3, which has the same zeros.
        Vector2 a1 = (p[2] - p[1] - a0) * 2;
        Vector2 a2 = p[3] - p[2] * 3 + p[1] * 3 - p[0];
        double roots[2];
        int n = solveQuadratic(roots, a2.x, a1.x, a0.x);
        // A count of zero or less skips the loop, leaving just the endpoints for this axis. Roots
        // at 0 or 1 are ignored because the ends are already included.
        for (int i = 0; i < n; ++i)
            if (roots[i] > 0 && roots[i] < 1)
                b.include(point(roots[i]));
        n = solveQuadratic(roots, a2.y, a1.y, a0.y);
        for (int i = 0; i < n; ++i)
            if (roots[i] > 0 && roots[i] < 1)
                b.include(point(roots[i]));
    }

    void CubicSegment::splitInThirds(std::unique_ptr<EdgeSegment> parts[3]) const
    {
        auto blossom = [this](double u, double v, double w) {
            Vector2 a = mix(p[0], p[1], u), b = mix(p[1], p[2], u), c = mix(p[2], p[3], u);
            return mix(mix(a, b, v), mix(b, c, v), w);
        };
        const double third = 1.0 / 3, twoThirds = 2.0 / 3;
        Vector2 a = point(third), b = point(twoThirds);
        // The inner control points of the piece [u, v] are blossom(u, u, v) and blossom(u, v, v).
        // The joints a and b are computed once and given to both neighbours, so the parts meet
        // exactly.
        parts[0] = std::make_unique<CubicSegment>(p[0], blossom(0, 0, third), blossom(0, third, third), a, color);
        parts[1] = std::make_unique<CubicSegment>(a, blossom(third, third, twoThirds),
                                                  blossom(third, twoThirds, twoThirds), b, color);
        parts[2] = std::make_unique<CubicSegment>(b, blossom(twoThirds, twoThirds, 1), blossom(twoThirds, 1, 1), p[3],
                                                  color);
    }

    void CubicSegment::crossings(double y, std::vector<Crossing>& out) const
    {
        // The same derivative coefficients as in bound(), for y alone; its zeros are where y
        // changes between rising and falling.
        double a0 = p[1].y - p[0].y;
        double a1 = 2 * (p[2].y - 2 * p[1].y + p[0].y);
        double a2 = p[3].y - 3 * p[2].y + 3 * p[1].y - p[0].y;
        double turns[2];
        int n = solveQuadratic(turns, a2, a1, a0);
        // A negative count is taken as no turns, so the curve is handled as a single piece.
        if (n < 0)
            n = 0;
        sortTurns(turns, n);
        addCrossings(
            *this, y, turns, n, [this](double t) { return point(t).y; }, out);
    }

    // Uses more chords than the quadratic's 16, as a cubic can bend twice; the result is still
    // approximate.
    double CubicSegment::sweptArea() const { return polylineArea(*this, 24); }

    // Points for t in [0, 1] are weighted averages of these four, so checking them covers the
    // whole curve.
    bool CubicSegment::isFinite() const
    {
        return p[0].isFinite() && p[1].isFinite() && p[2].isFinite() && p[3].isFinite();
    }

} // namespace msdf
