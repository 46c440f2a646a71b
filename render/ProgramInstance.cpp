/*
 * Turns a loaded program and a blend mode into pipelines, and moves named values from the setters
 * to the GPU. Bind picks or builds the entry for the framebuffer's attachment count and points
 * current_ at it; lookups of uniforms and textures then go through that entry's reflection tables.
 * Uniform setters only copy into the two CPU blocks, which UploadUniforms later sends to the
 * encoder, whereas SetTexture talks to the encoder directly. The blocks and the attribute table
 * are shared by all entries, so uniform values stay until they are overwritten.
 */
#include "render/ProgramInstance.h"

#include "platform/gpu/Trace.h"
#include "render/GLFramebuffer.h"
#include "render/GLTexture.h"
#include "render/GpuDevice.h"
#include "render/RenderContext.h"

#include <cstring>

namespace Vantel
{
    gpu::RenderPipelineColorAttachmentDescriptor MakeColorAttachment(const BlendMode& blend)
    {
        gpu::RenderPipelineColorAttachmentDescriptor c;
        c.pixelFormat = gpu::PixelFormat::BGRA8Unorm;
        c.blendingEnabled = blend.enabled;
        // With blending off the factors keep the descriptor's defaults; blend.source and
        // blend.destination are not used.
        if (!blend.enabled)
            return c;
        // The blend constant has separate colour and alpha forms: source 11 with destination 12
        // gives BlendAlpha and OneMinusBlendAlpha here, while 4 and 5 pass through unchanged.
        auto alphaOf = [](int f) {
            if (f == int(gpu::BlendFactor::BlendColor))
                return gpu::BlendFactor::BlendAlpha;
            if (f == int(gpu::BlendFactor::OneMinusBlendColor))
                return gpu::BlendFactor::OneMinusBlendAlpha;
            return gpu::BlendFactor(f);
        };
        c.sourceRGBBlendFactor = gpu::BlendFactor(blend.source);
        c.destinationRGBBlendFactor = gpu::BlendFactor(blend.destination);
        c.sourceAlphaBlendFactor = alphaOf(blend.source);
        c.destinationAlphaBlendFactor = alphaOf(blend.destination);
        return c;
    }

    // "mainSmplr" gives "main", so a sampler lands in the same TextureBinding as the texture
    // argument called "main". A name without the marker comes back whole.
    Xli::String SamplerBaseName(const Xli::String& name)
    {
        auto at = name.rfind("Smplr");
        return at == Xli::String::npos ? name : name.substr(0, at);
    }

    ProgramInstance::ProgramInstance(const Xli::String& name, const BlendMode& blend, const Resource<GLProgram>& program)
        : name_(name), blend_(blend), program_(program)
    {}

    // Has to run after the render pass has begun: without an open encoder the program still
    // becomes current, but no pipeline is set. If building throws, current_ and the context's
    // program stay as they were.
    void ProgramInstance::Bind(RenderContext& context)
    {
        GLFramebuffer* fb = context.GetCurrentFramebuffer();
        int key = fb ? fb->GetAttachmentCount() : 1;
        auto it = pipelines_.find(key);
        // Entries are held by unique_ptr and are not removed, so this pointer stays valid as the
        // map grows.
        current_ = it != pipelines_.end() ? it->second.get() : &BuildPipeline(key);
        if (auto* encoder = context.GetRenderEncoder())
            encoder->setRenderPipelineState(current_->state);
        context.SetCurrentProgram(this);
    }

    // Describes the pipeline from the program's two functions, creates it, then reads the
    // reflection into the entry's name tables. The entry is stored even when creation fails, so a
    // later Bind finds it and does not try again; CanDraw is false for it.
    PipelineEntry& ProgramInstance::BuildPipeline(int n)
    {
        GLProgram* program = program_.Get(); // throws when the resource is not loaded
        auto entry = std::make_unique<PipelineEntry>();

        gpu::RenderPipelineDescriptor d;
        d.label = name_;
        d.sampleCount = 1;
        d.vertexFunction = program->GetVertexFunction();
        d.fragmentFunction = program->GetFragmentFunction();
        attributes_.clear();
        if (d.vertexFunction)
        {
            int i = 0;
            for (const auto& a : d.vertexFunction->vertexAttributes())
            {
                // Types other than Float, Float2 and Float3 fall back to four floats. Vertex data
                // passed to a draw must be packed to the stride chosen here.
                gpu::VertexFormat format = gpu::VertexFormat::Float4;
                int stride = 16;
                if (a.dataType == gpu::DataType::Float2)
                    format = gpu::VertexFormat::Float2, stride = 8;
                else if (a.dataType == gpu::DataType::Float3)
                    format = gpu::VertexFormat::Float3, stride = 12;
                else if (a.dataType == gpu::DataType::Float)
                    format = gpu::VertexFormat::Float, stride = 4;
                // Each attribute gets a vertex buffer of its own, numbered from 10 by its place in
                // the list and not by attributeIndex: the third one reads from buffer 12. Hence
                // the offset 0 and a stride of just one element.
                int buffer = 10 + i;
                d.attributes[a.attributeIndex] = {format, 0, buffer};
                d.layouts[buffer] = {stride, 1};
                attributes_[a.name] = {a.attributeIndex, buffer};
                ++i;
            }
        }
        for (int i = 0; i < n; ++i)
            d.colorAttachments.push_back(MakeColorAttachment(blend_));

        gpu::PipelineReflection reflection;
        std::string error;
        entry->state = GetGpuDevice().newRenderPipelineState(d, &reflection, &error);
        if (!entry->state)
            gpu::Log("Failed to create pipeline state for " + name_ + ": " + error);

        // Records the member offsets of a struct argument and grows the stage's CPU block to hold
        // it. The block never shrinks: a 64-byte struct after an 80-byte one leaves 80 bytes, so
        // entries built earlier still fit and values already set are kept.
        auto takeBlock = [](const gpu::Argument& a, std::unordered_map<Xli::String, int>& offsets,
                            std::vector<uint8_t>& block, int& index) {
            for (const auto& m : a.members)
                offsets[m.name] = m.offset;
            if (block.size() < size_t(a.bufferDataSize))
                block.resize(size_t(a.bufferDataSize), 0);
            index = a.index;
        };
        for (const auto& a : reflection.vertexArguments)
        {
            // These must not be taken for the uniform block, or their index would replace the
            // block's.
            if (a.name.rfind("vertexBuffer", 0) == 0)
                continue;
            if (a.type == gpu::ArgumentType::Buffer && a.bufferDataType == gpu::DataType::Struct)
                takeBlock(a, entry->vertexOffsets, vertexBlock_, entry->vertexUniformBufferIndex);
        }
        for (const auto& a : reflection.fragmentArguments)
        {
            if (a.type == gpu::ArgumentType::Buffer && a.bufferDataType == gpu::DataType::Struct)
                takeBlock(a, entry->fragmentOffsets, fragmentBlock_, entry->fragmentUniformBufferIndex);
            else if (a.type == gpu::ArgumentType::Texture)
            {
                // Textures and samplers may be listed in either order: the first of a pair to
                // arrive puts 0 in the other's slot if that is still -1, and the later one
                // overwrites it with its real index. A texture at index 2 with no sampler argument
                // ends up with sampler 0.
                auto& b = entry->textures[a.name];
                b.fragmentTexture = a.index;
                if (b.fragmentSampler < 0)
                    b.fragmentSampler = 0;
            }
            else if (a.type == gpu::ArgumentType::Sampler)
            {
                auto& b = entry->textures[SamplerBaseName(a.name)];
                b.fragmentSampler = a.index;
                if (b.fragmentTexture < 0)
                    b.fragmentTexture = 0;
            }
        }
        auto& slot = pipelines_[n];
        slot = std::move(entry);
        return *slot;
    }

    const PipelineEntry* ProgramInstance::GetEntry(int attachmentCount) const
    {
        auto it = pipelines_.find(attachmentCount);
        return it == pipelines_.end() ? nullptr : it->second.get();
    }

    // An offset of -1 means that the stage does not declare the name or that nothing is bound.
    // Offset 0 is a valid place, so callers must test for >= 0.
    UniformLocation ProgramInstance::FindUniform(const Xli::String& name) const
    {
        UniformLocation loc;
        if (!current_)
            return loc;
        if (auto it = current_->vertexOffsets.find(name); it != current_->vertexOffsets.end())
            loc.vertexOffset = it->second;
        if (auto it = current_->fragmentOffsets.find(name); it != current_->fragmentOffsets.end())
            loc.fragmentOffset = it->second;
        return loc;
    }

    TextureBinding ProgramInstance::FindTexture(const Xli::String& name) const
    {
        if (!current_)
            return {};
        auto it = current_->textures.find(name);
        return it == current_->textures.end() ? TextureBinding{} : it->second;
    }

    // The table is filled by BuildPipeline, so the answer is -1 for every name until a first Bind.
    int ProgramInstance::GetAttributeBuffer(const Xli::String& name) const
    {
        auto it = attributes_.find(name);
        return it == attributes_.end() ? -1 : it->second.bufferIndex;
    }

    // A name that both stages declare is written twice, each time at that stage's own offset. A
    // value that would run past the block's end is dropped whole: in an 80-byte block, 16 bytes at
    // offset 64 fit, while a 64-byte matrix there is skipped.
    void ProgramInstance::Write(const Xli::String& name, const void* bytes, size_t length)
    {
        UniformLocation loc = FindUniform(name);
        if (loc.vertexOffset >= 0 && size_t(loc.vertexOffset) + length <= vertexBlock_.size())
            std::memcpy(vertexBlock_.data() + loc.vertexOffset, bytes, length);
        if (loc.fragmentOffset >= 0 && size_t(loc.fragmentOffset) + length <= fragmentBlock_.size())
            std::memcpy(fragmentBlock_.data() + loc.fragmentOffset, bytes, length);
    }

    void ProgramInstance::SetFloat(RenderContext&, const Xli::String& name, float value) { Write(name, &value, 4); }

    void ProgramInstance::SetVec2(RenderContext&, const Xli::String& name, glm::vec2 value) { Write(name, &value, 8); }

    void ProgramInstance::SetVec4(RenderContext&, const Xli::String& name, glm::vec4 value) { Write(name, &value, 16); }

    void ProgramInstance::SetVec4(RenderContext&, const Xli::String& name, const RgbaColor& value)
    {
        Write(name, &value, 16);
    }

    void ProgramInstance::SetColor(RenderContext&, const RgbaColor& color) { Write("color", &color, 16); }

    void ProgramInstance::SetViewProj(RenderContext&, const glm::mat4& viewProj) { Write("viewProj", &viewProj, 64); }

    // Turns corners into origin and size: (10, 20) to (110, 70) is stored as x 10, y 20, w 100, h
    // 50. A program that declares only some of the four names gets just those.
    void ProgramInstance::SetRect(RenderContext& context, const FloatRect& r)
    {
        SetFloat(context, "x", r.x0);
        SetFloat(context, "y", r.y0);
        SetFloat(context, "w", r.x1 - r.x0);
        SetFloat(context, "h", r.y1 - r.y0);
    }

    void ProgramInstance::SetRect(RenderContext& context, const IntRect& r)
    {
        SetRect(context, FloatRect{float(r.x0), float(r.y0), float(r.x1), float(r.y1)});
    }

    // Unlike the uniform setters, this acts on the open encoder at once and stores nothing, so it
    // must be repeated in each new pass. A null texture sets both slots to null.
    void ProgramInstance::SetTexture(RenderContext& context, const Xli::String& name, int /*unit*/, GLTexture* texture)
    {
        const TextureBinding b = FindTexture(name);
        auto* encoder = context.GetRenderEncoder();
        if (b.fragmentTexture < 0 || !encoder)
            return;
        encoder->setFragmentTexture(texture ? texture->GetMetalTexture(context) : nullptr, b.fragmentTexture);
        encoder->setFragmentSamplerState(texture ? texture->GetSampler() : nullptr, b.fragmentSampler);
    }

    // Called by PrepareDraw right before a draw. A buffer index of -1 means the stage has no
    // uniform struct, so nothing is sent for it.
    void ProgramInstance::UploadUniforms(RenderContext& context)
    {
        auto* encoder = context.GetRenderEncoder();
        if (!current_ || !encoder)
            return;
        if (current_->vertexUniformBufferIndex >= 0)
            encoder->setVertexBytes(vertexBlock_.data(), vertexBlock_.size(), current_->vertexUniformBufferIndex);
        if (current_->fragmentUniformBufferIndex >= 0)
            encoder->setFragmentBytes(fragmentBlock_.data(), fragmentBlock_.size(), current_->fragmentUniformBufferIndex);
    }
}
