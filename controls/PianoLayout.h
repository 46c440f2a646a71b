#pragma once

// The keyboard arithmetic of the piano: how many black keys go with a number
// of white keys, the chromatic order of the keys and where each key lies.

#include "kit/Value.h"
#include "widgets/Rect.h"

#include <vector>

namespace Vantel::Editable
{
    struct PianoLayout
    {
        static constexpr int MinKeys = 1;
        static constexpr int MaxKeys = 42;

        // A key count from a file, the pasteboard or an OSC peer, brought into 1..42.
        static int ClampKeyCount(int count);

        // Whether a black key follows white key i of k (every white key but E,
        // B and the last one).
        static bool HasBlackAfter(int white, int whiteCount);
        static int BlackKeyCount(int whiteCount);

        struct KeyRef
        {
            bool black;
            int index; // in the white or the black list
        };
        // The keys from the left in chromatic order: each white key, then the
        // black key after it; position n in the result is the key's note offset.
        static std::vector<KeyRef> ChromaticOrder(int whiteCount);

        // Bounds relative to the piano of w x h.
        static Rect WhiteKeyBounds(int index, int whiteCount, float w, float h);
        static Rect BlackKeyBounds(int index, int whiteCount, float w, float h);
    };
}
