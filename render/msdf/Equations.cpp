#include "render/msdf/Equations.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace msdf
{

    int solveQuadratic(double roots[2], double a, double b, double c)
    {
        // A vanishing leading term (relative to the others) makes this linear.
        if (a == 0 || std::fabs(b) > 1e12 * std::fabs(a))
        {
            if (b == 0)
                return c == 0 ? -1 : 0;
            roots[0] = -c / b;
            return 1;
        }
        double disc = b * b - 4 * a * c;
        if (disc < 0)
            return 0;
        if (disc == 0)
        {
            roots[0] = -b / (2 * a);
            return 1;
        }
        // The form that avoids cancellation between -b and the root.
        double s = std::sqrt(disc);
        double q = -0.5 * (b + (b < 0 ? -s : s));
        roots[0] = q / a;
        roots[1] = q != 0 ? c / q : -roots[0];
        return 2;
    }

    namespace
    {

        // One Newton step on the cubic improves roots found in closed form.
        double polish(double x, double a, double b, double c, double d)
        {
            double f = ((a * x + b) * x + c) * x + d;
            double df = (3 * a * x + 2 * b) * x + c;
            if (df != 0)
            {
                double nx = x - f / df;
                if (std::isfinite(nx))
                    return nx;
            }
            return x;
        }

        int solveNormalizedCubic(double roots[3], double A, double B, double C)
        {
            // x^3 + A x^2 + B x + C = 0, through the depressed cubic t^3 + p t + q.
            double q = (A * A - 3 * B) / 9;
            double r = (A * (2 * A * A - 9 * B) + 27 * C) / 54;
            double q3 = q * q * q;
            double shift = A / 3;
            if (r * r < q3)
            {
                double ratio = std::clamp(r / std::sqrt(q3), -1.0, 1.0);
                double theta = std::acos(ratio);
                double m = -2 * std::sqrt(q);
                roots[0] = m * std::cos(theta / 3) - shift;
                roots[1] = m * std::cos((theta + 2 * std::numbers::pi) / 3) - shift;
                roots[2] = m * std::cos((theta - 2 * std::numbers::pi) / 3) - shift;
                return 3;
            }
            double u = -std::copysign(std::cbrt(std::fabs(r) + std::sqrt(r * r - q3)), r);
            double v = u == 0 ? 0 : q / u;
            roots[0] = u + v - shift;
            // A (near) double root: the pair of complex roots collapses onto the real axis.
            if (std::fabs(u - v) <= 1e-12 * std::max(1.0, std::fabs(u) + std::fabs(v)))
            {
                roots[1] = -0.5 * (u + v) - shift;
                return 2;
            }
            return 1;
        }

    } // namespace

    int solveCubic(double roots[3], double a, double b, double c, double d)
    {
        if (a == 0 || std::fabs(b) > 1e7 * std::fabs(a) || std::fabs(c) > 1e12 * std::fabs(a))
            return solveQuadratic(roots, b, c, d);
        int n = solveNormalizedCubic(roots, b / a, c / a, d / a);
        for (int i = 0; i < n; ++i)
            roots[i] = polish(roots[i], a, b, c, d);
        return n;
    }

} // namespace msdf
