#pragma once
// Xli::String is the kit's byte string: an alias of std::string, so it converts
// freely to and from std::string, const char* (construction) and std::string_view.
// It knows no encoding: UTF-8 text passes through as bytes.
//
// Number text here never follows the process locale: it is always the C form
// ("0.5", never "0,5").
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Xli
{
    using String = std::string;

    // ASCII case mapping; bytes 0x80 and above are left as they are.
    String ToLower(std::string_view text);
    String ToUpper(std::string_view text);

    // Removes leading and trailing spaces, tabs, carriage returns and line feeds.
    String Trim(std::string_view text);

    // Splits at every occurrence of the separator; "a,,b" gives "a", "", "b".
    std::vector<String> Split(std::string_view text, char separator);

    // "%lf" (six decimals) with trailing zeros removed down to one digit after
    // the point: 2 -> "2.0", 0.1234567 -> "0.123457". NaN and infinities give "0.0".
    String FormatDouble(double value);
    // Appends FormatDouble's text to the string.
    void AppendDouble(String& out, double value);

    // "%.Nlf" in the C locale: FormatFixed(0.5, 3) -> "0.500". NaN and
    // infinities give "nan", "inf" and "-inf" as printf does.
    String FormatFixed(double value, int decimals);

    // Leading-number parsers (leading spaces skipped, then the longest number
    // prefix; "12abc" -> 12). They return false when the text does not start
    // with a number. Integers keep their low 32 bits (ParseInt) or 64 bits.
    bool ParseInt(std::string_view text, int32_t& out);
    bool ParseInt64(std::string_view text, int64_t& out);
    bool ParseDouble(std::string_view text, double& out);
}
