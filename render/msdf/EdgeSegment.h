#pragma once

#include "render/msdf/EdgeColor.h"
#include "render/msdf/SignedDistance.h"
#include "render/msdf/Vector2.h"

#include <memory>
#include <vector>

namespace msdf
{

    // Where a horizontal line crosses an edge: its x and the winding it adds to
    // every point to its right (+1 where the edge runs downwards, -1 upwards), so
    // that a counter-clockwise contour winds +1 around its inside.
    struct Crossing
    {
        double x;
        int winding;
    };

    // Axis-aligned bounds, grown by the points and curve extrema they see.
    struct Bounds
    {
        double left = 1e300, bottom = 1e300, right = -1e300, top = -1e300;
        void include(Vector2 p);
        bool empty() const { return left > right; }
    };

    // One segment of a contour: a line, a quadratic or a cubic Bezier curve.
    class EdgeSegment
    {
    public:
        explicit EdgeSegment(EdgeColor c) : color(c) {}
        virtual ~EdgeSegment() = default;

        virtual std::unique_ptr<EdgeSegment> clone() const = 0;
        virtual Vector2 point(double t) const = 0;
        // The tangent at t; at an endpoint whose control point coincides with it,
        // the direction towards the next distinct control point.
        virtual Vector2 direction(double t) const = 0;
        // The signed distance to the nearest point of the edge; param is that
        // point's curve parameter (a line's is not clamped to 0..1).
        virtual SignedDistance signedDistance(Vector2 p, double& param) const = 0;
        virtual void bound(Bounds& b) const = 0;
        virtual void splitInThirds(std::unique_ptr<EdgeSegment> parts[3]) const = 0;
        virtual void crossings(double y, std::vector<Crossing>& out) const = 0;
        // Twice the signed area (counter-clockwise positive) that the edge sweeps
        // with the origin; summed over a closed contour it gives its orientation.
        virtual double sweptArea() const = 0;
        virtual bool isFinite() const = 0;

        Vector2 startPoint() const { return point(0); }
        Vector2 endPoint() const { return point(1); }

        // Beyond an endpoint, the distance to the tangent line extended there,
        // when that is nearer than the true distance (keeps corners sharp).
        void toPseudoDistance(SignedDistance& d, Vector2 p, double param) const;

        EdgeColor color;
    };

    class LinearSegment : public EdgeSegment
    {
    public:
        LinearSegment(Vector2 p0, Vector2 p1, EdgeColor c = EdgeColor::WHITE);
        std::unique_ptr<EdgeSegment> clone() const override;
        Vector2 point(double t) const override;
        Vector2 direction(double t) const override;
        SignedDistance signedDistance(Vector2 p, double& param) const override;
        void bound(Bounds& b) const override;
        void splitInThirds(std::unique_ptr<EdgeSegment> parts[3]) const override;
        void crossings(double y, std::vector<Crossing>& out) const override;
        double sweptArea() const override;
        bool isFinite() const override;

        Vector2 p[2];
    };

    class QuadraticSegment : public EdgeSegment
    {
    public:
        QuadraticSegment(Vector2 p0, Vector2 p1, Vector2 p2, EdgeColor c = EdgeColor::WHITE);
        std::unique_ptr<EdgeSegment> clone() const override;
        Vector2 point(double t) const override;
        Vector2 direction(double t) const override;
        SignedDistance signedDistance(Vector2 p, double& param) const override;
        void bound(Bounds& b) const override;
        void splitInThirds(std::unique_ptr<EdgeSegment> parts[3]) const override;
        void crossings(double y, std::vector<Crossing>& out) const override;
        double sweptArea() const override;
        bool isFinite() const override;

        Vector2 p[3];
    };

    class CubicSegment : public EdgeSegment
    {
    public:
        CubicSegment(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, EdgeColor c = EdgeColor::WHITE);
        std::unique_ptr<EdgeSegment> clone() const override;
        Vector2 point(double t) const override;
        Vector2 direction(double t) const override;
        SignedDistance signedDistance(Vector2 p, double& param) const override;
        void bound(Bounds& b) const override;
        void splitInThirds(std::unique_ptr<EdgeSegment> parts[3]) const override;
        void crossings(double y, std::vector<Crossing>& out) const override;
        double sweptArea() const override;
        bool isFinite() const override;

        Vector2 p[4];
    };

} // namespace msdf
