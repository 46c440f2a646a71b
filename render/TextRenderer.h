#pragma once

// The one text drawer and measurer of the user interface: its fonts, one
// program instance ("GLFont" on "msdf", blend One, OneMinusSourceAlpha),
// layout along a baseline in a rectangle with alignment flags, kerning and
// an optional fit-to-width size, scissored to the rectangle, drawn as
// textured quads in batches of at most 42 glyphs (inline vertex data).
// A long text is laid out once per change of its text, font, rectangle,
// size, margin or alignment (its layout is cached), and only the glyphs the
// rectangle shows are kept, so a long hidden text costs no time per frame.

#include "core/Resource.h"
#include "kit/String.h"
#include "render/GLFont.h"
#include "render/ProgramInstance.h"
#include "render/RenderTypes.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Vantel
{
    class RenderContext;

    // Alignment, combined by OR. Without Top or Middle the baseline is the
    // rectangle's bottom; without Centre or Right the text starts at its left.
    enum TextAlignFlags : int
    {
        TextAlignLeft = 1,
        TextAlignCentre = 2,
        TextAlignRight = 4,
        TextAlignTop = 8,     // the baseline one cap height below the top
        TextAlignMiddle = 16, // the cap height centred vertically
    };

    // The fonts of the styled drawing calls.
    enum class TextFace
    {
        Regular,
        Bold,
        Icon,
    };

    // The fonts and sizes of the caret operations.
    enum TextStyle : int
    {
        TextStyleRegular28 = 0,
        TextStyleRegular20 = 1,
        TextStyleBold20 = 2,
    };

    // Where a text goes: the size it is drawn at and its vertex streams.
    struct TextLayout
    {
        bool visible = false;
        float size = 0;
        float penX = 0; // where the first glyph's origin is
        float baseline = 0;
        float cell = 0;               // the side of a 160-texel atlas cell on screen
        std::vector<float> positions; // x, y, 0 per vertex; 6 vertices per glyph
        std::vector<float> uvs;       // u, v, layer per vertex
        std::vector<int> codePoints;  // one per glyph kept
    };

    class TextRenderer
    {
    public:
        static constexpr int VerticesPerGlyph = 6;
        static constexpr size_t BatchColorBytes = 3999; // a batch is drawn once its colours exceed this

        // The application's renderer, created on first use (the resource
        // registry must be initialised).
        static TextRenderer& Instance();

        TextRenderer();

        // Loads the regular, second regular, icon and bold fonts: their faces
        // and glyph cache folders, so a cache folder that cannot be made is
        // reported now. Their glyph sets come with BuildGlyphAtlases.
        void LoadFonts();
        // The glyph sets of the regular, second regular, icon and bold fonts.
        void BuildGlyphAtlases();
        // BuildGlyphAtlases a step at a time (FontAtlas::BuildGlyphSetStep);
        // true once every set exists.
        bool BuildGlyphAtlasesStep();

        // Size -1 fits the text to the rectangle's width less twice |margin.x|.
        void DrawText(const glm::mat4& viewProj, GLFont* font, const Xli::String& text, const RgbaColor& color,
                      IntRect rect, float size, glm::vec2 margin, int flags);
        // DrawText in one of the renderer's fonts.
        void DrawStyledText(const glm::mat4& viewProj, TextFace face, IntRect rect, const RgbaColor& color,
                            const Xli::String& text, int flags, float size, glm::vec2 margin);
        // The named calls of the user interface: the regular font at 28, the
        // bold font at 20, or either font or the icon font at a given size.
        void DrawDefaultText(const glm::mat4& viewProj, IntRect rect, const RgbaColor& color, const Xli::String& text,
                             int flags, glm::vec2 margin)
        {
            DrawStyledText(viewProj, TextFace::Regular, rect, color, text, flags, 28, margin);
        }
        void DrawTextSized(const glm::mat4& viewProj, IntRect rect, const RgbaColor& color, const Xli::String& text,
                           int flags, float size, glm::vec2 margin)
        {
            DrawStyledText(viewProj, TextFace::Regular, rect, color, text, flags, size, margin);
        }
        void DrawBoldTextSized(const glm::mat4& viewProj, IntRect rect, const RgbaColor& color, const Xli::String& text,
                               int flags, float size, glm::vec2 margin)
        {
            DrawStyledText(viewProj, TextFace::Bold, rect, color, text, flags, size, margin);
        }
        void DrawBoldText(const glm::mat4& viewProj, IntRect rect, const RgbaColor& color, const Xli::String& text,
                          int flags, glm::vec2 margin)
        {
            DrawStyledText(viewProj, TextFace::Bold, rect, color, text, flags, 20, margin);
        }
        void DrawIcon(const glm::mat4& viewProj, IntRect rect, const RgbaColor& color, const Xli::String& text,
                      int flags, float size, glm::vec2 margin)
        {
            DrawStyledText(viewProj, TextFace::Icon, rect, color, text, flags, size, margin);
        }

        float MeasureSmallText(const Xli::String& text);
        float MeasureBoldText(const Xli::String& text);
        // Byte-wise caret placement (see GLFont); a style other than 0, 1 or 2 gives 0.
        int CharIndexAtX(const Xli::String& text, float x, int style);
        float PrefixWidth(const Xli::String& text, int count, int style);

        // The layout DrawText draws (glyphs are generated on the way): only
        // glyphs that reach into the rectangle's width.
        static TextLayout LayoutText(GLFont& font, const std::vector<int>& codePoints, IntRect rect, float size,
                                     glm::vec2 margin, int flags);

        GLFont* GetRegularFont() const;
        GLFont* GetBoldFont() const;
        GLFont* GetIconFont() const;
        ProgramInstance& GetProgram() { return program_; }

    private:
        static constexpr size_t MaxCachedLayouts = 256;
        static constexpr size_t LongTextBytes = 1024; // texts from this length on are cached

        // What a layout depends on; the view form looks a text up without copying it.
        template <class Text>
        struct LayoutKeyOf
        {
            const GLFont* font;
            Text text;
            IntRect rect;
            float size;
            glm::vec2 margin;
            int flags;
            template <class Other>
            bool operator==(const LayoutKeyOf<Other>& o) const
            {
                return font == o.font && rect == o.rect && (size == o.size || (size != size && o.size != o.size)) &&
                       margin == o.margin && flags == o.flags && std::string_view(text) == std::string_view(o.text);
            }
        };
        using LayoutKey = LayoutKeyOf<Xli::String>;
        using LayoutKeyView = LayoutKeyOf<std::string_view>;
        struct LayoutKeyHash
        {
            using is_transparent = void;
            size_t operator()(const LayoutKeyView& k) const noexcept;
            size_t operator()(const LayoutKey& k) const noexcept
            {
                return (*this)(LayoutKeyView{k.font, k.text, k.rect, k.size, k.margin, k.flags});
            }
        };
        struct LayoutKeyEqual
        {
            using is_transparent = void;
            template <class A, class B>
            bool operator()(const A& a, const B& b) const
            {
                return a == b;
            }
        };
        struct CacheEntry
        {
            TextLayout layout;
            uint64_t used;
        };

        TextLayout& CachedLayout(GLFont& font, const Xli::String& text, IntRect rect, float size, glm::vec2 margin,
                                 int flags);
        void DropOldLayouts();
        static void RefreshLayers(FontAtlas& atlas, TextLayout& layout);
        void Draw(RenderContext& context, const TextLayout& layout, const RgbaColor& color);
        GLFont* StyleFont(int style, float& size) const;

        ProgramInstance program_;
        Resource<GLFont> regular_;
        Resource<GLFont> icon_;
        Resource<GLFont> bold_;
        Resource<GLFont> regularSecond_;
        std::unordered_map<LayoutKey, CacheEntry, LayoutKeyHash, LayoutKeyEqual> layouts_;
        uint64_t useCounter_ = 0;
    };
}
