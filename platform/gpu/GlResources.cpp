/*
 * Backs textures, buffers, samplers and pipelines with GL objects that are made on first use, so
 * the wrappers can be constructed without a current context. Later calls return the stored name;
 * texture writes that arrive before a context is available are copied and replayed when the
 * texture is made. The destructors delete at once on the owner thread with the context current,
 * and otherwise queue the deletion on the core. All of them share that core, which also holds back
 * draws and must be told when a name in use goes away.
 */
#include "platform/gpu/GlCore.h"

#include <cstring>

namespace gpu::gl
{
    GlTexture::GlTexture(std::shared_ptr<Core> core, const TextureDescriptor& d)
        : RecordingTexture(d, core->trace), core_(std::move(core))
    {}

    // A texture that was never used has no GL name and needs no context to go away.
    GlTexture::~GlTexture()
    {
        if (!name_)
            return;
        // The core runs queued deletions itself, so a plain pointer is enough;
        // a shared one would keep the core alive through its own queue.
        Core* core = core_.get();
        GLuint n = name_;
        // Captures the number and not the object, which is gone by the time a queued deletion
        // runs. The core is told first, because GL may give a deleted name to the next texture.
        auto deletion = [core, n] {
            core->forgetTexture(n);
            glDeleteTextures(1, &n);
        };
        if (core_->onOwnerThread() && core_->makeCurrent())
            deletion();
        else
            core_->deleteLater(deletion);
    }

    // Returns 0 while no context can be made current, and a later call tries again. Otherwise the
    // first call allocates the storage, clears it and replays the pending uploads.
    GLuint GlTexture::name()
    {
        if (name_ || !core_->makeCurrent())
            return name_;
        glGenTextures(1, &name_);
        glActiveTexture(GLenum(GL_TEXTURE0 + core_->uploadUnit));
        glBindTexture(target(), name_);
        // New textures read as transparent black until written.
        size_t bytes = size_t(desc_.width) * size_t(desc_.height) * size_t(desc_.arrayLength) * 4;
        // Four bytes per texel over all slices: 256 x 256 with 2 slices takes 524288 bytes. The
        // zeros go in as GL_RGBA whatever the pixel format, since channel order makes no
        // difference to them.
        std::vector<uint8_t> zeros(bytes, 0);
        if (target() == GL_TEXTURE_2D_ARRAY)
            glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, desc_.width, desc_.height, desc_.arrayLength, 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, zeros.data());
        else
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, desc_.width, desc_.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         zeros.data());
        // There is only level 0. GL's defaults expect a mipmap chain, without which the texture
        // would be incomplete and could not be sampled properly.
        glTexParameteri(target(), GL_TEXTURE_BASE_LEVEL, 0);
        glTexParameteri(target(), GL_TEXTURE_MAX_LEVEL, 0);
        glTexParameteri(target(), GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(target(), GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(target(), GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(target(), GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Replayed in the order of the upload() calls, so that where regions overlap the last
        // write wins. name_ is already set at this point, which uploadNow() relies on for its
        // binding.
        auto pending = std::move(pending_);
        for (auto& p : pending)
            uploadNow(p.region, p.slice, p.bytes.data(), size_t(p.region.size.width) * 4);
        return name_;
    }

    // The caller's bytes are either passed to GL or copied before this returns, so they need not
    // outlive the call.
    void GlTexture::upload(const Region& region, int slice, const void* bytes, size_t bytesPerRow)
    {
        if (!core_->makeCurrent())
        {
            // No context yet: keep a copy and upload when the texture is first used.
            Pending p{region, slice, {}};
            // The copy is packed tightly, dropping the caller's row padding: a 10 x 3 region with
            // 64 bytes per row is kept as 3 rows of 40, 120 bytes in all. name() therefore replays
            // it with width times 4 as the row pitch.
            size_t row = size_t(region.size.width) * 4;
            p.bytes.resize(row * size_t(region.size.height));
            for (int y = 0; y < region.size.height; ++y)
                std::memcpy(p.bytes.data() + row * size_t(y),
                            static_cast<const uint8_t*>(bytes) + bytesPerRow * size_t(y), row);
            pending_.push_back(std::move(p));
            return;
        }
        // name() first replays any uploads still pending, so this newer one lands on top of them.
        if (!name())
            return;
        uploadNow(region, slice, bytes, bytesPerRow);
    }

    // Needs a current context and an existing name_. With a non-zero unpackBuffer GL reads from
    // that buffer and takes `bytes` as an offset into it; with 0 it is a pointer to client memory.
    void GlTexture::uploadNow(const Region& r, int slice, const void* bytes, size_t bytesPerRow, GLuint unpackBuffer)
    {
        // Draws held back read the texture as it was when they were issued.
        core_->flushPendingDraws();
        // On the upload unit, so the bindings of an open render pass stay as they are.
        glActiveTexture(GLenum(GL_TEXTURE0 + core_->uploadUnit));
        glBindTexture(target(), name_);
        glBindBuffer(GL_PIXEL_UNPACK_BUFFER, unpackBuffer);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // GL counts the row length in pixels: 1024 bytes per row become 256. The pitch has to be a
        // multiple of 4.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, GLint(bytesPerRow / 4));
        GLenum format = ExternalFormat(desc_.pixelFormat);
        if (target() == GL_TEXTURE_2D_ARRAY)
            glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, r.origin.x, r.origin.y, slice, r.size.width, r.size.height, 1,
                            format, GL_UNSIGNED_BYTE, bytes);
        else
            glTexSubImage2D(GL_TEXTURE_2D, 0, r.origin.x, r.origin.y, r.size.width, r.size.height, format,
                            GL_UNSIGNED_BYTE, bytes);
        // Unpack state belongs to the context, so a row length left behind would skew later
        // uploads that expect tight rows, such as the clearing in name().
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        if (unpackBuffer)
            glBindBuffer(GL_PIXEL_UNPACK_BUFFER, 0);
    }

    GlBuffer::GlBuffer(std::shared_ptr<Core> core, size_t length, StorageMode mode)
        : HostBuffer(length, mode), core_(std::move(core))
    {}

    GlBuffer::~GlBuffer()
    {
        if (!name_)
            return;
        GLuint n = name_;
        Core* core = core_.get();
        auto deletion = [core, n] {
            core->bindingsChanged(); // vertex arrays may still name it
            glDeleteBuffers(1, &n);
        };
        if (core_->onOwnerThread() && core_->makeCurrent())
            deletion();
        else
            core_->deleteLater(deletion);
    }

    // Brings the GL copy in step with the host memory and returns its name, or 0 without a
    // context. Call it after the host writes that the GPU is to see.
    GLuint GlBuffer::synced()
    {
        if (!core_->makeCurrent())
            return 0;
        if (!name_)
        {
            glGenBuffers(1, &name_);
            // The copy-write target is not used by drawing and is not part of vertex array state,
            // so binding here disturbs neither.
            glBindBuffer(GL_COPY_WRITE_BUFFER, name_);
            glBufferData(GL_COPY_WRITE_BUFFER, GLsizeiptr(std::max<size_t>(length(), 1)), contents(), GL_STREAM_DRAW);
            // The whole content has just been sent; taking the range and ignoring it keeps the
            // next call from sending it again.
            takeModifiedRange();
            return name_;
        }
        // Shared storage is always in step; managed storage only for the ranges reported.
        auto [begin, end] = storageMode() == StorageMode::Shared ? std::make_pair(size_t(0), length())
                                                                 : takeModifiedRange();
        if (end > begin)
        {
            glBindBuffer(GL_COPY_WRITE_BUFFER, name_);
            glBufferSubData(GL_COPY_WRITE_BUFFER, GLintptr(begin), GLsizeiptr(end - begin),
                            static_cast<uint8_t*>(contents()) + begin);
        }
        return name_;
    }

    GlSampler::~GlSampler()
    {
        if (!name_)
            return;
        GLuint n = name_;
        Core* core = core_.get();
        auto deletion = [core, n] {
            core->bindingsChanged();
            glDeleteSamplers(1, &n);
        };
        if (core_->onOwnerThread() && core_->makeCurrent())
            deletion();
        else
            core_->deleteLater(deletion);
    }

    // Made once from the descriptor. While bound to a unit, a sampler object takes the place of
    // the texture's own filter and wrap settings, so the nearest and clamp values set in
    // GlTexture::name() do not limit it.
    GLuint GlSampler::name()
    {
        if (name_ || !core_->makeCurrent())
            return name_;
        const auto& d = descriptor();
        glGenSamplers(1, &name_);
        auto filter = [](SamplerFilter f) { return f == SamplerFilter::Linear ? GL_LINEAR : GL_NEAREST; };
        // Every address mode other than Repeat clamps to the edge.
        auto wrap = [](SamplerAddressMode m) { return m == SamplerAddressMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE; };
        glSamplerParameteri(name_, GL_TEXTURE_MIN_FILTER, filter(d.minFilter));
        glSamplerParameteri(name_, GL_TEXTURE_MAG_FILTER, filter(d.magFilter));
        glSamplerParameteri(name_, GL_TEXTURE_WRAP_S, wrap(d.sAddressMode));
        glSamplerParameteri(name_, GL_TEXTURE_WRAP_T, wrap(d.tAddressMode));
        glSamplerParameteri(name_, GL_TEXTURE_WRAP_R, wrap(d.rAddressMode));
        return name_;
    }

    GlPipeline::GlPipeline(std::shared_ptr<Core> core, const RenderPipelineDescriptor& d, const LinkedProgram& program)
        : BasicPipelineState(d), core_(std::move(core)), program_(program)
    {}

    // Only the vertex array is released here; the linked program given to the constructor is not
    // deleted.
    GlPipeline::~GlPipeline()
    {
        if (!vao_)
            return;
        GLuint n = vao_;
        Core* core = core_.get();
        auto deletion = [core, n] {
            core->bindingsChanged();
            glDeleteVertexArrays(1, &n);
        };
        if (core_->onOwnerThread() && core_->makeCurrent())
            deletion();
        else
            core_->deleteLater(deletion);
    }

    // Looked up once and kept as a pointer, so the core's entry must stay at its address while the
    // pipeline lives. If either function is not a SourceFunction, a shared empty program is
    // returned.
    const InstancedProgram& GlPipeline::instanced()
    {
        if (!instanced_)
        {
            static const InstancedProgram none;
            auto* vs = dynamic_cast<const detail::SourceFunction*>(descriptor().vertexFunction.get());
            auto* fs = dynamic_cast<const detail::SourceFunction*>(descriptor().fragmentFunction.get());
            instanced_ = vs && fs ? &core_->instancedProgram(*vs, *fs) : &none;
        }
        return *instanced_;
    }

    // Unlike the other getters this does not make the context current; the caller must have done
    // so.
    GLuint GlPipeline::vao()
    {
        if (!vao_)
            glGenVertexArrays(1, &vao_);
        return vao_;
    }
}
