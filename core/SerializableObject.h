#pragma once

// An object whose settings live in a property store, that knows whether it
// was modified, and that writes itself to and reads itself from a JSON node:
//   {"type": <type id>, "properties": {"<signed decimal id>": value, ...}}

#include "core/Object.h"
#include "core/Property.h"
#include "core/PropertyMap.h"
#include "kit/Value.h"

namespace Vantel
{
    class SerializableObject : public Object
    {
    public:
        // The registered type id of the class; -1 for classes never created by id.
        virtual int GetTypeId() const { return -1; }

        bool IsModified() const { return modified_; }

        // Sets the modified flag and, unless settings are being loaded, the
        // application's unsaved-changes flag.
        void SetModified();

        // Stores the value. Replacing a stored value by one that differs (or
        // replacing a stored Undefined) marks the object modified; a first
        // store does not. The base ignores the source; overrides use it.
        virtual void SetProperty(PropertyId id, const Xli::Value& value, ChangeSource source = ChangeSource::Local);

        virtual Xli::Value Serialize() const;
        virtual void Deserialize(const Xli::Value& node);

        // The value under kind | index, shared with the store; Integer 0 when absent.
        Xli::Value GetProperty(PropertyId kind, int index = 0) const;
        // False when absent; otherwise the value converted to int.
        bool GetIntProperty(PropertyId kind, int index, int& out) const;
        // The text form of GetProperty.
        Xli::String GetPropertyText(PropertyId kind, int index = 0) const;
        bool TryGetValue(PropertyId id, Xli::Value& out) const { return properties_.TryGetValue(id, out); }
        bool HasProperty(PropertyId id) const { return properties_.ContainsKey(id); }

        const PropertyMap& GetProperties() const { return properties_; }

        // The id a "properties" key stands for: the legacy names "current",
        // "speed", "delay", "delay_next" and "offset", else the signed decimal
        // id. Throws the kit's conversion error for any other text.
        static PropertyId ParsePropertyKey(const Xli::String& key);

    protected:
        // Writes the "type" and "properties" entries into an object node.
        void SerializeBase(Xli::Value& node) const;
        // Applies the "properties" entries of a node through SetProperty.
        void DeserializeProperties(const Xli::Value& node);

        PropertyMap properties_;

    private:
        bool modified_ = false;
    };
}
