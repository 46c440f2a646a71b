#pragma once

// Settings a parent control hands down to its parts (matrix cells, piano
// keys): an empty setting clears the parts' own, and a MIDI CC or note
// number numbers them one after another.

#include "kit/Exception.h"
#include "kit/Value.h"

#include <string>

namespace Vantel::Editable
{
    // Undefined, or a value whose text is empty; false for one that has no text.
    bool IsEmptyText(const Xli::Value& value);

    // Hands a MIDI CC or note setting down to count parts through
    // setPart(index, value): an empty setting gives every part "", a number
    // gives part i that number plus i (as text), and a setting that is no
    // number changes nothing.
    template <typename SetPart>
    void NumberParts(const Xli::Value& value, int count, SetPart setPart)
    {
        if (IsEmptyText(value))
        {
            for (int i = 0; i < count; ++i)
                setPart(i, Xli::Value(""));
            return;
        }
        int base = 0;
        const std::optional<int> read = value.AsInt();
        if (!read)
            return;
        base = *read;
        for (int i = 0; i < count; ++i)
            setPart(i, Xli::Value(std::to_string(static_cast<long long>(base) + i))); // never wraps
    }
}
