/*
 * Supplies the 2D value type of the geometry code, with its arithmetic and products.
 */
#pragma once

#include <cmath>

namespace msdf
{

    // A point or direction in shape units (y grows upwards).
    struct Vector2
    {
        double x = 0;
        double y = 0;

        constexpr Vector2() = default;
        constexpr Vector2(double x_, double y_) : x(x_), y(y_) {}

        constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
        constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
        constexpr Vector2 operator-() const { return {-x, -y}; }
        constexpr Vector2 operator*(double s) const { return {x * s, y * s}; }
        constexpr Vector2 operator/(double s) const { return {x / s, y / s}; }
        // Compares exactly, without tolerance; a vector with a NaN is not even equal to itself.
        constexpr bool operator==(const Vector2&) const = default;

        double length() const { return std::sqrt(x * x + y * y); }
        constexpr double squaredLength() const { return x * x + y * y; }
        // Unit vector; the zero vector stays zero.
        Vector2 normalized() const
        {
            double len = length();
            // The test avoids dividing by zero, and a NaN length also gives the zero vector.
            return len > 0 ? Vector2{x / len, y / len} : Vector2{};
        }
        bool isFinite() const { return std::isfinite(x) && std::isfinite(y); }
    };

    constexpr Vector2 operator*(double s, Vector2 v) { return v * s; }
    constexpr double dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    // Positive when b lies counter-clockwise of a: (1, 0) and (0, 1) give 1. Swapping the
    // arguments flips the sign.
    constexpr double cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
    // t is not clamped, so values outside [0, 1] extrapolate. From (0, 0) to (4, 2), t = 0.25
    // gives (1, 0.5).
    constexpr Vector2 mix(Vector2 a, Vector2 b, double t) { return a + (b - a) * t; }

} // namespace msdf
