/*
 * Cleans a text in place while it is being typed, according to the field's input mode. The address
 * modes first settle the leading slash, then every mode but Free drops the bytes it does not keep.
 * Both steps add to the same shift count.
 */
#include "editor/InputFilter.h"

#include <algorithm>
#include <string_view>

namespace Vantel
{
    namespace
    {
        bool Keeps(InputMode mode, char c)
        {
            const bool digit = c >= '0' && c <= '9';
            switch (mode)
            {
            case InputMode::OscAddress: return std::string_view(" *,?[]{}#").find(c) == std::string_view::npos;
            case InputMode::OscAddressWildcard: return std::string_view(" *,?[]{}").find(c) == std::string_view::npos;
            case InputMode::Digits: return digit;
            case InputMode::DigitsAndSpaces: return digit || c == ' ';
            case InputMode::Decimal: return digit || c == '.';
            case InputMode::Free: break;
            }
            return true;
        }

        // One leading slash per change: prepended when missing, a doubled one reduced.
        void EnsureLeadingSlash(Xli::String& text, int& shift)
        {
            // An emptied field stays empty and gets no slash.
            if (text.empty())
                return;
            if (text[0] != '/')
            {
                text.insert(text.begin(), '/');
                ++shift;
            }
            else if (text.size() > 1 && text[1] == '/')
            {
                text.erase(text.begin());
                --shift;
            }
        }
    }

    void FilterInput(InputMode mode, Xli::String& text, int& shift)
    {
        if (mode == InputMode::Free)
            return;
        // For "foo bar" the slash raises the shift to 1 and the removed space brings it back to 0,
        // leaving "/foobar".
        if (mode == InputMode::OscAddress || mode == InputMode::OscAddressWildcard)
            EnsureLeadingSlash(text, shift);
        const auto kept = std::remove_if(text.begin(), text.end(), [mode](char c) { return !Keeps(mode, c); });
        // Counted before the erase, while the leftover tail still has the length of what was
        // removed: "a1b2" in Digits mode keeps "12" and lowers the shift by 2.
        shift -= int(text.end() - kept);
        text.erase(kept, text.end());
    }
}
