#pragma once

#include "render/msdf/Shape.h"

#include <memory>
#include <string>

// The font-import operations over FreeType: the only place glyph outlines
// enter the program. Handles are owned (RAII); a null handle means failure.

typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;

namespace msdf
{

    class FreetypeHandle
    {
    public:
        explicit FreetypeHandle(FT_Library library) : library_(library) {}
        ~FreetypeHandle();
        FreetypeHandle(const FreetypeHandle&) = delete;
        FreetypeHandle& operator=(const FreetypeHandle&) = delete;
        FT_Library get() const { return library_; }

    private:
        FT_Library library_;
    };

    class FontHandle
    {
    public:
        explicit FontHandle(FT_Face face) : face_(face) {}
        ~FontHandle();
        FontHandle(const FontHandle&) = delete;
        FontHandle& operator=(const FontHandle&) = delete;
        FT_Face get() const { return face_; }

    private:
        FT_Face face_;
    };

    struct GlyphShape
    {
        Shape shape;
        double advance = 0; // font units / 64
        double height = 0;  // font units / 64
    };

    struct Kerning
    {
        bool found = false;
        double x = 0; // font units / 64
    };

    // Null when FreeType cannot start.
    std::unique_ptr<FreetypeHandle> InitializeFreetype();
    // Face 0 of the file; null when it cannot be opened.
    std::unique_ptr<FontHandle> LoadFontFace(const FreetypeHandle& library, const std::string& path);
    // Units per EM / 64 (0 for a face without an EM, such as a bitmap font).
    double GetFontScale(const FontHandle& font);
    void GetFontAscenderDescender(const FontHandle& font, float& ascender, float& descender);
    Kerning GetFontKerning(const FontHandle& font, unsigned codePointA, unsigned codePointB);
    // The outline of a character, in font units / 64 (y up), with its advance
    // and height. False, with an empty shape, when the character cannot be
    // loaded or has no outline. Zero-length lines (the closing line after a
    // contour that already ends at its start) are left out.
    bool LoadGlyphShape(const FontHandle& font, unsigned codePoint, GlyphShape& out);
    // True when the face maps the code point to a glyph other than .notdef.
    bool HasGlyph(const FontHandle& font, unsigned codePoint);

} // namespace msdf
