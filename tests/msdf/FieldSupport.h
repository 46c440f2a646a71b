#pragma once

// Helpers shared by the distance-field tests: fixture shapes, bilinear
// sampling as the GPU does it, and FreeType's own rendering of an outline.

#include "render/msdf/Bitmap3f.h"
#include "render/msdf/FontImport.h"
#include "render/msdf/Shape.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_BITMAP_H

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace fieldtest
{

    inline const std::string kLiberationSans = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";
    inline const std::string kLiberationSansBold = "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf";
    inline const std::string kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    inline const std::string kDejaVuSansBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    inline std::string iconFont() { return std::string(VANTEL_DATA_DIR) + "/MaterialDesignIconsDesktop.ttf"; }

    // A polygon contour through the points, in order.
    inline void addPolygon(msdf::Shape& shape, const std::vector<msdf::Vector2>& points)
    {
        msdf::Contour& c = shape.addContour();
        for (size_t i = 0; i < points.size(); ++i)
            c.addEdge(std::make_unique<msdf::LinearSegment>(points[i], points[(i + 1) % points.size()]));
    }

    // Clockwise (y up) rectangle: the winding TrueType uses for outer contours.
    inline void addRect(msdf::Shape& shape, double x0, double y0, double x1, double y1, bool clockwise = true)
    {
        if (clockwise)
            addPolygon(shape, {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}});
        else
            addPolygon(shape, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
    }

    // Bilinear sample at continuous texel coordinates (texel centres at i + .5),
    // clamped at the borders, then the median: what the text shader computes.
    inline float sampleMedian(const msdf::Bitmap3f& b, double x, double y)
    {
        double fx = std::clamp(x - 0.5, 0.0, double(b.width() - 1));
        double fy = std::clamp(y - 0.5, 0.0, double(b.height() - 1));
        int x0 = std::min(int(fx), b.width() - 2), y0 = std::min(int(fy), b.height() - 2);
        double tx = fx - x0, ty = fy - y0;
        float v[3];
        for (int c = 0; c < 3; ++c)
        {
            double bottom = b(x0, y0)[c] * (1 - tx) + b(x0 + 1, y0)[c] * tx;
            double top = b(x0, y0 + 1)[c] * (1 - tx) + b(x0 + 1, y0 + 1)[c] * tx;
            v[c] = float(bottom * (1 - ty) + top * ty);
        }
        return msdf::median(v);
    }

    // FreeType's anti-aliased coverage of a glyph drawn at `pixelsPerUnit` pixels
    // per shape unit with the shape origin at (originX, originY) pixels; row 0 is
    // the bottom row, like the fields.
    struct Coverage
    {
        int width = 0, height = 0;
        std::vector<unsigned char> values;
        unsigned char at(int x, int y) const { return values[size_t(y) * width + x]; }
    };

    inline Coverage rasterize(const msdf::FontHandle& font, unsigned codePoint, int width, int height,
                              double pixelsPerUnit, double originX, double originY)
    {
        Coverage out;
        out.width = width;
        out.height = height;
        out.values.assign(size_t(width) * height, 0);
        FT_Face face = font.get();
        if (FT_Load_Char(face, codePoint, FT_LOAD_NO_SCALE) != 0 || face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
            return out;
        FT_Outline outline;
        FT_Outline_New(face->glyph->library, face->glyph->outline.n_points, face->glyph->outline.n_contours, &outline);
        FT_Outline_Copy(&face->glyph->outline, &outline);
        // Font units to 26.6 pixels: units / 64 * pixelsPerUnit * 64.
        FT_Matrix m{FT_Fixed(pixelsPerUnit * 65536), 0, 0, FT_Fixed(pixelsPerUnit * 65536)};
        FT_Outline_Transform(&outline, &m);
        FT_Outline_Translate(&outline, FT_Pos(originX * 64), FT_Pos(originY * 64));
        std::vector<unsigned char> rows(size_t(width) * height, 0);
        FT_Bitmap bitmap;
        FT_Bitmap_Init(&bitmap);
        bitmap.rows = unsigned(height);
        bitmap.width = unsigned(width);
        bitmap.pitch = width;
        bitmap.buffer = rows.data();
        bitmap.num_grays = 256;
        bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
        FT_Outline_Get_Bitmap(face->glyph->library, &outline, &bitmap);
        FT_Outline_Done(face->glyph->library, &outline);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                out.values[size_t(y) * width + x] = rows[size_t(height - 1 - y) * width + x];
        return out;
    }

    // Neighbouring texel pairs whose interpolation crosses 0.5 with both ends on
    // the same side although a channel jumps by more than `threshold`: a jump a
    // continuous distance cannot make, so the crossing is an artefact. Sampled
    // densely along the pair, independent of how the generator detects them.
    inline int countArtefactPairs(const msdf::Bitmap3f& b, double threshold)
    {
        auto artefact = [&](const float* p, const float* q) {
            bool jump = false;
            for (int c = 0; c < 3; ++c)
                jump = jump || std::fabs(p[c] - q[c]) > threshold;
            if (!jump)
                return false;
            bool inside = msdf::median(p) > 0.5f;
            if ((msdf::median(q) > 0.5f) != inside)
                return false;
            for (int k = 1; k < 64; ++k)
            {
                float t = k / 64.f, v[3];
                for (int c = 0; c < 3; ++c)
                    v[c] = p[c] + t * (q[c] - p[c]);
                if ((msdf::median(v) > 0.5f) != inside)
                    return true;
            }
            return false;
        };
        int count = 0;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
            {
                if (x + 1 < b.width() && artefact(b(x, y), b(x + 1, y)))
                    ++count;
                if (y + 1 < b.height() && artefact(b(x, y), b(x, y + 1)))
                    ++count;
            }
        return count;
    }

} // namespace fieldtest
