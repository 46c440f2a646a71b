/*
 * Turns glyph metrics kept in atlas pixels into widths, advances and origins at a requested size.
 * A font handle borrows its atlas from the process-wide table, and GetScale supplies the factor
 * the measuring methods multiply by. Measuring a whole text can add glyphs to the shared atlas,
 * while the quad, advance and caret methods only read it.
 */
#include "render/GLFont.h"

#include "render/TextDecode.h"

namespace Vantel
{
    FontAtlasCache& FontAtlasCache::Instance()
    {
        static FontAtlasCache cache;
        return cache;
    }

    FontAtlas& FontAtlasCache::GetAtlas(const Xli::String& nameOrPath)
    {
        // Indexing inserts an empty slot for a new name. The atlas sits behind a unique_ptr, so
        // its address survives a rehash of the table and the raw pointers held by fonts stay
        // valid.
        auto& slot = atlases_[nameOrPath];
        if (!slot)
            slot = std::make_unique<FontAtlas>(nameOrPath, options_);
        return *slot;
    }

    // The string is the key as given, so two spellings of one path get two atlases.
    GLFont::GLFont(const Xli::String& nameOrPath) : atlas_(&FontAtlasCache::Instance().GetAtlas(nameOrPath)) {}

    float GLFont::GetScale(float size) const
    {
        // With 2048 units per EM the EM is 2048 / 64 * 4 = 128 atlas pixels, so size 16 gives
        // 0.125. Without a face the result is 0, which also avoids a division by zero.
        double em = atlas_->GetEmPixels();
        return em > 0 ? float(size / em) : 0.f;
    }

    float GLFont::MeasureText(const Xli::String& text, float size) const { return MeasureText(DecodeUtf8(text), size); }

    float GLFont::MeasureText(const std::vector<int>& codePoints, float size) const
    {
        if (!atlas_->HasFace())
            return 0;
        return atlas_->MeasureText(codePoints) * GetScale(size);
    }

    GlyphQuad GLFont::GetGlyphQuad(int codePoint, float size) const
    {
        const GlyphInfo* glyph = atlas_->FindGlyph(codePoint);
        if (!glyph)
            return {};
        float k = GetScale(size);
        return {glyph->originX * k, glyph->originY * k, glyph->layer};
    }

    float GLFont::GetAdvance(int codePoint, int next, float size) const
    {
        return atlas_->GetAdvance(codePoint, next) * GetScale(size);
    }

    int GLFont::CharIndexAtX(const Xli::String& text, float size, float x) const
    {
        float left = 0;
        for (size_t i = 0; i < text.size(); ++i)
        {
            // The cast keeps bytes from 128 up positive where char is signed. The last byte gets
            // 0, which means no kerning.
            int next = i + 1 < text.size() ? (unsigned char)text[i + 1] : 0;
            float advance = GetAdvance((unsigned char)text[i], next, size);
            // With advances 10 and 8, x = 4 gives 0, x = 5 gives 1 and x = 14 gives 2, the length.
            if (x < left + advance * 0.5f)
                return int(i);
            left += advance;
        }
        return int(text.size());
    }

    float GLFont::PrefixWidth(const Xli::String& text, int count, float size) const
    {
        float width = 0;
        for (size_t i = 0; i < text.size() && int(i) < count; ++i)
        {
            // The last counted byte is still kerned with the byte after it, so the width equals
            // `left` in CharIndexAtX at the same index.
            int next = i + 1 < text.size() ? (unsigned char)text[i + 1] : 0;
            width += GetAdvance((unsigned char)text[i], next, size);
        }
        return width;
    }

    GLFont* CreateGLFont(const Xli::String& path) { return new GLFont(path); }

    template <>
    Resource<GLFont>::Resource(const Xli::String& name, int fromDataFolder)
    {
        id_ = Resources::FindOrRegister("2:" + name, ResourceTypeFont, [&] {
            Xli::String path = fromDataFolder ? Resources::GetRootPath() + "/" + name : name;
            return Shared<ResourceDescriptor>(new RFont::FontDescriptor(path), Adopt);
        });
    }
}
