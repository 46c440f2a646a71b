#pragma once

// The class registry: every class that can be created from a JSON node or by
// number is registered under its type id with a factory. The application's
// table of classes (editor/ClassTable.h) registers them all, in one order;
// registering an id again replaces its factory without duplicating lists.

#include "core/Object.h"
#include "core/SerializableObject.h"
#include "kit/Value.h"

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Vantel
{
    class SerializableObjectFactory
    {
    public:
        virtual ~SerializableObjectFactory() = default;
        virtual int GetTypeId() const = 0;
        // A new instance made by the default constructor, holding the
        // creator's first reference.
        virtual SerializableObject* Create() const = 0;
    };

    template <typename T>
    class SerializableObjectFactoryT final : public SerializableObjectFactory
    {
    public:
        explicit SerializableObjectFactoryT(int typeId) : typeId_(typeId) {}
        int GetTypeId() const override { return typeId_; }
        SerializableObject* Create() const override { return new T(); }

    private:
        int typeId_;
    };

    // Type id to factory; one instance for the process.
    class FactoryRegistry
    {
    public:
        static FactoryRegistry& Instance();

        // Stores the factory under its id, replacing an earlier one. Ids of
        // placeable widgets also go to the widget factory list, in first
        // registration order.
        void Register(std::unique_ptr<SerializableObjectFactory> factory);

        // The factory of an id, or null; never inserts.
        const SerializableObjectFactory* Find(int typeId) const;
        int Count() const { return static_cast<int>(factories_.size()); }

        // The placeable widgets' factories, in registration order.
        const std::vector<const SerializableObjectFactory*>& GetWidgetFactories() const { return widgets_; }

    private:
        std::unordered_map<int, std::unique_ptr<SerializableObjectFactory>> factories_;
        std::vector<const SerializableObjectFactory*> widgets_;
    };

    template <typename T>
    void RegisterClass(int typeId)
    {
        FactoryRegistry::Instance().Register(std::make_unique<SerializableObjectFactoryT<T>>(typeId));
    }

    // A new object of the id, or none when the id names no registered class.
    Shared<SerializableObject> CreateByTypeId(int typeId);

    // Reads the node's "type" (a missing or non-numeric one throws the kit's
    // conversion error), creates the object and deserializes it from the whole
    // node. None when the id names no registered class.
    Shared<SerializableObject> CreateFromJson(const Xli::Value& node);

    // The node's "type" as an int; throws the kit's conversion error when it
    // is missing or not a number.
    int ReadTypeId(const Xli::Value& node);

    // As CreateFromJson, but only when `accept` allows the node's type id and
    // the object made is a T: the type is checked before anything is created,
    // so a node never constructs a class that may not stand where it was found.
    template <typename T>
    Shared<T> CreateFromJsonAs(const Xli::Value& node, const std::function<bool(int)>& accept)
    {
        int typeId = ReadTypeId(node);
        if (!accept(typeId))
            return nullptr;
        Shared<SerializableObject> object = CreateByTypeId(typeId);
        Shared<T> typed = SharedCast<T>(object);
        if (!typed)
            return nullptr;
        typed->Deserialize(node);
        return typed;
    }
}
