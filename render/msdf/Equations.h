#pragma once

namespace msdf
{

    // Real roots of a x^2 + b x + c = 0 (a may be 0). Returns the number written to
    // roots (at most 2); -1 when every x is a root.
    int solveQuadratic(double roots[2], double a, double b, double c);

    // Real roots of a x^3 + b x^2 + c x + d = 0 (a may be 0). Returns the number
    // written to roots (at most 3); -1 when every x is a root.
    int solveCubic(double roots[3], double a, double b, double c, double d);

} // namespace msdf
