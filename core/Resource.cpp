/*
 * Holds one registry for the whole process, in which a key leads to an id and the id to a
 * descriptor and an object. Init has to come before Register and GetRootPath, which throw without
 * a registry, while the lookups then simply report nothing found. After Shutdown, Init may run
 * again, and ids restart at 0, so handles kept from before must not be reused.
 */
#include "core/Resource.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace Vantel
{
    namespace
    {
        struct Registry
        {
            Xli::String root;
            int nextId = 0;
            std::unordered_map<Xli::String, int> ids;
            std::unordered_map<int, Managed<ResourceDescriptor>> descriptors;
            std::unordered_map<int, Shared<Object>> objects;
        };

        // A null pointer here is what "not initialized" means to every function below.
        std::unique_ptr<Registry>& Instance()
        {
            static std::unique_ptr<Registry> registry;
            return registry;
        }

        Registry& Require()
        {
            auto& r = Instance();
            if (!r)
                XLI_THROW("Resources not initialized");
            return *r;
        }
    }

    void Resources::Init(const Xli::String& path)
    {
        auto& r = Instance();
        if (r)
            XLI_THROW("Resources already initialized");
        r = std::make_unique<Registry>();
        r->root = path;
        // "data" becomes "data/", while "data/", "/" and an empty path stay as given.
        if (path.size() > 1 && path.back() != '/')
            r->root += '/';
    }

    bool Resources::IsInitialized() { return Instance() != nullptr; }

    void Resources::Shutdown()
    {
        auto& r = Instance();
        if (!r)
            return;
        // Objects first: they may still refer to what their descriptors describe.
        r->objects.clear();
        r->descriptors.clear();
        r.reset();
    }

    const Xli::String& Resources::GetRootPath() { return Require().root; }

    bool Resources::FindId(const Xli::String& key, int& id)
    {
        auto& r = Instance();
        if (!r)
            return false;
        auto it = r->ids.find(key);
        if (it == r->ids.end())
            return false;
        id = it->second;
        return true;
    }

    // Does not look for an existing key: registering one twice points it at the new id, while the
    // old id keeps its object. FindOrRegister makes that check first. If Create throws, the id is
    // used up but nothing is recorded.
    int Resources::Register(const Xli::String& key, Shared<ResourceDescriptor> descriptor, int type)
    {
        Registry& r = Require();
        int id = r.nextId++;
        Shared<Object> object;
        // Adopt takes over the reference Create hands out instead of adding another. A null
        // descriptor is allowed and leaves a null object under the id.
        if (descriptor)
            object = Shared<Object>(descriptor->Create(), Adopt);
        r.ids[key] = id;
        // The descriptor is moved away only here, after Create has used it.
        r.descriptors[id] = Managed<ResourceDescriptor>{std::move(descriptor), type};
        r.objects[id] = std::move(object);
        return id;
    }

    // The pointer is borrowed: the registry keeps its reference until Shutdown. Null also comes
    // back for an id registered without an object.
    Object* Resources::GetObject(int id)
    {
        auto& r = Instance();
        if (!r)
            return nullptr;
        auto it = r->objects.find(id);
        return it == r->objects.end() ? nullptr : it->second.Get();
    }

    ResourceDescriptor* Resources::GetDescriptor(int id)
    {
        auto& r = Instance();
        if (!r)
            return nullptr;
        auto it = r->descriptors.find(id);
        return it == r->descriptors.end() ? nullptr : it->second.descriptor.Get();
    }

    void ThrowEmptyResource(const char* className)
    {
        if (!className)
            XLI_THROW_TYPE(Xli::NullPointerException);
        // Needed as a std::string because the literals below cannot be joined to a plain char
        // pointer.
        const std::string name = className;
        throw Xli::NullPointerException("T *Vantel::Resource<" + name + ">::Get() [T = " + name + "]", 84);
    }
}
