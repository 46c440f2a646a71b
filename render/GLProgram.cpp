/*
 * Looks up shader functions by names derived from file paths and registers vertex and fragment
 * pairs as resources. The constructor goes through the two setters, which store a file name
 * together with its function, so either stage can be replaced alone.
 */
#include "render/GLProgram.h"

#include "render/GpuDevice.h"

namespace Vantel
{
    std::shared_ptr<gpu::Function> FindLibraryFunction(const Xli::String& fileName)
    {
        Xli::String name = fileName;
        // The folder goes first, because the next step removes only the first dot: in
        // "../ui/blur.frag" that would be a dot of the folder part. In this order the result is
        // "blurfrag". A name without a slash is kept whole.
        if (auto slash = name.find_last_of('/'); slash != Xli::String::npos)
            name.erase(0, slash + 1);
        if (auto dot = name.find('.'); dot != Xli::String::npos)
            name.erase(dot, 1);
        return GetDefaultLibrary().newFunction(name);
    }

    GLProgram::GLProgram(const Xli::String& vertexFile, const Xli::String& fragmentFile)
    {
        SetVertexFunction(vertexFile);
        SetFragmentFunction(fragmentFile);
    }

    void GLProgram::SetVertexFunction(const Xli::String& vertexFile)
    {
        vertexFile_ = vertexFile;
        vertex_ = FindLibraryFunction(vertexFile);
    }

    void GLProgram::SetFragmentFunction(const Xli::String& fragmentFile)
    {
        fragmentFile_ = fragmentFile;
        fragment_ = FindLibraryFunction(fragmentFile);
    }

    GLProgram* CreateGLProgram(const Xli::String& vertexFile, const Xli::String& fragmentFile)
    {
        return new GLProgram(vertexFile, fragmentFile);
    }

    namespace RProgram
    {
        void ProgramDescriptor::GetFiles(std::vector<Xli::String>& files) const
        {
            files.push_back(vertexPath_);
            files.push_back(fragmentPath_);
        }

        Object* ProgramDescriptor::Create() const { return CreateGLProgram(vertexPath_, fragmentPath_); }
    }

    // Delegating to the two-file form makes "button" and the pair "button.vert", "button.frag"
    // share the key "0:button.vert:button.frag", and so one registry entry.
    template <>
    Resource<GLProgram>::Resource(const Xli::String& name) : Resource(name + ".vert", name + ".frag")
    {}

    template <>
    Resource<GLProgram>::Resource(const Xli::String& vertexFile, const Xli::String& fragmentFile)
    {
        // The key holds the names as given. Only the descriptor's paths carry the root, joined
        // with no slash added.
        id_ = Resources::FindOrRegister("0:" + vertexFile + ":" + fragmentFile, ResourceTypeProgram, [&] {
            const Xli::String& root = Resources::GetRootPath();
            return Shared<ResourceDescriptor>(new RProgram::ProgramDescriptor(root + vertexFile, root + fragmentFile),
                                              Adopt);
        });
    }
}
