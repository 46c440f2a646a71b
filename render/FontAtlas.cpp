#include "render/FontAtlas.h"

#include "kit/Bitmap.h"
#include "kit/File.h"
#include "platform/fonts/SystemFonts.h"
#include "render/TextDecode.h"
#include "render/msdf/GlyphField.h"
#include "render/msdf/PngSave.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace Vantel
{
    namespace
    {
        const char* const IconFontName = "MaterialDesignIconsDesktop.ttf";
        const char* const StampFile = ".source";

        void ExitOnCacheFailure(const Xli::String& title, const Xli::String& text)
        {
            std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
            std::exit(-1);
        }

        // What the cached images were made from: the font file, its size and time.
        Xli::String DescribeSource(const Xli::String& path)
        {
            std::error_code error;
            auto size = fs::file_size(path, error);
            if (error)
                size = 0;
            auto time = fs::last_write_time(path, error);
            long long ticks = error ? 0 : (long long)time.time_since_epoch().count();
            return path + "\n" + std::to_string(size) + "\n" + std::to_string(ticks) + "\n";
        }

        bool IsCachedGlyphName(const Xli::String& name)
        {
            if (name.size() < 5 || name.compare(name.size() - 4, 4, ".png") != 0)
                return false;
            for (size_t i = 0; i + 4 < name.size(); ++i)
                if (name[i] < '0' || name[i] > '9')
                    return false;
            return true;
        }
    }

    const std::vector<int>& FontAtlas::IconGlyphSet()
    {
        static const std::vector<int> icons = {0xF039B, 0xF03CC, 0xF0818, 0xF0CFC, 0xF0279, 0xF0425, 0xF0616};
        return icons;
    }

    FontAtlas::FontAtlas(const Xli::String& nameOrPath, const FontAtlasOptions& options)
        : fontName_(nameOrPath), freetype_(msdf::InitializeFreetype()), texture_(new GLTexture(1), Adopt)
    {
        texture_->Create2DArray(CellSize, CellSize, LayerCount, 70);
        iconFont_ = nameOrPath.find(IconFontName) != Xli::String::npos;
        OpenFace(nameOrPath);
        if (!face_)
            return;
        PrepareCacheFolder(options);
        float ascender = 0, descender = 0;
        msdf::GetFontAscenderDescender(*face_, ascender, descender);
        ascender_ = ascender * PixelsPerUnit;
        descender_ = descender * PixelsPerUnit;
        capHeight_ = ascender_;
    }

    FontAtlas::~FontAtlas() = default;

    void FontAtlas::OpenFace(const Xli::String& nameOrPath)
    {
        if (!freetype_)
            return;
        bool isPath = nameOrPath.find_first_of("/\\") != Xli::String::npos;
        fontPath_ = isPath ? nameOrPath : fonts::FindSystemFontFile(nameOrPath);
        if (fontPath_.empty())
            return;
        face_ = msdf::LoadFontFace(*freetype_, fontPath_);
        if (face_)
            fontScale_ = msdf::GetFontScale(*face_);
    }

    void FontAtlas::PrepareCacheFolder(const FontAtlasOptions& options)
    {
        if (options.userDataFolder.empty())
            return; // nowhere to keep a cache: glyphs go straight to the texture
        Xli::String root = options.userDataFolder;
        if (!root.empty() && root.back() != '/')
            root += "/";
        cacheFolder_ = root + "fontCache/" + Xli::Path::GetFilename(fontName_);
        std::error_code error;
        fs::create_directories(cacheFolder_, error);
        bool created = !error && fs::is_directory(cacheFolder_, error);
        if (!created)
        {
            const auto& fail = options.onCacheFolderFailure ? options.onCacheFolderFailure : ExitOnCacheFailure;
            fail("Vantel Font Failure",
                 "Unable to generate fonts. Please make sure the following directory can be created and has write "
                 "access:\n" +
                     options.userDataFolder + "\nQuitting.");
        }
        cacheFolder_ += "/";
        cacheUsable_ = created;
        if (cacheUsable_)
            DiscardStaleCache();
    }

    // The cache is named after the font, but a name may resolve to another
    // file over time (a font installed or removed): images made from another
    // file must not be mixed with this file's metrics.
    void FontAtlas::DiscardStaleCache()
    {
        const Xli::String stampPath = cacheFolder_ + StampFile;
        const Xli::String source = DescribeSource(fontPath_);
        try
        {
            if (Xli::File::Exists(stampPath) && Xli::File::ReadAllText(stampPath) == source)
                return;
        }
        catch (const std::exception&)
        {
        }
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(cacheFolder_, error))
        {
            if (entry.is_regular_file(error) && IsCachedGlyphName(entry.path().filename().string()))
                fs::remove(entry.path(), error);
        }
        try
        {
            Xli::File::WriteAllText(stampPath, source);
        }
        catch (const std::exception&)
        {
            // Without a stamp the next run discards the images again: slower, never wrong.
        }
    }

    void FontAtlas::BuildGlyphSet()
    {
        if (iconFont_)
        {
            GenerateGlyphs(IconGlyphSet());
            return;
        }
        std::vector<int> ascii;
        for (int c = 1; c <= 127; ++c)
            ascii.push_back(c);
        GenerateGlyphs(ascii);
    }

    void FontAtlas::GenerateGlyphs(const Xli::String& text) { GenerateGlyphs(DecodeUtf8(text)); }

    void FontAtlas::GenerateGlyphs(const std::vector<int>& codePoints)
    {
        if (!HasFace())
            return;
        for (int c : codePoints)
        {
            if (c > 0 && !glyphs_.contains(c))
                AddGlyph(c);
        }
        // Whatever is still pending is made now, so no glyph of this text is
        // drawn before its image exists.
        if (!pending_.empty())
            GeneratePending();
    }

    void FontAtlas::AddGlyph(int codePoint)
    {
        // The layers are the limit: beyond them a code point gets no entry.
        if (nextLayer_ >= LayerCount)
            return;
        msdf::GlyphShape glyph;
        msdf::LoadGlyphShape(*face_, unsigned(codePoint), glyph);
        if (codePoint == 'A' && !iconFont_)
            capHeight_ = float(glyph.height * PixelsPerUnit);
        const int layer = nextLayer_++;
        glyphs_[codePoint] = GlyphInfo{float(glyph.advance * PixelsPerUnit), 28, 32, layer};
        const Xli::String path = cacheFolder_ + std::to_string(codePoint) + ".png";
        if (!cacheUsable_ || !LoadCachedLayer(path, layer))
            pending_.push_back({codePoint, layer, std::move(glyph.shape), path});
        if (int(pending_.size()) >= BatchSize)
            GeneratePending();
    }

    bool FontAtlas::LoadCachedLayer(const Xli::String& path, int layer)
    {
        Xli::Bitmap image;
        try
        {
            if (!Xli::File::Exists(path))
                return false;
            image = Xli::Png::Load(path);
        }
        catch (const std::exception&)
        {
            return false; // torn or foreign file: made again and overwritten
        }
        if (image.GetWidth() != CellSize || image.GetHeight() != CellSize ||
            image.GetFormat() != Xli::BitmapFormat::RGB8)
            return false;
        UploadRgbLayer(image.GetData(), layer);
        return true;
    }

    void FontAtlas::UploadRgbLayer(const uint8_t* rgb, int layer)
    {
        std::vector<uint8_t> rgba = ExpandRgbToRgba(rgb, size_t(CellSize) * CellSize);
        texture_->UploadLayer(CellSize, CellSize, layer, rgba.data());
    }

    void FontAtlas::GeneratePending()
    {
        std::vector<PendingGlyph> batch = std::move(pending_);
        pending_.clear();
        std::vector<msdf::GlyphJob> jobs(batch.size());
        for (size_t i = 0; i < batch.size(); ++i)
        {
            jobs[i].shape = std::move(batch[i].shape);
            jobs[i].field = msdf::Bitmap3f(CellSize, CellSize);
        }
        msdf::generateGlyphFields(jobs);
        for (size_t i = 0; i < batch.size(); ++i)
        {
            const PendingGlyph& glyph = batch[i];
            const msdf::Bitmap3f& field = jobs[i].field;
            if (!jobs[i].ok)
                continue; // an invalid outline keeps its layer empty
            ++generated_;
            // With a cache the saved file is the only way into the texture,
            // so what is drawn now is exactly what later runs load. Without
            // one, the same bytes go up directly.
            if (!cacheUsable_)
                UploadRgbLayer(msdf::msdfToRgbBytes(field).data(), glyph.layer);
            else if (msdf::saveMsdfPng(field, glyph.cachePath))
                LoadCachedLayer(glyph.cachePath, glyph.layer);
        }
    }

    const GlyphInfo* FontAtlas::FindGlyph(int codePoint) const
    {
        auto it = glyphs_.find(codePoint);
        return it == glyphs_.end() ? nullptr : &it->second;
    }

    float FontAtlas::GetAdvance(int codePoint, int next) const
    {
        const GlyphInfo* glyph = FindGlyph(codePoint);
        if (!glyph)
            return 0;
        float advance = glyph->advance;
        if (next != 0 && face_)
        {
            msdf::Kerning k = msdf::GetFontKerning(*face_, unsigned(codePoint), unsigned(next));
            if (k.found)
                advance += float(k.x * PixelsPerUnit);
        }
        return advance;
    }

    float FontAtlas::MeasureText(const Xli::String& text) { return MeasureText(DecodeUtf8(text)); }

    float FontAtlas::MeasureText(const std::vector<int>& codePoints)
    {
        GenerateGlyphs(codePoints);
        float width = 0;
        for (size_t i = 0; i < codePoints.size(); ++i)
            width += GetAdvance(codePoints[i], i + 1 < codePoints.size() ? codePoints[i + 1] : 0);
        return width;
    }
}
