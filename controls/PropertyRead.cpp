#include "controls/PropertyRead.h"

#include "kit/Exception.h"

namespace Vantel::Editable
{
    namespace
    {
        template <typename T, typename Convert>
        T ReadOr(const SerializableObject& object, PropertyId id, T fallback, Convert convert)
        {
            Xli::Value v;
            if (!object.TryGetValue(id, v))
                return fallback;
            try
            {
                return convert(v);
            }
            catch (const Xli::Exception&)
            {
                return fallback;
            }
        }
    }

    bool ToBoolOr(const Xli::Value& value, bool fallback)
    {
        try
        {
            return value.ToBool();
        }
        catch (const Xli::Exception&)
        {
            return fallback;
        }
    }

    bool IsSet(const SerializableObject& object, PropertyId id)
    {
        Xli::Value v;
        return object.TryGetValue(id, v) && !v.IsUndefined() && !(v.IsString() && v.GetString().empty());
    }

    bool ReadBool(const SerializableObject& object, PropertyId id, bool fallback)
    {
        return ReadOr(object, id, fallback, [](const Xli::Value& v) { return v.ToBool(); });
    }

    float ReadFloat(const SerializableObject& object, PropertyId id, float fallback)
    {
        return ReadOr(object, id, fallback, [](const Xli::Value& v) { return v.ToFloat(); });
    }

    int ReadInt(const SerializableObject& object, PropertyId id, int fallback)
    {
        return ReadOr(object, id, fallback, [](const Xli::Value& v) { return v.ToInt(); });
    }
}
