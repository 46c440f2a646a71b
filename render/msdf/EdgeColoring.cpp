/*
 * Walks the contours of a shape, finds the vertices where the direction turns sharply, and colours
 * the edges in spans between those vertices. The number of corners picks the treatment: none
 * leaves one uniform colour, one corner needs an artificial change of colour along the way, and
 * two or more change colour at the corners themselves. One Choices object runs through all
 * contours in order, so a contour's colours depend on the seed and on the contours coloured before
 * it.
 */
#include "render/msdf/EdgeColoring.h"

#include <cmath>

namespace msdf
{

    namespace
    {

        // Two different entries share exactly one channel: CYAN (6) and MAGENTA (5) have only bit
        // 4, blue, in common. Colouring therefore only has to keep neighbouring indices different.
        constexpr EdgeColor kTwoChannel[3] = {EdgeColor::CYAN, EdgeColor::MAGENTA, EdgeColor::YELLOW};

        // A tiny deterministic source of choices driven by the seed.
        class Choices
        {
        public:
            explicit Choices(uint64_t seed) : state_(seed) {}
            int bit()
            {
                int b = int(state_ & 1);
                state_ >>= 1;
                return b;
            }
            // Takes the lowest base-3 digit off the state, as bit() takes a binary one. Seed 7
            // gives third() = 1 and leaves 2, then bit() = 0 and leaves 1. Once the state reaches
            // 0, both return 0 from then on.
            int third()
            {
                int t = int(state_ % 3);
                state_ /= 3;
                return t;
            }

        private:
            uint64_t state_;
        };

        int indexOf(EdgeColor c)
        {
            for (int i = 0; i < 3; ++i)
                if (kTwoChannel[i] == c)
                    return i;
            return 0;
        }

        std::vector<size_t> findCorners(const Contour& contour, double crossThreshold)
        {
            std::vector<size_t> corners;
            const auto& edges = contour.edges;
            // The contour is closed, so the edge before edge 0 is the last one. The contour must
            // have an edge, as back() on an empty list is undefined. A returned index i means the
            // vertex where edge i starts.
            Vector2 prevDir = edges.back()->direction(1).normalized();
            for (size_t i = 0; i < edges.size(); ++i)
            {
                Vector2 dir = edges[i]->direction(0).normalized();
                if (isCorner(prevDir, dir, crossThreshold))
                    corners.push_back(i);
                prevDir = edges[i]->direction(1).normalized();
            }
            return corners;
        }

        // Gives the contour at least three edges by splitting each into thirds.
        void splitForThreeSpans(Contour& contour, size_t& corner)
        {
            std::vector<std::unique_ptr<EdgeSegment>> split;
            for (const auto& edge : contour.edges)
            {
                std::unique_ptr<EdgeSegment> parts[3];
                edge->splitInThirds(parts);
                for (auto& part : parts)
                    split.push_back(std::move(part));
            }
            contour.edges = std::move(split);
            // Edge i became edges 3i to 3i + 2, so the corner now sits at the start of edge 3i.
            corner *= 3;
        }

        void colorTeardrop(Contour& contour, size_t corner, Choices& choices)
        {
            if (contour.edges.size() < 3)
                splitForThreeSpans(contour, corner);
            int first = choices.third();
            // The offset is 1 or 2 modulo 3, so the outer spans get different colours where they
            // meet at the corner. With first = 2 and bit 1 the last index is (2 + 1 + 1) % 3 = 1.
            EdgeColor spans[3] = {kTwoChannel[first], EdgeColor::WHITE, kTwoChannel[(first + 1 + choices.bit()) % 3]};
            size_t m = contour.edges.size();
            // With m = 4 the span indices are 0, 0, 1, 2. At least three edges are needed for each
            // span to receive one.
            for (size_t j = 0; j < m; ++j)
                contour.edges[(corner + j) % m]->color = spans[(3 * j) / m];
        }

        void colorBetweenCorners(Contour& contour, const std::vector<size_t>& corners, Choices& choices)
        {
            size_t k = corners.size();
            std::vector<EdgeColor> spanColor(k);
            int first = choices.third();
            spanColor[0] = kTwoChannel[first];
            for (size_t s = 1; s < k; ++s)
            {
                int prev = indexOf(spanColor[s - 1]);
                // Adding 1 or 2 modulo 3 cannot give prev again. The last span must avoid first
                // too: with first = 0, prev = 1 and bit 1, next is 0, and 3 - 1 - 0 = 2 picks the
                // remaining index, since the three indices sum to 3.
                int next = (prev + 1 + choices.bit()) % 3;
                // The last span also meets the first one at the starting corner.
                if (s == k - 1 && next == first)
                    next = 3 - prev - first;
                spanColor[s] = kTwoChannel[next];
            }
            size_t m = contour.edges.size();
            for (size_t s = 0; s < k; ++s)
            {
                // The last span runs past the end of the list and wraps round. Corners {1, 3} with
                // m = 5 give edges 1 and 2, then 3, 4 and 0.
                size_t end = s + 1 < k ? corners[s + 1] : corners[0] + m;
                for (size_t i = corners[s]; i < end; ++i)
                    contour.edges[i % m]->color = spanColor[s];
            }
        }

    } // namespace

    bool isCorner(Vector2 a, Vector2 b, double crossThreshold)
    {
        // Both vectors must have unit length, or the cross product is not the sine of the turn.
        return dot(a, b) <= 0 || std::fabs(cross(a, b)) > crossThreshold;
    }

    void colorEdgesSimple(Shape& shape, double angleThreshold, uint64_t seed)
    {
        // An angle and its supplement have the same sine: a threshold of 3 radians gives 0.141,
        // which is a turn of about 8 degrees.
        double crossThreshold = std::sin(angleThreshold);
        Choices choices(seed);
        for (auto& contour : shape.contours)
        {
            if (contour.edges.empty())
                continue;
            std::vector<size_t> corners = findCorners(contour, crossThreshold);
            if (corners.empty())
            {
                for (auto& edge : contour.edges)
                    edge->color = EdgeColor::WHITE;
            }
            else if (corners.size() == 1)
            {
                colorTeardrop(contour, corners[0], choices);
            }
            else
            {
                colorBetweenCorners(contour, corners, choices);
            }
        }
    }

} // namespace msdf
