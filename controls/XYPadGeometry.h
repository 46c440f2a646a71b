#pragma once

// The XY pad's touch mapping, the area a drag may wander in, and the MIDI
// byte of a value within a configured range.

#include "kit/Value.h"
#include "widgets/Rect.h"

#include <glm/vec2.hpp>

#include <cstdint>

namespace Vantel::Editable
{
    struct XYPadGeometry
    {
        // 13 units along every edge are dead margin; y grows downwards; clamped to [0, 1].
        static glm::vec2 TouchToValue(const Rect& r, glm::vec2 p);
        // The rectangle grown by 32 units (left and top edges included, right
        // and bottom excluded).
        static bool WithinDragArea(const Rect& r, glm::vec2 p);
        // int((high - low) * clamp(v) + low), clamped to 0..127. Each end is
        // read as an integer clamped to 0..127; missing, empty or unreadable
        // ends give 0 (low) and 127 (high). low > high inverts.
        static uint8_t RangeToMidi(const Xli::Value& low, const Xli::Value& high, float v);
    };
}
