/*
 * Places a string's glyphs as textured quads inside a rectangle and draws them from the font's
 * atlas texture. DrawText is the path all drawing takes: it gets a layout, fresh for a short text
 * and from the cache for a long one, refreshes the atlas layers in it, binds the program, sets the
 * scissor and sends the vertices in batches. A layout stores positions, texture coordinates and
 * code points but no colour, so one cached layout serves any colour. The cache and its use counter
 * are state shared by all callers, as there is a single renderer.
 */
#include "render/TextRenderer.h"

#include "render/RenderContext.h"
#include "render/TextDecode.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace Vantel
{
    namespace
    {
        const char* const IconFontFile = "MaterialDesignIconsDesktop.ttf";

        // u, v of the six vertices: two triangles, v 0 at the top of the quad.
        constexpr float QuadUV[TextRenderer::VerticesPerGlyph][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 1}, {1, 0}, {0, 0}};
    }

    TextRenderer& TextRenderer::Instance()
    {
        static TextRenderer renderer;
        return renderer;
    }

    TextRenderer::TextRenderer()
        : program_("GLFont", BlendMode::Enabled(1, 5), Resource<GLProgram>("msdf")), regular_("Arial", 0),
          icon_(IconFontFile, 1), bold_("Arial Black", 0), regularSecond_("Arial", 0)
    {}

    GLFont* TextRenderer::GetRegularFont() const { return regular_.Get(); }
    GLFont* TextRenderer::GetBoldFont() const { return bold_.Get(); }
    GLFont* TextRenderer::GetIconFont() const { return icon_.Get(); }

    void TextRenderer::LoadFonts()
    {
        for (const Resource<GLFont>* font : {&regular_, &regularSecond_, &icon_, &bold_})
            font->Get();
    }

    void TextRenderer::BuildGlyphAtlases()
    {
        for (const Resource<GLFont>* font : {&regular_, &regularSecond_, &icon_, &bold_})
            font->Get()->GetAtlas().BuildGlyphSet();
    }

    // Works through the fonts in order and stops at the first one whose step returns false, so a
    // later atlas is not touched until those before it are done. Call it again until it returns
    // true.
    bool TextRenderer::BuildGlyphAtlasesStep()
    {
        for (const Resource<GLFont>* font : {&regular_, &regularSecond_, &icon_, &bold_})
            if (!font->Get()->GetAtlas().BuildGlyphSetStep())
                return false;
        return true;
    }

    // Works in target pixels with y growing downwards. Without an alignment flag the text starts
    // at the left edge with its baseline on the bottom edge. A size of -1 means that the text is
    // scaled to fill the rectangle's width.
    TextLayout TextRenderer::LayoutText(GLFont& font, const std::vector<int>& codePoints, IntRect rect, float size,
                                        glm::vec2 margin, int flags)
    {
        TextLayout layout;
        const FontAtlas& atlas = font.GetAtlas();
        if (!atlas.HasFace() || codePoints.empty())
            return layout;
        float penX = float(rect.x0);
        float baseline = float(rect.y1);
        const float width = float(rect.x1 - rect.x0);
        if (size != -1.f)
        {
            // The comparison is false for NaN, which therefore becomes 1 like any size below 1.
            size = size >= 1 ? size : 1; // NaN too
            float w = font.MeasureText(codePoints, size);
            if (flags & TextAlignRight)
                penX += width - w;
            if (flags & TextAlignCentre)
                penX += (width - w) / 2;
        }
        else
        {
            // Measured at size 10 and scaled in proportion. With a width of 200, a margin of 10
            // and a measured 60, 180 pixels are available and the size becomes 180 / 60 * 10 = 30.
            // The margin counts on both sides here, hence its absolute value; with a given size it
            // merely shifts the text.
            float w10 = font.MeasureText(codePoints, 10);
            margin.x = std::fabs(margin.x);
            float available = width - 2 * margin.x;
            if (available <= 0 || w10 == 0)
                return layout;
            size = available / w10 * 10;
        }
        // Written as a negation so that NaN is turned away as well.
        if (!(size > 0))
            return layout;

        const float k = font.GetScale(size);
        // Capitals, not the full line height, decide the vertical placement. With y0 = 10, y1 = 50
        // and a cap height of 20, top alignment puts the baseline at 30 and middle at 50 - 20 / 2
        // = 40, leaving 10 pixels above and below the capitals. Top wins when both flags are set.
        const int cap = int(atlas.GetCapHeight() * k + 0.5f);
        if (flags & TextAlignTop)
            baseline = float(cap + rect.y0);
        else if (flags & TextAlignMiddle)
            baseline = float(rect.y1 - (rect.y1 - cap - rect.y0) / 2);

        penX += margin.x;
        baseline += margin.y;
        layout.visible = true;
        layout.size = size;
        layout.penX = penX;
        layout.baseline = baseline;
        // Rounded to whole pixels; every quad of the layout is a square of this size.
        layout.cell = float(int(k * FontAtlas::CellSize + 0.5f));
        for (size_t i = 0; i < codePoints.size(); ++i)
        {
            const int c = codePoints[i];
            GlyphQuad quad = font.GetGlyphQuad(c, size);
            const float left = penX - quad.originX;
            // Only what the rectangle shows is kept: the scissor would cut
            // the rest, and a long text costs no drawing for its hidden part.
            if (left + layout.cell < float(rect.x0) || left > float(rect.x1))
            {
                // A hidden glyph still moves the pen, or the visible ones after it would shift
                // left. The advance depends on the following code point too, so the last glyph has
                // none.
                if (i + 1 < codePoints.size())
                    penX += font.GetAdvance(c, codePoints[i + 1], size);
                continue;
            }
            // Pushed only for glyphs that are kept, so entry g belongs to the g-th group of
            // VerticesPerGlyph vertices. RefreshLayers depends on this.
            layout.codePoints.push_back(c);
            const float bottom = baseline + quad.originY;
            // Same vertex order as QuadUV: entry v of one belongs to entry v of the other.
            const float corners[VerticesPerGlyph][2] = {{left, bottom},
                                                        {left + layout.cell, bottom},
                                                        {left + layout.cell, bottom - layout.cell},
                                                        {left, bottom},
                                                        {left + layout.cell, bottom - layout.cell},
                                                        {left, bottom - layout.cell}};
            for (int v = 0; v < VerticesPerGlyph; ++v)
            {
                layout.positions.insert(layout.positions.end(), {corners[v][0], corners[v][1], 0.f});
                layout.uvs.insert(layout.uvs.end(), {QuadUV[v][0], QuadUV[v][1], float(quad.layer)});
            }
            if (i + 1 < codePoints.size())
                penX += font.GetAdvance(c, codePoints[i + 1], size);
        }
        return layout;
    }

    void TextRenderer::DrawText(const glm::mat4& viewProj, GLFont* font, const Xli::String& text,
                                const RgbaColor& color, IntRect rect, float size, glm::vec2 margin, int flags)
    {
        if (!font)
            return;
        // A long text is laid out once per change and kept; a short one costs
        // less to lay out than to look up.
        TextLayout fresh;
        // The length is in bytes, not characters. Both branches yield an lvalue, so nothing is
        // copied out of the cache; `fresh` is declared outside to outlive the reference.
        TextLayout& layout = text.size() >= LongTextBytes
                                 ? CachedLayout(*font, text, rect, size, margin, flags)
                                 : (fresh = LayoutText(*font, DecodeUtf8(text), rect, size, margin, flags));
        if (!layout.visible || layout.codePoints.empty())
            return;
        // Must come before Draw, which passes the layers on as the third texture coordinate.
        RefreshLayers(font->GetAtlas(), layout);
        RenderContext& context = GetRenderContext();
        program_.Bind(context);
        program_.SetTexture(context, "msdf", 0, &font->GetAtlas().GetTexture());
        program_.SetViewProj(context, viewProj);
        // ApplyScissor writes the clipped rectangle back into its argument, so it gets a copy.
        IntRect clip = rect;
        ScissorScope resetScissor(context);
        context.ApplyScissor(clip);
        Draw(context, layout, color);
    }

    // Equal keys must hash alike, so a field added here has to take part in the key comparison
    // too. Between 65 and 127 bytes the two ends overlap, which does no harm.
    size_t TextRenderer::LayoutKeyHash::operator()(const LayoutKeyView& k) const noexcept
    {
        // The length and both ends of the text: cheap for a text of megabytes,
        // and the full comparison on a match keeps it exact.
        constexpr size_t Ends = 64;
        const std::string_view text = k.text;
        size_t h = std::hash<std::string_view>{}(text.substr(0, Ends));
        if (text.size() > Ends)
            h ^= std::hash<std::string_view>{}(text.substr(text.size() - Ends)) * 31;
        for (int v : {k.rect.x0, k.rect.y0, k.rect.x1, k.rect.y1, k.flags, int(text.size())})
            h = h * 1000003u ^ std::hash<int>{}(v);
        return h ^ std::hash<const void*>{}(k.font) ^ std::hash<float>{}(k.size) ^ std::hash<float>{}(k.margin.x) * 7 ^
               std::hash<float>{}(k.margin.y) * 13;
    }

    // The reference is to the stored layout itself, so layers refreshed by the caller stay in the
    // cache. It is good until the entry is dropped, which a later call may do.
    TextLayout& TextRenderer::CachedLayout(GLFont& font, const Xli::String& text, IntRect rect, float size,
                                           glm::vec2 margin, int flags)
    {
        auto it = layouts_.find(LayoutKeyView{&font, text, rect, size, margin, flags});
        if (it == layouts_.end())
        {
            // Makes room before the insertion; afterwards the new entry, with its count still 0,
            // would be among the first to go.
            if (layouts_.size() >= MaxCachedLayouts)
                DropOldLayouts();
            TextLayout layout = LayoutText(font, DecodeUtf8(text), rect, size, margin, flags);
            it = layouts_.emplace(LayoutKey{&font, text, rect, size, margin, flags}, CacheEntry{std::move(layout), 0}).first;
        }
        // The counter rises with every use, so no two entries share a value and a higher one means
        // more recent.
        it->second.used = ++useCounter_;
        return it->second.layout;
    }

    // Needs a cache that is not empty, as the middle element is read. For the uses 5, 9, 2 and 7
    // the middle index is 2 and the threshold 7: 2 and 5 go, 7 and 9 stay.
    void TextRenderer::DropOldLayouts()
    {
        // The half used least recently goes.
        std::vector<uint64_t> uses;
        uses.reserve(layouts_.size());
        for (const auto& [key, entry] : layouts_)
            uses.push_back(entry.used);
        auto middle = uses.begin() + ptrdiff_t(uses.size() / 2);
        std::nth_element(uses.begin(), middle, uses.end());
        const uint64_t threshold = *middle;
        std::erase_if(layouts_, [threshold](const auto& entry) { return entry.second.used < threshold; });
    }

    void TextRenderer::RefreshLayers(FontAtlas& atlas, TextLayout& layout)
    {
        // A glyph's layer may have gone to another code point since the text
        // was laid out: each drawn glyph is made resident and its layer used.
        for (size_t g = 0; g < layout.codePoints.size(); ++g)
        {
            const GlyphInfo* glyph = atlas.UseGlyph(layout.codePoints[g]);
            const float layer = glyph ? float(glyph->layer) : 0.f;
            // Each vertex has three floats, the layer last. With six vertices per glyph, glyph 2
            // and vertex 1 give (2 * 6 + 1) * 3 + 2 = 41.
            for (int v = 0; v < VerticesPerGlyph; ++v)
                layout.uvs[(g * VerticesPerGlyph + size_t(v)) * 3 + 2] = layer;
        }
    }

    // Sends whole glyphs in batches, as the vertex data is passed inline with each draw. Colour is
    // the largest stream, at 16 bytes a vertex against 12 for the other two, so limiting it limits
    // them all.
    void TextRenderer::Draw(RenderContext& context, const TextLayout& layout, const RgbaColor& color)
    {
        gpu::RenderCommandEncoder* encoder = context.GetRenderEncoder();
        if (!encoder || !program_.CanDraw())
            return;
        const int positionSlot = program_.GetAttributeBuffer(StreamPosition);
        const int uvSlot = program_.GetAttributeBuffer(StreamUV);
        const int colorSlot = program_.GetAttributeBuffer(StreamColor);
        const size_t vertices = layout.positions.size() / 3;
        std::vector<RgbaColor> colors;
        size_t first = 0;
        auto flush = [&](size_t end) {
            // Nothing is left for the final call when the last glyph has just filled a batch.
            if (end == first)
                return;
            program_.UploadUniforms(context);
            const size_t count = end - first;
            // A negative slot means the program has no such stream, which is then skipped.
            if (positionSlot >= 0)
                encoder->setVertexBytes(&layout.positions[first * 3], count * 3 * sizeof(float), positionSlot);
            if (uvSlot >= 0)
                encoder->setVertexBytes(&layout.uvs[first * 3], count * 3 * sizeof(float), uvSlot);
            if (colorSlot >= 0)
                encoder->setVertexBytes(colors.data(), colors.size() * sizeof(RgbaColor), colorSlot);
            // The start vertex is 0 for every batch because the pointers above already begin at
            // `first`.
            encoder->drawPrimitives(gpu::PrimitiveType::Triangle, 0, int(count));
            colors.clear();
            first = end;
        };
        for (size_t v = 0; v < vertices; v += VerticesPerGlyph)
        {
            colors.insert(colors.end(), VerticesPerGlyph, color);
            // Tested after a glyph is added, so a batch can pass BatchColorBytes by at most one
            // glyph's colours.
            if (colors.size() * sizeof(RgbaColor) > BatchColorBytes)
                flush(v + VerticesPerGlyph);
        }
        flush(vertices);
    }

    void TextRenderer::DrawStyledText(const glm::mat4& viewProj, TextFace face, IntRect rect, const RgbaColor& color,
                                      const Xli::String& text, int flags, float size, glm::vec2 margin)
    {
        GLFont* font = face == TextFace::Bold ? bold_.Get() : face == TextFace::Icon ? icon_.Get() : regular_.Get();
        DrawText(viewProj, font, text, color, rect, size, margin, flags);
    }

    // Same face and size as TextStyleRegular20; MeasureBoldText likewise matches TextStyleBold20.
    float TextRenderer::MeasureSmallText(const Xli::String& text) { return regular_.Get()->MeasureText(text, 20); }

    float TextRenderer::MeasureBoldText(const Xli::String& text) { return bold_.Get()->MeasureText(text, 20); }

    // For an unknown style the result is null and `size` stays as the caller set it. CharIndexAtX
    // and PrefixWidth then return 0.
    GLFont* TextRenderer::StyleFont(int style, float& size) const
    {
        switch (style)
        {
        case TextStyleRegular28: size = 28; return regular_.Get();
        case TextStyleRegular20: size = 20; return regular_.Get();
        case TextStyleBold20: size = 20; return bold_.Get();
        default: return nullptr;
        }
    }

    int TextRenderer::CharIndexAtX(const Xli::String& text, float x, int style)
    {
        float size = 0;
        GLFont* font = StyleFont(style, size);
        return font ? font->CharIndexAtX(text, size, x) : 0;
    }

    float TextRenderer::PrefixWidth(const Xli::String& text, int count, int style)
    {
        float size = 0;
        GLFont* font = StyleFont(style, size);
        return font && count > 0 ? font->PrefixWidth(text, count, size) : 0;
    }
}
