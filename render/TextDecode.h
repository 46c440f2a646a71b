#pragma once

// UTF-8 decoding for drawing and measuring. Text comes from project files and
// OSC peers, so it may be anything: every byte that does not start a valid,
// complete sequence becomes one U+FFFD (the replacement character) and
// decoding goes on with the next byte. Nothing is read past the text's end.

#include <string_view>
#include <vector>

namespace Vantel
{
    inline constexpr int ReplacementCharacter = 0xFFFD;

    std::vector<int> DecodeUtf8(std::string_view text);
    // The code points as UTF-8 (code points that are not valid become U+FFFD).
    std::string EncodeUtf8(const std::vector<int>& codePoints);
}
