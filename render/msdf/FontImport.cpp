/*
 * Opens fonts through FreeType and turns glyph outlines into contours of line, quadratic and cubic
 * edges. LoadGlyphShape has FreeType walk the outline and call moveTo, lineTo, conicTo and
 * cubicTo, which share one OutlineBuilder passed as the user pointer. Coordinates and metrics are
 * read unscaled, in font units, and divided by 64 throughout, so they stay in proportion to each
 * other.
 */
#include "render/msdf/FontImport.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace msdf
{

    FreetypeHandle::~FreetypeHandle()
    {
        if (library_)
            FT_Done_FreeType(library_);
    }

    // A face must go before its library: FT_Done_FreeType also destroys the faces opened from it,
    // so a FontHandle that outlives its FreetypeHandle would release its face twice.
    FontHandle::~FontHandle()
    {
        if (face_)
            FT_Done_Face(face_);
    }

    std::unique_ptr<FreetypeHandle> InitializeFreetype()
    {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0)
            return nullptr;
        return std::make_unique<FreetypeHandle>(library);
    }

    std::unique_ptr<FontHandle> LoadFontFace(const FreetypeHandle& library, const std::string& path)
    {
        FT_Face face = nullptr;
        if (!library.get() || FT_New_Face(library.get(), path.c_str(), 0, &face) != 0)
            return nullptr;
        return std::make_unique<FontHandle>(face);
    }

    // An EM of 2048 units gives 32.
    double GetFontScale(const FontHandle& font) { return font.get()->units_per_EM / 64.0; }

    void GetFontAscenderDescender(const FontHandle& font, float& ascender, float& descender)
    {
        ascender = float(font.get()->ascender / 64.0);
        descender = float(font.get()->descender / 64.0);
    }

    Kerning GetFontKerning(const FontHandle& font, unsigned codePointA, unsigned codePointB)
    {
        FT_Face face = font.get();
        FT_Vector k;
        // FT_KERNING_UNSCALED returns font units, so the same division by 64 applies as for
        // outlines.
        if (FT_Get_Kerning(face, FT_Get_Char_Index(face, codePointA), FT_Get_Char_Index(face, codePointB),
                           FT_KERNING_UNSCALED, &k) != 0)
            return {};
        return {true, k.x / 64.0};
    }

    bool HasGlyph(const FontHandle& font, unsigned codePoint) { return FT_Get_Char_Index(font.get(), codePoint) != 0; }

    namespace
    {

        // FreeType hands each callback the control and end points but not the start, so current
        // carries the end of the previous edge forward. The shape is borrowed from the caller.
        struct OutlineBuilder
        {
            Shape* shape;
            Vector2 current;
        };

        Vector2 toShape(const FT_Vector* v) { return {v->x / 64.0, v->y / 64.0}; }

        int moveTo(const FT_Vector* to, void* user)
        {
            auto* b = static_cast<OutlineBuilder*>(user);
            b->shape->addContour();
            b->current = toShape(to);
            return 0;
        }

        void addEdge(OutlineBuilder* b, std::unique_ptr<EdgeSegment> edge, Vector2 end)
        {
            if (b->shape->contours.empty())
                b->shape->addContour();
            b->shape->contours.back().addEdge(std::move(edge));
            b->current = end;
        }

        int lineTo(const FT_Vector* to, void* user)
        {
            auto* b = static_cast<OutlineBuilder*>(user);
            Vector2 end = toShape(to);
            // The comparison is exact: only a line that ends precisely where it starts is dropped.
            if (end == b->current)
                return 0;
            addEdge(b, std::make_unique<LinearSegment>(b->current, end), end);
            return 0;
        }

        int conicTo(const FT_Vector* control, const FT_Vector* to, void* user)
        {
            auto* b = static_cast<OutlineBuilder*>(user);
            Vector2 c = toShape(control), end = toShape(to);
            // A curve is dropped only when all its points coincide. One that returns to its start
            // by way of a distinct control point still has length and is kept.
            if (end == b->current && c == b->current)
                return 0;
            addEdge(b, std::make_unique<QuadraticSegment>(b->current, c, end), end);
            return 0;
        }

        int cubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user)
        {
            auto* b = static_cast<OutlineBuilder*>(user);
            Vector2 a = toShape(c1), c = toShape(c2), end = toShape(to);
            if (end == b->current && a == b->current && c == b->current)
                return 0;
            addEdge(b, std::make_unique<CubicSegment>(b->current, a, c, end), end);
            return 0;
        }

    } // namespace

    bool LoadGlyphShape(const FontHandle& font, unsigned codePoint, GlyphShape& out)
    {
        out.shape.contours.clear();
        out.advance = out.height = 0;
        FT_Face face = font.get();
        // FreeType loads glyph 0 for a code point the face does not map, so success here does not
        // prove the character exists; HasGlyph tells the two apart.
        if (!face || FT_Load_Char(face, codePoint, FT_LOAD_NO_SCALE) != 0)
            return false;
        out.advance = face->glyph->advance.x / 64.0;
        out.height = face->glyph->metrics.height / 64.0;
        // The metrics are already stored at this point, so a glyph without an outline returns
        // false but keeps its advance and height.
        if (face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
            return false;
        FT_Outline_Funcs funcs{};
        funcs.move_to = moveTo;
        funcs.line_to = lineTo;
        funcs.conic_to = conicTo;
        funcs.cubic_to = cubicTo;
        // Zero shift and delta pass the coordinates to the callbacks unchanged.
        funcs.shift = 0;
        funcs.delta = 0;
        OutlineBuilder builder{&out.shape, {}};
        if (FT_Outline_Decompose(&face->glyph->outline, &funcs, &builder) != 0)
        {
            // Contours added before the failure are dropped, so the caller never sees half an
            // outline.
            out.shape.contours.clear();
            return false;
        }
        return true;
    }

} // namespace msdf
