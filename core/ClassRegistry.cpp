/*
 * Maps type ids to factories and builds objects from JSON through them. CreateFromJson reads the
 * id, asks the registry for a factory and lets the new object read the whole node; an unknown id
 * gives null.
 */
#include "core/ClassRegistry.h"

#include "core/TypeIds.h"

#include <algorithm>

namespace Vantel
{
    FactoryRegistry& FactoryRegistry::Instance()
    {
        static FactoryRegistry registry;
        return registry;
    }

    void FactoryRegistry::Register(std::unique_ptr<SerializableObjectFactory> factory)
    {
        int id = factory->GetTypeId();
        // Looked up before the assignment destroys the earlier factory. Afterwards old is only
        // compared, to find the slot in widgets_ that the new factory takes over.
        const SerializableObjectFactory* old = Find(id);
        const SerializableObjectFactory* added = factory.get();
        factories_[id] = std::move(factory);

        if (!TypeId::IsPlaceableWidget(id))
            return;
        auto it = std::find(widgets_.begin(), widgets_.end(), old);
        if (old && it != widgets_.end())
            *it = added;
        else
            widgets_.push_back(added);
    }

    const SerializableObjectFactory* FactoryRegistry::Find(int typeId) const
    {
        auto it = factories_.find(typeId);
        return it == factories_.end() ? nullptr : it->second.get();
    }

    Shared<SerializableObject> CreateByTypeId(int typeId)
    {
        const SerializableObjectFactory* factory = FactoryRegistry::Instance().Find(typeId);
        if (!factory)
            return nullptr;
        // Create returns an object that already counts one reference; without Adopt the count
        // would be 2 and the object would never be freed.
        return Shared<SerializableObject>(factory->Create(), Adopt);
    }

    int ReadTypeId(const Xli::Value& node)
    {
        if (!node.IsObject())
            XLI_THROW("Object node expected, found " + Xli::String(Xli::GetTypeName(node.GetType())));
        return node.Get("type").ToInt();
    }

    Shared<SerializableObject> CreateFromJson(const Xli::Value& node)
    {
        Shared<SerializableObject> object = CreateByTypeId(ReadTypeId(node));
        if (object)
            object->Deserialize(node);
        return object;
    }
}
