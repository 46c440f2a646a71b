#pragma once

// A font handle: what the resource registry creates for a font name or path
// and what the text renderer draws with. Every handle of one name shares the
// one atlas of that name in FontAtlasCache, which lives until the process ends.

#include "core/Object.h"
#include "core/Resource.h"
#include "kit/String.h"
#include "render/FontAtlas.h"

#include <memory>
#include <unordered_map>

namespace Vantel
{
    // The process-wide table of atlases by font name; entries are never removed.
    class FontAtlasCache
    {
    public:
        static FontAtlasCache& Instance();

        // Where atlases made from now on keep their caches (set at start-up,
        // from the user data folder) and how they report a folder they cannot create.
        void SetOptions(FontAtlasOptions options) { options_ = std::move(options); }
        const FontAtlasOptions& GetOptions() const { return options_; }

        // The atlas of the name, made on first request.
        FontAtlas& GetAtlas(const Xli::String& nameOrPath);
        bool Contains(const Xli::String& nameOrPath) const { return atlases_.contains(nameOrPath); }

    private:
        FontAtlasOptions options_;
        std::unordered_map<Xli::String, std::unique_ptr<FontAtlas>> atlases_;
    };

    // A glyph's cell placement at a size: its origin in the cell and its layer.
    struct GlyphQuad
    {
        float originX = 0;
        float originY = 0;
        int layer = 0;
    };

    class GLFont : public Object
    {
    public:
        explicit GLFont(const Xli::String& nameOrPath);

        FontAtlas& GetAtlas() const { return *atlas_; }

        // size / the EM in atlas pixels; 0 for a font without a face.
        float GetScale(float size) const;
        // Widths and advances at a size (the EM in the projection's units).
        float MeasureText(const Xli::String& text, float size) const;
        float MeasureText(const std::vector<int>& codePoints, float size) const;
        // A code point without a glyph gives origin (0, 0) and layer 0.
        GlyphQuad GetGlyphQuad(int codePoint, float size) const;
        float GetAdvance(int codePoint, int next, float size) const;

        // The caret operations take every byte as one character (its value as
        // the code point), kern it with the next byte and make no glyphs.
        // The index of the first byte whose middle lies right of x; the
        // length when there is none.
        int CharIndexAtX(const Xli::String& text, float size, float x) const;
        // The width of the first `count` bytes (fewer when the text is shorter).
        float PrefixWidth(const Xli::String& text, int count, float size) const;

    private:
        FontAtlas* atlas_;
    };

    // What the registry calls to make the object of a font descriptor.
    GLFont* CreateGLFont(const Xli::String& path);

    namespace RFont
    {
        class FontDescriptor : public ResourceDescriptor
        {
        public:
            explicit FontDescriptor(Xli::String path) : path_(std::move(path)) {}
            void GetFiles(std::vector<Xli::String>& files) const override { files.push_back(path_); }
            Object* Create() const override { return CreateGLFont(path_); }
            const Xli::String& GetPath() const { return path_; }

        private:
            Xli::String path_;
        };
    }

    // Key "2:" + name; the font is the name itself, or with fromDataFolder
    // set the data folder + "/" + name.
    template <>
    Resource<GLFont>::Resource(const Xli::String& name, int fromDataFolder);

    template <>
    inline constexpr const char* ResourceClassName<GLFont> = "Vantel::GLFont";
}
