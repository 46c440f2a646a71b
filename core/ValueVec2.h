#pragma once

// A 2D vector as a value: the array [x, y] of two numbers, as project files
// and undo states keep positions and sizes.

#include "kit/Value.h"

#include <glm/vec2.hpp>

namespace Vantel
{
    inline Xli::Value Vec2Value(glm::vec2 v)
    {
        Xli::Value a = Xli::Value::MakeArray();
        a.Append(Xli::Value(static_cast<double>(v.x)));
        a.Append(Xli::Value(static_cast<double>(v.y)));
        return a;
    }

    // Reads [x, y]; throws as Value's element access does for other values.
    inline glm::vec2 ValueVec2(const Xli::Value& v) { return {v[0].ToFloat(), v[1].ToFloat()}; }
}
