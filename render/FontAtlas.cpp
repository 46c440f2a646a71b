#include "render/FontAtlas.h"

#include "core/FrameClock.h"
#include "kit/Bitmap.h"
#include "kit/File.h"
#include "platform/fonts/SystemFonts.h"
#include "render/TextDecode.h"
#include "render/msdf/GlyphField.h"
#include "render/msdf/PngSave.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <thread>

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
        {}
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

    namespace
    {
        const std::vector<int>& AsciiSet()
        {
            static const std::vector<int> ascii = [] {
                std::vector<int> set;
                for (int c = 1; c <= 127; ++c)
                    set.push_back(c);
                return set;
            }();
            return ascii;
        }
    }

    void FontAtlas::BuildGlyphSet() { GenerateGlyphs(iconFont_ ? IconGlyphSet() : AsciiSet()); }

    bool FontAtlas::BuildGlyphSetStep()
    {
        const std::vector<int>& set = iconFont_ ? IconGlyphSet() : AsciiSet();
        if (!HasFace())
            return true;
        const size_t perStep = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, BatchSize);
        const double now = FrameClock::Now();
        while (setStepNext_ < set.size() && pending_.size() < perStep)
        {
            const int c = set[setStepNext_++];
            if (auto it = glyphs_.find(c); it != glyphs_.end())
                it->second.lastDrawn = now;
            else
                AddGlyph(c);
        }
        if (!pending_.empty())
            GeneratePending();
        return setStepNext_ >= set.size();
    }

    void FontAtlas::GenerateGlyphs(const Xli::String& text) { GenerateGlyphs(DecodeUtf8(text)); }

    void FontAtlas::GenerateGlyphs(const std::vector<int>& codePoints)
    {
        if (!HasFace())
            return;
        // Glyphs asked for in this frame count as drawn in it: no layer a
        // text of this frame needs is given to another code point.
        const double now = FrameClock::Now();
        for (int c : codePoints)
        {
            if (c <= 0)
                continue;
            auto it = glyphs_.find(c);
            if (it != glyphs_.end())
                it->second.lastDrawn = now;
            else
                AddGlyph(c);
        }
        // Whatever is still pending is made now, so no glyph of this text is
        // drawn before its image exists.
        if (!pending_.empty())
            GeneratePending();
    }

    int FontAtlas::TakeLayer()
    {
        if (nextLayer_ < LayerCount)
            return nextLayer_++;
        // Full: the layer of the glyph drawn least recently, never one drawn
        // in the current frame, so that no text from outside can use up the
        // atlas for good. Its glyph is made again when it is next needed.
        const double now = FrameClock::Now();
        int victim = -1;
        double oldest = now;
        for (int layer = 0; layer < LayerCount; ++layer)
        {
            auto it = glyphs_.find(layerOwners_[layer]);
            if (it == glyphs_.end() || it->second.layer != layer)
                return layer; // a layer whose glyph has gone
            if (it->second.lastDrawn < oldest)
            {
                oldest = it->second.lastDrawn;
                victim = layer;
            }
        }
        if (victim >= 0)
        {
            glyphs_.erase(layerOwners_[victim]);
            std::erase_if(pending_, [victim](const PendingGlyph& g) { return g.layer == victim; });
        }
        return victim;
    }

    void FontAtlas::AddGlyph(int codePoint)
    {
        // Every layer holds a glyph of this frame: this code point gets no entry.
        const int layer = TakeLayer();
        if (layer < 0)
            return;
        msdf::GlyphShape glyph;
        msdf::LoadGlyphShape(*face_, unsigned(codePoint), glyph);
        if (codePoint == 'A' && !iconFont_)
            capHeight_ = float(glyph.height * PixelsPerUnit);
        layerOwners_[layer] = codePoint;
        glyphs_[codePoint] = GlyphInfo{float(glyph.advance * PixelsPerUnit), 28, 32, layer, FrameClock::Now()};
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
        if (image.GetWidth() != CellSize || image.GetHeight() != CellSize || image.GetFormat() != Xli::BitmapFormat::RGB8)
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
            // The field goes up as the bytes the cache file holds, so what is
            // drawn now is what later runs load. The file is best effort: a
            // full disk or an unwritable file costs time at the next start,
            // never the glyph.
            UploadRgbLayer(msdf::msdfToRgbBytes(field).data(), glyph.layer);
            if (cacheUsable_ && !msdf::saveMsdfPng(field, glyph.cachePath) && !cacheWriteFailed_)
            {
                cacheWriteFailed_ = true;
                std::fprintf(stderr,
                             "Vantel: unable to write the glyph cache file %s; glyphs are made again at "
                             "the next start\n",
                             glyph.cachePath.c_str());
            }
        }
    }

    const GlyphInfo* FontAtlas::UseGlyph(int codePoint)
    {
        if (codePoint <= 0 || !HasFace())
            return nullptr;
        auto it = glyphs_.find(codePoint);
        if (it == glyphs_.end())
        {
            GenerateGlyphs(std::vector<int>{codePoint});
            it = glyphs_.find(codePoint);
            if (it == glyphs_.end())
                return nullptr;
        }
        it->second.lastDrawn = FrameClock::Now();
        return &it->second;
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
