/*
 * Keeps an object's properties by id and converts them to and from a JSON node. Loading runs
 * through SetProperty just as edits do, so the rules for marking changes apply to both, and the
 * loading flag in UserConfig keeps a load from flagging the project as unsaved. Saving writes the
 * entries in the store's order under decimal ids.
 */
#include "core/SerializableObject.h"

#include "core/UserConfig.h"
#include "kit/Exception.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Vantel
{
    // The object's own flag is set even during a load; only the shared unsaved flag is held back.
    void SerializableObject::SetModified()
    {
        modified_ = true;
        UserConfig* config = UserConfig::Instance();
        if (!config->loading)
            config->unsaved = true;
    }

    void SerializableObject::SetProperty(PropertyId id, const Xli::Value& value, ChangeSource)
    {
        // Storing an id for the first time is not a modification, so setting up defaults leaves
        // the object unmodified. Storing 5, then 5 again, then 7 marks it only at the 7. An
        // undefined old value counts as changed whatever replaces it.
        if (const Xli::Value* old = properties_.Find(id))
        {
            if (old->IsUndefined() || !(*old == value))
                SetModified();
        }
        properties_.Set(id, value);
    }

    // The index replaces the low four bits of the kind, so OscLow with index 2 reads id 0x3f0002.
    // A missing property reads as integer 0, just like a stored 0; GetIntProperty tells the two
    // apart.
    Xli::Value SerializableObject::GetProperty(PropertyId kind, int index) const
    {
        const Xli::Value* v = properties_.Find(Property::OnChannel(kind, index));
        return v ? *v : Xli::Value(int32_t(0));
    }

    // When the property is missing, out keeps the caller's value, which can therefore serve as a
    // default.
    bool SerializableObject::GetIntProperty(PropertyId kind, int index, int& out) const
    {
        const Xli::Value* v = properties_.Find(Property::OnChannel(kind, index));
        if (!v)
            return false;
        out = v->ToInt();
        return true;
    }

    Xli::String SerializableObject::GetPropertyText(PropertyId kind, int index) const
    {
        return GetProperty(kind, index).ToString();
    }

    PropertyId SerializableObject::ParsePropertyKey(const Xli::String& key)
    {
        // These properties may also appear under a name: "speed" and "1900544" both give 0x1d0000.
        // Other keys are read as signed decimal ids.
        static const std::pair<const char*, PropertyId> legacy[] = {
            {"current", Property::Current},      {"speed", Property::Speed},   {"delay", Property::Delay},
            {"delay_next", Property::DelayNext}, {"offset", Property::Offset},
        };
        for (auto& [name, id] : legacy)
            if (key == name)
                return id;
        return Xli::Value(key).ToInt();
    }

    void SerializableObject::SerializeBase(Xli::Value& node) const
    {
        node.Set("type", Xli::Value(int32_t(GetTypeId())));
        Xli::Value props = Xli::Value::MakeObject();
        for (const auto& [id, value] : properties_.Entries())
        {
            // Throws before "properties" is attached, so the node then holds only its type. The
            // loader skips such values, so writing one would lose the property.
            if (value.IsUndefined())
                XLI_THROW("Error: Trying to save undefined value for property!");
            props.Set(std::to_string(id), value);
        }
        node.Set("properties", props);
    }

    Xli::Value SerializableObject::Serialize() const
    {
        Xli::Value node = Xli::Value::MakeObject();
        SerializeBase(node);
        return node;
    }

    void SerializableObject::DeserializeProperties(const Xli::Value& node)
    {
        if (!node.IsObject())
            XLI_THROW("Object node expected, found " + Xli::String(Xli::GetTypeName(node.GetType())));
        // A node without properties is valid and leaves the object as it was.
        Xli::Value props = node.Get("properties");
        if (props.IsUndefined())
            return;
        if (!props.IsObject())
            XLI_THROW("\"properties\" must be an object");

        // Parse every key first, so a bad key fails the load before anything
        // changes; then apply in ascending id order, so loads are reproducible.
        std::vector<std::pair<PropertyId, Xli::Value>> parsed;
        parsed.reserve(props.Count());
        for (const auto& [key, value] : props.Entries())
        {
            // A null value carries no setting and could never be saved again.
            if (value.IsUndefined())
                continue;
            parsed.emplace_back(ParsePropertyKey(key), value);
        }
        // Ids are signed, so the on/off switches, with bit 31 set, are negative and get applied
        // before the other properties. Two keys for one id keep their relative order, and the
        // later one wins.
        std::stable_sort(parsed.begin(), parsed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [id, value] : parsed)
            SetProperty(id, value, ChangeSource::Local);
    }

    // The node's "type" is not checked here, so the caller must already have picked the matching
    // object.
    void SerializableObject::Deserialize(const Xli::Value& node) { DeserializeProperties(node); }
}
