#pragma once

// A GPU program: a vertex and a fragment function of the shader library.

#include "core/Resource.h"
#include "kit/String.h"
#include "platform/gpu/Device.h"

#include <memory>

namespace Vantel
{
    // The library function named after a file: the folder part is dropped,
    // then the first "." removed ("button.vert" names buttonvert). Null when
    // the library lacks it.
    std::shared_ptr<gpu::Function> FindLibraryFunction(const Xli::String& fileName);

    class GLProgram : public Object
    {
    public:
        // An empty program (both functions null), as embedded shader assets use.
        GLProgram() = default;
        // Looks both functions up in the library; the files are not read.
        GLProgram(const Xli::String& vertexFile, const Xli::String& fragmentFile);

        void SetVertexFunction(const Xli::String& vertexFile);
        void SetFragmentFunction(const Xli::String& fragmentFile);
        const std::shared_ptr<gpu::Function>& GetVertexFunction() const { return vertex_; }
        const std::shared_ptr<gpu::Function>& GetFragmentFunction() const { return fragment_; }
        const Xli::String& GetVertexFile() const { return vertexFile_; }
        const Xli::String& GetFragmentFile() const { return fragmentFile_; }

    private:
        Xli::String vertexFile_, fragmentFile_;
        std::shared_ptr<gpu::Function> vertex_, fragment_;
    };

    GLProgram* CreateGLProgram(const Xli::String& vertexFile, const Xli::String& fragmentFile);

    namespace RProgram
    {
        class ProgramDescriptor : public ResourceDescriptor
        {
        public:
            ProgramDescriptor(Xli::String vertexPath, Xli::String fragmentPath)
                : vertexPath_(std::move(vertexPath)), fragmentPath_(std::move(fragmentPath))
            {}
            void GetFiles(std::vector<Xli::String>& files) const override;
            Object* Create() const override;

        private:
            Xli::String vertexPath_, fragmentPath_;
        };
    }

    // Key "0:" + name + ".vert:" + name + ".frag".
    template <>
    Resource<GLProgram>::Resource(const Xli::String& name);
    // Key "0:" + vertex file + ":" + fragment file.
    template <>
    Resource<GLProgram>::Resource(const Xli::String& vertexFile, const Xli::String& fragmentFile);

    template <>
    inline constexpr const char* ResourceClassName<GLProgram> = "Vantel::GLProgram";
}
