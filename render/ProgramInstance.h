#pragma once

// A named use of one GPU program with a fixed blend mode. It builds a
// pipeline lazily per number of colour attachments it is drawn into, learns
// from the pipeline's reflection where each uniform, texture and sampler
// lives, keeps one CPU copy of each stage's uniform block, and lets callers
// set uniforms and textures by name. A draw is always: Bind, setters, one
// draw primitive (which uploads the blocks).

#include "core/Resource.h"
#include "kit/Array.h"
#include "kit/String.h"
#include "platform/gpu/Device.h"
#include "render/GLProgram.h"
#include "render/RenderTypes.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace Vantel
{
    class RenderContext;
    class GLTexture;

    // Blend factors use the GPU interface's numbers (0 Zero, 1 One, 4
    // SourceAlpha, 5 OneMinusSourceAlpha, 7 OneMinusDestinationColor, 11
    // BlendColor, 12 OneMinusBlendColor).
    struct BlendMode
    {
        bool enabled = false;
        int source = 1;
        int destination = 0;

        static BlendMode Disabled(int source = 1, int destination = 0) { return {false, source, destination}; }
        static BlendMode Enabled(int source, int destination) { return {true, source, destination}; }
        // SourceAlpha, OneMinusSourceAlpha.
        static BlendMode Alpha() { return {true, 4, 5}; }
    };

    struct UniformLocation
    {
        int vertexOffset = -1;
        int fragmentOffset = -1;
    };

    struct TextureBinding
    {
        int vertexTexture = -1, vertexSampler = -1, fragmentTexture = -1, fragmentSampler = -1;
    };

    struct PipelineEntry
    {
        std::shared_ptr<gpu::RenderPipelineState> state; // null when creation failed
        std::unordered_map<Xli::String, int> vertexOffsets;
        std::unordered_map<Xli::String, int> fragmentOffsets;
        std::unordered_map<Xli::String, TextureBinding> textures;
        int vertexUniformBufferIndex = -1;
        int fragmentUniformBufferIndex = -1;
    };

    // The colour attachments' blend factors derived from a blend mode: the
    // alpha factors equal the colour ones except BlendColor -> BlendAlpha and
    // OneMinusBlendColor -> OneMinusBlendAlpha.
    gpu::RenderPipelineColorAttachmentDescriptor MakeColorAttachment(const BlendMode& blend);

    // The base name of a sampler: its name with everything from the last "Smplr" on removed.
    Xli::String SamplerBaseName(const Xli::String& name);

    class ProgramInstance
    {
    public:
        ProgramInstance(const Xli::String& name, const BlendMode& blend, const Resource<GLProgram>& program);
        ProgramInstance(const ProgramInstance&) = delete;
        ProgramInstance& operator=(const ProgramInstance&) = delete;

        // Chooses (building when missing) the entry for the current
        // framebuffer's attachment count (1 on screen), sets its pipeline on
        // the open encoder and becomes the context's current program. Throws
        // when the program's resource is not loaded.
        void Bind(RenderContext& context);

        UniformLocation FindUniform(const Xli::String& name) const;
        TextureBinding FindTexture(const Xli::String& name) const;
        // The vertex buffer index of the attribute, -1 when the function has none.
        int GetAttributeBuffer(const Xli::String& name) const;

        // Each writes the bytes into every stage's block that declares the
        // name; names neither stage declares, and calls before Bind, are ignored.
        void SetFloat(RenderContext& context, const Xli::String& name, float value);
        void SetVec2(RenderContext& context, const Xli::String& name, glm::vec2 value);
        void SetVec4(RenderContext& context, const Xli::String& name, glm::vec4 value);
        void SetVec4(RenderContext& context, const Xli::String& name, const RgbaColor& value);
        void SetColor(RenderContext& context, const RgbaColor& color);
        void SetViewProj(RenderContext& context, const glm::mat4& viewProj);
        void SetRect(RenderContext& context, const FloatRect& rect);
        void SetRect(RenderContext& context, const IntRect& rect);
        // Binds the texture and its sampler at the slots the fragment
        // function declares for the name; the unit is not used.
        void SetTexture(RenderContext& context, const Xli::String& name, int unit, GLTexture* texture);
        // Sends each stage's block as inline bytes at its buffer index.
        void UploadUniforms(RenderContext& context);

        // A current entry with a pipeline: a draw can happen.
        bool CanDraw() const { return current_ && current_->state; }
        const Xli::String& GetName() const { return name_; }
        const BlendMode& GetBlendMode() const { return blend_; }
        const Resource<GLProgram>& GetProgram() const { return program_; }
        const std::vector<uint8_t>& GetVertexBlock() const { return vertexBlock_; }
        const std::vector<uint8_t>& GetFragmentBlock() const { return fragmentBlock_; }
        const PipelineEntry* GetEntry(int attachmentCount) const;
        const PipelineEntry* GetCurrentEntry() const { return current_; }

    private:
        PipelineEntry& BuildPipeline(int attachmentCount);
        void Write(const Xli::String& name, const void* bytes, size_t length);

        Xli::String name_;
        BlendMode blend_;
        Resource<GLProgram> program_;
        std::unordered_map<int, std::unique_ptr<PipelineEntry>> pipelines_;
        PipelineEntry* current_ = nullptr;
        std::vector<uint8_t> vertexBlock_, fragmentBlock_;
        struct Attribute
        {
            int attributeIndex = 0;
            int bufferIndex = 0;
        };
        std::unordered_map<Xli::String, Attribute> attributes_;
    };
}
