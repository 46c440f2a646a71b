/*
 * Converts between UTF-8 and code points, replacing what is invalid in either direction instead of
 * letting the library's exception out.
 */
#include "render/TextDecode.h"

#include <utf8.h>

#include <string>

namespace Vantel
{
    std::vector<int> DecodeUtf8(std::string_view text)
    {
        std::vector<int> out;
        // A code point takes at least one byte, so the vector never has to grow.
        out.reserve(text.size());
        const char* it = text.data();
        const char* end = text.data() + text.size();
        while (it < end)
        {
            try
            {
                // The checked form: it stops at `end` and throws on bad input.
                out.push_back(int(utf8::next(it, end)));
            }
            catch (const utf8::exception&)
            {
                // A throw leaves `it` in place: the bytes E2 82 41 give U+FFFD twice, then U+0041.
                out.push_back(ReplacementCharacter);
                ++it;
            }
        }
        return out;
    }

    std::string EncodeUtf8(const std::vector<int>& codePoints)
    {
        std::string out;
        for (int c : codePoints)
        {
            bool valid = c >= 0 && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
            utf8::append(char32_t(valid ? c : ReplacementCharacter), std::back_inserter(out));
        }
        return out;
    }
}
