#pragma once
// The text rules of widget bindings: how typed OSC addresses are stored, how
// extra OSC argument tokens become values, how MIDI number lists are read,
// and when a new property value counts as a change worth sending. Number
// text is always read in the C form, whatever the process locale.

#include "kit/String.h"
#include "kit/Value.h"

#include <string_view>
#include <vector>

namespace Vantel
{

    // The value an OSC address property stores: non-texts, the empty text and
    // texts starting with "/" unchanged; any other text gets a leading "/", and
    // every space, "#", "*", ",", "?", "[", "]", "{", "}" and non-printable byte
    // becomes "_" ('fader 1' -> '/fader_1').
    Xli::Value FormOscAddress(const Xli::Value& value);

    // One token of the extra OSC arguments: nothing (Undefined) for the empty
    // token; digits and "-" only: an Integer (Int64 when it does not fit), negated
    // when any "-" occurs; else a Double when the whole token is a C number; else
    // the token as a String. Digit runs too long for 64 bits are read as numbers.
    Xli::Value ParseOscToken(std::string_view token);

    // The extra argument text split into tokens at runs of spaces.
    std::vector<std::string_view> SplitOscTokens(std::string_view text);

    // A sequence of decimal integers separated by white space, read as strtol
    // does, stopping at the first text that is not a number ('1,2' gives 1).
    // Values beyond the range of int saturate.
    std::vector<int> ReadNumberList(std::string_view text);

    // Whether `value` differs from `stored` (what the store holds, Integer 0 when
    // absent): compared as doubles when either is a Double, a NaN always
    // differing; otherwise by the store's equality. Conversion failures differ.
    bool ValueDiffers(const Xli::Value& stored, const Xli::Value& value);

} // namespace Vantel
