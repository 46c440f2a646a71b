/*
 * Builds real pipelines from the two shader functions a drawing class names and lists where the
 * class's rows disagree with them. CheckShaderUse compares the vertex streams first, as these need
 * only the vertex function, then builds a pipeline for one and for two colour attachments.
 * Uniforms and textures come last because CheckReflection reads them from the reflection a build
 * fills in. Names are checked from the rows to the shader, so a uniform, texture or stream that
 * the shader declares without a row is not reported.
 */
#include "render/ShaderContract.h"

#include "render/GLProgram.h"
#include "render/GpuDevice.h"
#include "render/ProgramInstance.h"

namespace Vantel
{
    namespace
    {
        const char* TypeName(gpu::DataType t)
        {
            switch (t)
            {
            case gpu::DataType::Float: return "float";
            case gpu::DataType::Float2: return "vec2";
            case gpu::DataType::Float3: return "vec3";
            case gpu::DataType::Float4: return "vec4";
            case gpu::DataType::Float4x4: return "mat4";
            default: return "other";
            }
        }

        void CheckReflection(const ShaderUse& use, const gpu::PipelineReflection& r, std::vector<Xli::String>& problems)
        {
            // These point into `r`, so they hold only while it lives. Both stages are gathered: a
            // uniform declared in both is compared twice, and a wrong type is reported for each.
            std::vector<const gpu::StructMember*> members;
            for (const auto* args : {&r.vertexArguments, &r.fragmentArguments})
                for (const auto& a : *args)
                    if (a.type == gpu::ArgumentType::Buffer && a.bufferDataType == gpu::DataType::Struct)
                    {
                        // A block of exactly 4096 bytes still passes.
                        if (a.bufferDataSize > 4096)
                            problems.push_back(use.instance + ": uniform block " + a.name + " exceeds 4096 bytes");
                        for (const auto& m : a.members)
                            members.push_back(&m);
                    }
            for (const auto& u : use.uniforms)
            {
                bool found = false;
                for (const auto* m : members)
                    if (m->name == u.name)
                    {
                        // Set before the types are compared, so a uniform of the wrong type is not
                        // reported as undeclared too.
                        found = true;
                        if (m->dataType != u.type)
                            problems.push_back(use.instance + ": uniform " + u.name + " is " + TypeName(m->dataType) +
                                               ", its caller sets " + TypeName(u.type));
                    }
                if (!found)
                    problems.push_back(use.instance + ": uniform " + u.name + " is not declared");
            }
            for (const auto& t : use.textures)
            {
                bool texture = false, sampler = false;
                for (const auto& a : r.fragmentArguments)
                {
                    if (a.type == gpu::ArgumentType::Texture && a.name == t.name)
                    {
                        texture = true;
                        if (a.textureType != t.type)
                            problems.push_back(use.instance + ": texture " + t.name + " has the wrong kind");
                    }
                    // Texture and sampler are separate arguments, paired by name through
                    // SamplerBaseName; `|=` keeps a match found earlier in the loop.
                    sampler |= a.type == gpu::ArgumentType::Sampler && SamplerBaseName(a.name) == t.name;
                }
                if (!texture || !sampler)
                    problems.push_back(use.instance + ": texture " + t.name + " is not sampled by the fragment function");
            }
        }
    }

    std::vector<Xli::String> CheckShaderUse(const ShaderUse& use)
    {
        std::vector<Xli::String> problems;
        auto vertex = FindLibraryFunction(use.vertexFile);
        auto fragment = FindLibraryFunction(use.fragmentFile);
        if (!vertex)
            problems.push_back(use.instance + ": no function for " + use.vertexFile);
        if (!fragment)
            problems.push_back(use.instance + ": no function for " + use.fragmentFile);
        // Tested after both messages, so two missing functions are both reported.
        if (!vertex || !fragment)
            return problems;

        for (const auto& s : use.streams)
        {
            bool found = false;
            for (const auto& a : vertex->vertexAttributes())
                if (a.name == s.name)
                {
                    found = true;
                    if (a.dataType != s.type)
                        problems.push_back(use.instance + ": stream " + s.name + " is " + TypeName(a.dataType) +
                                           ", its caller passes " + TypeName(s.type));
                }
            if (!found)
                problems.push_back(use.instance + ": stream " + s.name + " is not an input of " + use.vertexFile);
        }

        for (int attachments : {1, 2})
        {
            gpu::RenderPipelineDescriptor d;
            d.label = use.instance;
            d.vertexFunction = vertex;
            d.fragmentFunction = fragment;
            int i = 0;
            for (const auto& a : vertex->vertexAttributes())
            {
                int components = a.dataType == gpu::DataType::Float2 ? 2 : a.dataType == gpu::DataType::Float3 ? 3 : 4;
                // Each attribute reads its own tightly packed buffer, numbered from 10 up. A
                // Float3 input has 3 components: format Float + 2, stride 12 bytes. The arithmetic
                // relies on the float formats being consecutive in the enum.
                d.attributes[a.attributeIndex] = {gpu::VertexFormat(int(gpu::VertexFormat::Float) + components - 1), 0,
                                                  10 + i};
                d.layouts[10 + i] = {components * 4, 1};
                ++i;
            }
            for (int k = 0; k < attachments; ++k)
                d.colorAttachments.push_back(MakeColorAttachment(BlendMode::Alpha()));
            gpu::PipelineReflection reflection;
            std::string error;
            if (!GetGpuDevice().newRenderPipelineState(d, &reflection, &error))
            {
                // A failed build leaves no reflection to compare, so the check ends here with the
                // problems found so far.
                problems.push_back(use.instance + ": " + error);
                return problems;
            }
            // Both rounds use the same two functions, so a second comparison would only repeat the
            // messages.
            if (attachments == 1)
                CheckReflection(use, reflection, problems);
        }
        return problems;
    }
}
