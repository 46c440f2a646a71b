#pragma once

// The glyph atlas of one font: the face opened with FreeType, a 2D-array
// texture of 160 layers of 160 x 160 texels (one layer per code point) and
// the table of glyph metrics. When every layer is taken, a new code point gets
// the layer of the glyph drawn least recently, never one of the current frame. Glyph images are multi-channel signed
// distance fields, made on demand in batches of four and cached as PNG files
// in a per-font folder under the user data folder; later runs load the files
// instead of generating them again.

#include "core/Object.h"
#include "kit/String.h"
#include "render/GLTexture.h"
#include "render/msdf/Bitmap3f.h"
#include "render/msdf/FontImport.h"

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Vantel
{
    struct GlyphInfo
    {
        float advance = 0;  // atlas pixels
        float originX = 28; // the origin in the cell, from its left edge
        float originY = 32; // and from its bottom edge
        int layer = 0;
        double lastDrawn = 0; // the frame time it was last asked for or drawn
    };

    // Where an atlas keeps its cache and what it does when it cannot.
    struct FontAtlasOptions
    {
        // GetUserDataFolder(): the cache goes to its "fontCache/" + font file
        // name + "/". Empty: no cache on disk (glyphs are made every run).
        Xli::String userDataFolder;
        // Called with the title and text of the failure message when the
        // cache folder cannot be created; the application shows it and quits.
        std::function<void(const Xli::String& title, const Xli::String& text)> onCacheFolderFailure;
    };

    class FontAtlas
    {
    public:
        static constexpr int CellSize = 160;
        static constexpr int LayerCount = 160;
        // Glyphs whose fields are made together, one per core; bounds the
        // fields held at once.
        static constexpr int BatchSize = 64;
        static constexpr float PixelsPerUnit = 4; // atlas pixels per shape unit (font units / 64)

        FontAtlas(const Xli::String& nameOrPath, const FontAtlasOptions& options);
        ~FontAtlas();
        FontAtlas(const FontAtlas&) = delete;
        FontAtlas& operator=(const FontAtlas&) = delete;

        // The glyphs every font needs up front: the icons the user interface
        // shows for the icon font, code points 1 to 127 for any other.
        void BuildGlyphSet();
        // BuildGlyphSet a few glyphs at a time, so frames go on between the
        // steps: each step makes about one glyph per core (the glyphs read
        // from the cache come along). True once the whole set exists.
        bool BuildGlyphSetStep();
        // Makes sure every code point of the UTF-8 text has a glyph.
        void GenerateGlyphs(const Xli::String& text);
        void GenerateGlyphs(const std::vector<int>& codePoints);

        // 0 when the code point has no glyph; else its advance plus the
        // kerning with `next` (when not 0), in atlas pixels.
        float GetAdvance(int codePoint, int next) const;
        // Generates missing glyphs, then sums the advances with kerning.
        float MeasureText(const Xli::String& text);
        float MeasureText(const std::vector<int>& codePoints);
        const GlyphInfo* FindGlyph(int codePoint) const;
        // The glyph a text draws now: made again when its layer was given
        // away, and marked as drawn in the current frame. Null without a glyph.
        const GlyphInfo* UseGlyph(int codePoint);

        bool HasFace() const { return face_ != nullptr && fontScale_ > 0; }
        // Units per EM / 64; 0 without a face.
        double GetFontScale() const { return fontScale_; }
        // The EM in atlas pixels: what a size is divided by to scale glyphs.
        double GetEmPixels() const { return fontScale_ * PixelsPerUnit; }
        float GetAscender() const { return ascender_; }
        float GetDescender() const { return descender_; }
        float GetCapHeight() const { return capHeight_; }
        bool IsIconFont() const { return iconFont_; }
        int GetNextLayer() const { return nextLayer_; }
        const Xli::String& GetCacheFolder() const { return cacheFolder_; }
        const Xli::String& GetFontName() const { return fontName_; }
        const Xli::String& GetFontPath() const { return fontPath_; }
        GLTexture& GetTexture() { return *texture_; }
        // How many glyph fields this atlas has generated (not loaded from the cache).
        int GetGeneratedCount() const { return generated_; }

        static const std::vector<int>& IconGlyphSet();

    private:
        struct PendingGlyph
        {
            int codePoint;
            int layer;
            msdf::Shape shape;
            Xli::String cachePath;
        };

        void OpenFace(const Xli::String& nameOrPath);
        void PrepareCacheFolder(const FontAtlasOptions& options);
        void DiscardStaleCache();
        void AddGlyph(int codePoint);
        int TakeLayer();
        bool LoadCachedLayer(const Xli::String& path, int layer);
        void UploadRgbLayer(const uint8_t* rgb, int layer);
        void GeneratePending();

        Xli::String fontName_;
        Xli::String fontPath_;
        Xli::String cacheFolder_;
        bool cacheUsable_ = false;
        bool iconFont_ = false;
        std::unique_ptr<msdf::FreetypeHandle> freetype_;
        std::unique_ptr<msdf::FontHandle> face_;
        double fontScale_ = 0;
        float ascender_ = 0, descender_ = 0, capHeight_ = 0;
        Shared<GLTexture> texture_;
        std::unordered_map<int, GlyphInfo> glyphs_;
        std::vector<PendingGlyph> pending_;
        int nextLayer_ = 0;
        size_t setStepNext_ = 0; // how far BuildGlyphSetStep has come through the set
        std::vector<int> layerOwners_ = std::vector<int>(LayerCount, 0); // code point per layer
        int generated_ = 0;
        bool cacheWriteFailed_ = false;
    };
}
