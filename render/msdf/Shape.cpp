/*
 * Copies, checks, splits and measures outlines. Contours own their edges through unique pointers,
 * so a copy has to clone every edge.
 */
#include "render/msdf/Shape.h"

namespace msdf
{

    Contour::Contour(const Contour& other)
    {
        edges.reserve(other.edges.size());
        for (const auto& e : other.edges)
            edges.push_back(e->clone());
    }

    Contour& Contour::operator=(const Contour& other)
    {
        if (this != &other)
        {
            // Cloning into a temporary first leaves this contour unchanged if a clone throws.
            Contour copy(other);
            edges = std::move(copy.edges);
        }
        return *this;
    }

    int Contour::winding() const
    {
        double area = 0;
        for (const auto& e : edges)
            area += e->sweptArea();
        return area > 0 ? 1 : area < 0 ? -1 : 0;
    }

    void Contour::bound(Bounds& b) const
    {
        for (const auto& e : edges)
            e->bound(b);
    }

    bool Shape::validate() const
    {
        for (const auto& contour : contours)
        {
            // An empty contour counts as valid, and back() below must not be called on it.
            if (contour.edges.empty())
                continue;
            // Starting from the last edge's end makes the first comparison check that the loop
            // closes. The comparison is exact, so even a gap of rounding size fails, and a lone
            // edge must end where it starts.
            Vector2 corner = contour.edges.back()->endPoint();
            for (const auto& edge : contour.edges)
            {
                if (!edge->isFinite() || !(edge->startPoint() == corner))
                    return false;
                corner = edge->endPoint();
            }
        }
        return true;
    }

    void Shape::normalize()
    {
        for (auto& contour : contours)
        {
            if (contour.edges.size() != 1)
                continue;
            std::unique_ptr<EdgeSegment> parts[3];
            contour.edges[0]->splitInThirds(parts);
            // Clearing destroys the original edge, so this has to come after the split has read
            // it. The three parts then take its place in order.
            contour.edges.clear();
            for (auto& part : parts)
                contour.edges.push_back(std::move(part));
        }
    }

    Bounds Shape::bounds() const
    {
        // Without edges the result is a default-constructed Bounds.
        Bounds b;
        for (const auto& contour : contours)
            contour.bound(b);
        return b;
    }

    int Shape::edgeCount() const
    {
        int n = 0;
        for (const auto& contour : contours)
            n += int(contour.edges.size());
        return n;
    }

} // namespace msdf
