/*
 * Manages the GPU storage, sampler and contents of a texture. Image files and memory bytes are
 * decoded to a bitmap and go through Upload, while array layers and GPU buffers have their own
 * paths; all of them reach Create, which keeps the storage when the shape is unchanged. Each
 * change of contents clears the optimised flag, and GetMetalTexture acts on that flag when the
 * texture is next fetched for binding.
 */
#include "render/GLTexture.h"

#include "kit/File.h"
#include "render/GpuBuffer.h"
#include "render/GpuDevice.h"
#include "render/RenderContext.h"

#include <exception>

namespace Vantel
{
    namespace
    {
        bool HasImageEnding(const Xli::String& name)
        {
            const Xli::String ending = Xli::Path::GetExtension(name);
            return ending == ".png" || ending == ".jpg" || ending == ".jpeg";
        }
    }

    std::vector<uint8_t> ExpandRgbToRgba(const uint8_t* rgb, size_t pixelCount)
    {
        // The input must hold 3 bytes per pixel: 10, 20, 30 becomes 10, 20, 30, 255.
        std::vector<uint8_t> out(pixelCount * 4);
        for (size_t i = 0; i < pixelCount; ++i)
        {
            out[i * 4 + 0] = rgb[i * 3 + 0];
            out[i * 4 + 1] = rgb[i * 3 + 1];
            out[i * 4 + 2] = rgb[i * 3 + 2];
            out[i * 4 + 3] = 0xFF;
        }
        return out;
    }

    GLTexture::GLTexture(int usage) : usage_(usage) {}

    GLTexture::GLTexture(const Xli::String& path)
    {
        // Other endings return before the file is opened.
        if (!HasImageEnding(path))
            return;
        // No decoding error reaches the caller. A failed load shows only as a null GetTexture and
        // a size of 0.
        try
        {
            Upload(Xli::LoadImage(path));
        }
        catch (const std::exception&)
        {
            // A missing, unreadable or undecodable image leaves the texture empty.
        }
    }

    GLTexture::GLTexture(std::span<const uint8_t> data, const Xli::String& name) { Decode(data, name); }

    void GLTexture::Decode(std::span<const uint8_t> bytes, const Xli::String& name)
    {
        if (bytes.empty() || !HasImageEnding(name))
            return;
        try
        {
            Upload(Xli::DecodeImage(bytes, name));
        }
        catch (const std::exception&)
        {
            // An image that cannot be decoded leaves the texture empty.
        }
    }

    void GLTexture::Upload(const Xli::Bitmap& bitmap)
    {
        Upload(bitmap.GetWidth(), bitmap.GetHeight(), bitmap.GetFormat(), bitmap.GetData());
    }

    void GLTexture::Upload(int width, int height, Xli::BitmapFormat format, const uint8_t* pixels)
    {
        // An unchanged size keeps the GPU texture, and the pixels are then written over the old
        // ones.
        Create2D(width, height, int(gpu::PixelFormat::RGBA8Unorm));
        if (texture_ && pixels && width > 0 && height > 0)
        {
            // Declared outside the branch because `rgba` may point into it until replaceRegion has
            // read the pixels.
            std::vector<uint8_t> expanded;
            const uint8_t* rgba = pixels;
            // Any format other than RGB8 is taken as four bytes per pixel already in RGBA order.
            if (format == Xli::BitmapFormat::RGB8)
            {
                expanded = ExpandRgbToRgba(pixels, size_t(width) * size_t(height));
                rgba = expanded.data();
            }
            texture_->replaceRegion({{0, 0, 0}, {width, height, 1}}, 0, 0, rgba, size_t(width) * 4, 0);
        }
        // Needed even though Create makes a sampler: with an unchanged size Create returns early,
        // and this call is then what clears the optimised flag for the new pixels.
        CreateSampler();
    }

    void GLTexture::Create2D(int width, int height, int pixelFormat)
    {
        Create(Kind2D, width, height, 1, pixelFormat, usage_);
    }

    // An array keeps the descriptor's default usage (shader read, managed).
    void GLTexture::Create2DArray(int width, int height, int layers, int pixelFormat)
    {
        Create(Kind2DArray, width, height, layers, pixelFormat, gpu::TextureDescriptor{}.usage);
    }

    void GLTexture::Create(int kind, int width, int height, int layers, int pixelFormat, int usage)
    {
        // Neither format nor usage is compared. A fresh object already counts as 2D, 0 x 0 with
        // one layer, so asking for that makes nothing.
        if (width == width_ && height == height_ && layers == arrayLength_ && kind_ == kind)
            return;
        width_ = width;
        height_ = height;
        arrayLength_ = layers;
        kind_ = kind;
        pixelFormat_ = pixelFormat;
        gpu::TextureDescriptor d;
        d.textureType = kind == Kind2DArray ? gpu::TextureType::Type2DArray : gpu::TextureType::Type2D;
        d.pixelFormat = gpu::PixelFormat(pixelFormat);
        d.width = width;
        d.height = height;
        d.arrayLength = layers;
        d.usage = usage;
        // Usage 4 or 5 has the render target bit and gets private memory, which the CPU cannot
        // write, so such a texture is filled by a render pass or a blit. Usage 1 gets managed
        // memory, which replaceRegion can fill.
        d.storageMode = (usage & gpu::TextureUsageRenderTarget) ? gpu::StorageMode::Private : gpu::StorageMode::Managed;
        texture_ = GetGpuDevice().newTexture(d); // null for a size of 0
        CreateSampler();
    }

    void GLTexture::UploadLayer(int width, int height, int layer, const uint8_t* rgba)
    {
        // Layer count and format come from an earlier Create2DArray, which must have run first.
        // With the same width and height this does nothing; another size replaces the whole array,
        // and the other layers lose their images.
        Create2DArray(width, height, arrayLength_, pixelFormat_);
        // With 160 layers, 0 to 159 are accepted and any other index is skipped silently. A 160 x
        // 160 layer has rows of 640 bytes and 102400 bytes in all.
        if (texture_ && rgba && layer >= 0 && layer < arrayLength_)
            texture_->replaceRegion({{0, 0, 0}, {width, height, 1}}, 0, layer, rgba, size_t(width) * 4,
                                    size_t(width) * size_t(height) * 4);
        optimised_ = false;
    }

    void GLTexture::CreateSampler()
    {
        gpu::SamplerDescriptor d;
        d.minFilter = gpu::SamplerFilter::Linear;
        d.magFilter = gpu::SamplerFilter::Linear;
        sampler_ = GetGpuDevice().newSamplerState(d);
        optimised_ = false;
    }

    std::shared_ptr<gpu::Texture> GLTexture::GetMetalTexture(RenderContext& context)
    {
        // Runs on the first fetch after a change of contents; later fetches return the handle
        // directly. An empty texture leaves the flag alone and returns null.
        if (!optimised_ && texture_)
        {
            if (auto blit = context.GetBlitEncoder())
                blit->optimizeContentsForGPUAccess(texture_);
            optimised_ = true;
        }
        return texture_;
    }

    void GLTexture::CopyFromBuffer(RenderContext& context, int pixelFormat, int width, int height, GpuBuffer& buffer)
    {
        Create2D(width, height, pixelFormat);
        // The buffer must be tightly packed with four bytes per pixel, whatever the format: 64 x
        // 32 takes rows of 256 bytes and 8192 in all. The encoder only records the copy, so the
        // buffer's contents must stay unchanged until the GPU has run it.
        if (auto blit = context.GetBlitEncoder(); blit && texture_)
            blit->copyFromBuffer(buffer.GetBuffer(), 0, size_t(width_) * 4, size_t(width_) * 4 * size_t(height),
                                 {width, height, 1}, texture_, 0, 0, {0, 0, 0});
        optimised_ = false;
    }

    GLTexture* CreateGLTexture(const Xli::String& path) { return new GLTexture(path); }

    template <>
    Resource<GLTexture>::Resource(const Xli::String& name, int flag)
    {
        // The flag is part of the key, so one image requested with two flags has two registry
        // entries.
        id_ = Resources::FindOrRegister("1:" + name + ":" + std::to_string(flag), ResourceTypeTexture, [&] {
            return Shared<ResourceDescriptor>(
                new RTexture2D::Texture2DDescriptor(Resources::GetRootPath() + name, uint8_t(flag)), Adopt);
        });
    }
}
