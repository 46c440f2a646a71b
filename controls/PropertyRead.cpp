/*
 * Looks a setting up in an object and converts it with one of Value's optional conversions, so a
 * missing setting and one that does not convert end in the same fallback. The typed readers differ
 * only in the conversion they pass to ReadOr.
 */
#include "controls/PropertyRead.h"

namespace Vantel::Editable
{
    namespace
    {
        // The stored value converted by as (one of Value's AsX), or fallback.
        template <typename T, typename As>
        T ReadOr(const SerializableObject& object, PropertyId id, T fallback, As as)
        {
            Xli::Value v;
            if (!object.TryGetValue(id, v))
                return fallback;
            return (v.*as)().value_or(fallback);
        }
    }

    bool ToBoolOr(const Xli::Value& value, bool fallback) { return value.AsBool().value_or(fallback); }

    bool IsSet(const SerializableObject& object, PropertyId id)
    {
        Xli::Value v;
        // A stored false or 0 counts as set; only an undefined value or an empty string does not.
        return object.TryGetValue(id, v) && !v.IsUndefined() && !(v.IsString() && v.GetString().empty());
    }

    bool ReadBool(const SerializableObject& object, PropertyId id, bool fallback)
    {
        return ReadOr(object, id, fallback, &Xli::Value::AsBool);
    }

    float ReadFloat(const SerializableObject& object, PropertyId id, float fallback)
    {
        return ReadOr(object, id, fallback, &Xli::Value::AsFloat);
    }

    int ReadInt(const SerializableObject& object, PropertyId id, int fallback)
    {
        return ReadOr(object, id, fallback, &Xli::Value::AsInt);
    }
}
