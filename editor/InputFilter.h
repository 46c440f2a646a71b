#pragma once

// The input filters of the text fields: what each input mode keeps of a
// text being typed, and by how many bytes the change moved the text before
// the caret (the shift count the keyboard moves its caret by).

#include "kit/String.h"

namespace Vantel
{
    enum class InputMode : int
    {
        Free = 0,
        // Leading "/" ensured, a doubled leading slash reduced, and space
        // * , ? [ ] { } # removed.
        OscAddress = 1,
        // As OscAddress but "#" remains.
        OscAddressWildcard = 2,
        Digits = 3,
        DigitsAndSpaces = 4,
        Decimal = 5,
    };

    // Rewrites the text in place; the shift count rises by 1 for a prepended
    // "/" and falls by 1 for every byte removed.
    void FilterInput(InputMode mode, Xli::String& text, int& shift);
}
