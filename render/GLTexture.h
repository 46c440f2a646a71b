#pragma once

// A 2D or 2D-array texture with its sampler: filled from an image file,
// from image bytes in memory, layer by layer, or used as a render target.
// The GPU texture is made lazily by the first Create2D / Create2DArray.

#include "core/Resource.h"
#include "kit/Bitmap.h"
#include "kit/String.h"
#include "platform/gpu/Device.h"

#include <cstdint>
#include <memory>
#include <span>

namespace Vantel
{
    class RenderContext;
    class GpuBuffer;

    class GLTexture : public Object
    {
    public:
        enum Kind : int
        {
            Kind2D = 0,
            Kind2DArray = 1,
        };

        // An empty texture with these usage bits (1 shader read, 4 render target, 5 both).
        explicit GLTexture(int usage);
        // Usage 1, decoded by the lower-cased ending (".png", ".jpg", ".jpeg");
        // any other ending, a missing file or a failed decode leave it empty.
        explicit GLTexture(const Xli::String& path);
        // The same for image bytes in memory, the decoder chosen by the name's ending.
        GLTexture(std::span<const uint8_t> data, const Xli::String& name);

        // Create2D with RGBA8Unorm, replaces the whole texture (RGB8 pixels
        // expanded with alpha 255), then a new sampler.
        void Upload(int width, int height, Xli::BitmapFormat format, const uint8_t* pixels);
        void Upload(const Xli::Bitmap& bitmap);
        // Nothing when the size is unchanged and the texture is already 2D
        // (the format is not compared); otherwise a new GPU texture.
        void Create2D(int width, int height, int pixelFormat);
        // Nothing when size and layer count are unchanged and it is already an array.
        void Create2DArray(int width, int height, int layers, int pixelFormat);
        // Replaces one whole slice from RGBA bytes.
        void UploadLayer(int width, int height, int layer, const uint8_t* rgba);
        // Linear filtering, no mipmaps, clamp to edge; clears the optimised flag.
        void CreateSampler();
        // Fills slice 0 from a GPU buffer on the frame's blit encoder.
        void CopyFromBuffer(RenderContext& context, int pixelFormat, int width, int height, GpuBuffer& buffer);

        // The handle for binding; the first use after an upload asks the
        // frame's blit encoder to optimise the contents.
        std::shared_ptr<gpu::Texture> GetMetalTexture(RenderContext& context);

        int GetWidth() const { return width_; }
        int GetHeight() const { return height_; }
        int GetArrayLength() const { return arrayLength_; }
        int GetKind() const { return kind_; }
        int GetUsage() const { return usage_; }
        int GetPixelFormat() const { return pixelFormat_; }
        bool IsOptimised() const { return optimised_; }
        const std::shared_ptr<gpu::Texture>& GetTexture() const { return texture_; }
        const std::shared_ptr<gpu::SamplerState>& GetSampler() const { return sampler_; }

    private:
        void Decode(std::span<const uint8_t> bytes, const Xli::String& name);
        // The set-up of both kinds: nothing when kind, size and layer count
        // are unchanged, else a new GPU texture and sampler.
        void Create(int kind, int width, int height, int layers, int pixelFormat, int usage);

        int usage_ = 1;
        int pixelFormat_ = -1;
        std::shared_ptr<gpu::Texture> texture_;
        int width_ = 0, height_ = 0;
        int arrayLength_ = 1;
        int kind_ = Kind2D;
        std::shared_ptr<gpu::SamplerState> sampler_;
        bool optimised_ = false;
    };

    GLTexture* CreateGLTexture(const Xli::String& path);

    // RGB8 pixels as RGBA words red | green << 8 | blue << 16 | 0xFF << 24.
    std::vector<uint8_t> ExpandRgbToRgba(const uint8_t* rgb, size_t pixelCount);

    namespace RTexture2D
    {
        class Texture2DDescriptor : public ResourceDescriptor
        {
        public:
            Texture2DDescriptor(Xli::String path, uint8_t flag) : path_(std::move(path)), flag_(flag) {}
            void GetFiles(std::vector<Xli::String>& files) const override { files.push_back(path_); }
            Object* Create() const override { return CreateGLTexture(path_); }
            uint8_t GetFlag() const { return flag_; }

        private:
            Xli::String path_;
            uint8_t flag_;
        };
    }

    // Key "1:" + name + ":" + flag; the file is the data folder + name.
    template <>
    Resource<GLTexture>::Resource(const Xli::String& name, int flag);
}
