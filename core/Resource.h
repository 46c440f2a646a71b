#pragma once

// The registry of GPU resources that ship in the data folder (programs,
// textures, fonts): each is named by a text key, gets an integer id when first
// asked for, and its object is created at that moment and shared by every
// later request for the same key. Drawing code keeps Resource<T> handles
// (plain ids) and asks them for the object each time it draws.

#include "core/Object.h"
#include "kit/Exception.h"
#include "kit/String.h"

#include <vector>

namespace Vantel
{
    enum ResourceType : int
    {
        ResourceTypeProgram = 0,
        ResourceTypeTexture = 1,
        ResourceTypeFont = 2,
    };

    // What a resource is made from and how to make it.
    class ResourceDescriptor : public Object
    {
    public:
        // Appends the full paths of the resource's source files.
        virtual void GetFiles(std::vector<Xli::String>& files) const = 0;
        // Makes the object; the caller owns its first reference.
        virtual Object* Create() const = 0;
    };

    // The value kept in the resource table: a retained descriptor and its type.
    template <typename T>
    struct Managed
    {
        Shared<T> descriptor;
        int type = 0;
    };

    class Resources
    {
    public:
        // Creates the registry with the data folder, given a trailing "/" when
        // longer than one character and without one. Throws "Resources already
        // initialized" on a second call before Shutdown.
        static void Init(const Xli::String& path);
        static bool IsInitialized();
        // Releases every object and descriptor and destroys the registry.
        static void Shutdown();

        static const Xli::String& GetRootPath();
        // True, with the id, when the key is registered.
        static bool FindId(const Xli::String& key, int& id);
        // Takes the next id, creates the object at once and records key,
        // descriptor, object and type under it.
        static int Register(const Xli::String& key, Shared<ResourceDescriptor> descriptor, int type);
        // The created object, or null for an id that is not registered.
        static Object* GetObject(int id);
        // The registered descriptor, or null.
        static ResourceDescriptor* GetDescriptor(int id);

        // The id of the key, registering it with a descriptor from make() when new.
        template <typename MakeDescriptor>
        static int FindOrRegister(const Xli::String& key, int type, MakeDescriptor make)
        {
            int id = -1;
            if (FindId(key, id))
                return id;
            return Register(key, make(), type);
        }
    };

    // The qualified name of a resource class ("Vantel::GLFont"), set beside
    // the classes whose empty handles report it; null for the others.
    template <typename T>
    inline constexpr const char* ResourceClassName = nullptr;

    // An empty handle's Get throws the kit's null-pointer exception. For a
    // class with a ResourceClassName it carries the function text and line
    // that logs and callers already know for it
    // ("T *Vantel::Resource<Vantel::GLFont>::Get() [T = Vantel::GLFont]", 84);
    // otherwise the place where it was raised.
    [[noreturn]] void ThrowEmptyResource(const char* className);

    // A handle onto a registered resource; -1 means none. The constructors
    // that name a resource are defined beside each resource class.
    template <typename T>
    class Resource
    {
    public:
        Resource() noexcept = default;
        explicit Resource(int id) noexcept : id_(id) {}
        // Programs: "name" stands for name.vert + name.frag. Textures and
        // fonts: the other forms, with a flag.
        explicit Resource(const Xli::String& name);
        Resource(const Xli::String& first, const Xli::String& second);
        Resource(const Xli::String& name, int flag);

        int GetId() const noexcept { return id_; }
        bool IsSet() const noexcept { return id_ >= 0; }

        // The object of the handle's id; throws "Null pointer access attempt"
        // when there is none.
        T* Get() const
        {
            Object* o = Resources::GetObject(id_);
            if (!o)
                ThrowEmptyResource(ResourceClassName<T>);
            return static_cast<T*>(o);
        }

    private:
        int id_ = -1;
    };
}
