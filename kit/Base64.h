#pragma once
// Base64 text in the standard alphabet of RFC 4648 (A-Z, a-z, 0-9, "+", "/"),
// as projects embed their pictures and shader sources.
#include "kit/String.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Xli
{
    // Three bytes to four characters; the last block is padded with "=" to four.
    String Base64Encode(std::span<const uint8_t> bytes);

    // Decoding stops at the first "=" or at the first character outside the
    // alphabet (a space, a line feed); a final block of two or three
    // characters gives one or two bytes, a single character gives nothing.
    std::vector<uint8_t> Base64Decode(std::string_view text);
}
