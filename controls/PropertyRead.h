#pragma once

// Reading a control's settings as plain values for drawing and behaviour: a
// setting that is not stored, or whose value does not convert (a file may
// hold anything), reads as the fallback.

#include "core/SerializableObject.h"

namespace Vantel::Editable
{
    // The value as a bool, or fallback when it does not convert.
    bool ToBoolOr(const Xli::Value& value, bool fallback);

    // Whether the setting is stored and is neither undefined nor empty text.
    bool IsSet(const SerializableObject& object, PropertyId id);

    bool ReadBool(const SerializableObject& object, PropertyId id, bool fallback = false);
    float ReadFloat(const SerializableObject& object, PropertyId id, float fallback = 0.0f);
    int ReadInt(const SerializableObject& object, PropertyId id, int fallback = 0);
}
