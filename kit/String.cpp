/*
 * Converts text case, trims and splits text, and turns numbers into text and back without regard
 * to the locale. The integer parsers share ParseWrapped, and AppendDouble tries the integer
 * arithmetic of MillionthsOf before the general conversion. The parsers skip leading white space,
 * read the longest number they find and ignore what follows; on failure they return false and
 * leave the output untouched.
 */
#include "kit/String.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <optional>

namespace Xli
{
    // Only ASCII letters change, so the bytes of UTF-8 sequences pass through intact.
    String ToLower(std::string_view text)
    {
        String out(text);
        for (char& c : out)
            if (c >= 'A' && c <= 'Z')
                c = char(c - 'A' + 'a');
        return out;
    }

    String ToUpper(std::string_view text)
    {
        String out(text);
        for (char& c : out)
            if (c >= 'a' && c <= 'z')
                c = char(c - 'a' + 'A');
        return out;
    }

    namespace
    {
        bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
        bool IsDigit(char c) { return c >= '0' && c <= '9'; }

        std::string_view SkipSpaces(std::string_view text)
        {
            size_t i = 0;
            while (i < text.size() && IsSpace(text[i]))
                i++;
            return text.substr(i);
        }

        // Digits after an optional sign, accumulated with wrap-around so that
        // any number of digits keeps exactly the low bits.
        template <class U>
        bool ParseWrapped(std::string_view text, U& out)
        {
            text = SkipSpaces(text);
            size_t i = 0;
            bool negative = false;
            if (i < text.size() && (text[i] == '-' || text[i] == '+'))
                negative = text[i++] == '-';
            if (i >= text.size() || !IsDigit(text[i]))
                return false;
            U value = 0;
            // Stops at the first other character, so "12px" gives 12. In 32 bits "4294967297"
            // wraps to 1.
            while (i < text.size() && IsDigit(text[i]))
                value = U(value * 10u + U(text[i++] - '0'));
            // Negated in the unsigned type, where wrap-around is defined: "-1" becomes all one
            // bits, which ParseInt casts to -1.
            out = negative ? U(U(0) - value) : value;
            return true;
        }
    }

    String Trim(std::string_view text)
    {
        size_t begin = 0, end = text.size();
        while (begin < end && IsSpace(text[begin]))
            begin++;
        while (end > begin && IsSpace(text[end - 1]))
            end--;
        return String(text.substr(begin, end - begin));
    }

    // Gives one part more than there are separators, empty ones included: "a,,b" yields "a", ""
    // and "b", and empty text yields one empty part.
    std::vector<String> Split(std::string_view text, char separator)
    {
        std::vector<String> parts;
        size_t start = 0;
        for (;;)
        {
            size_t at = text.find(separator, start);
            if (at == std::string_view::npos)
            {
                parts.emplace_back(text.substr(start));
                return parts;
            }
            parts.emplace_back(text.substr(start, at - start));
            start = at + 1;
        }
    }

    namespace
    {
        // |value| * 10^6 rounded to an integer as "%.6lf" rounds it (the exact
        // binary value, half to even), for |value| < 10^13 so that the
        // result fits; nothing for other values.
        std::optional<uint64_t> MillionthsOf(double value)
        {
            value = std::fabs(value);
            // Written as a negated comparison so that NaN is turned away as well.
            if (!(value < 1e13))
                return std::nullopt;
            const uint64_t bits = std::bit_cast<uint64_t>(value);
            // fabs cleared the sign bit, so the bits above the mantissa are the exponent alone.
            const int exponent = int(bits >> 52);
            uint64_t mantissa = bits & ((uint64_t(1) << 52) - 1);
            if (exponent == 0)
                return 0; // subnormal: far below half a millionth
            mantissa |= uint64_t(1) << 52;
            // 1075 is the exponent bias 1023 plus the 52 mantissa bits. For 1.5 the shift is 52
            // and the result 1500000.
            const int shift = 1075 - exponent; // value = mantissa / 2^shift
            if (shift <= 0)
                return (mantissa << -shift) * 1000000u;
            // The scaled mantissa stays below 2^73, so such a value is far under half a millionth;
            // the limit also keeps the 128-bit shifts below in range.
            if (shift >= 127)
                return 0;
            const unsigned __int128 scaled = (unsigned __int128)mantissa * 1000000u;
            uint64_t whole = uint64_t(scaled >> shift);
            const unsigned __int128 rest = scaled & ((((unsigned __int128)1) << shift) - 1);
            // A tie goes to the even neighbour: 0.0078125 is exactly 7812.5 millionths and gives
            // 7812, while 0.0234375 is 23437.5 and gives 23438.
            const unsigned __int128 half = ((unsigned __int128)1) << (shift - 1);
            if (rest > half || (rest == half && (whole & 1)))
                whole++;
            return whole;
        }
    }

    void AppendDouble(String& out, double value)
    {
        // Infinities and NaN have no JSON form, so they are written as a plain zero.
        if (!std::isfinite(value))
        {
            out += "0.0";
            return;
        }
        // The largest double has 309 digits before the point; with sign, point and six decimals
        // that fits easily.
        char buffer[400];
        char* end;
        if (const std::optional<uint64_t> millionths = MillionthsOf(value))
        {
            // The common case without the general conversion: the same text.
            char* p = buffer;
            // signbit rather than a comparison with zero, so negative zero keeps its sign as in
            // the general conversion.
            if (std::signbit(value))
                *p++ = '-';
            p = std::to_chars(p, buffer + 32, *millionths / 1000000u).ptr;
            *p++ = '.';
            // The digits are filled in from the right so that leading zeros survive: 1.05 is
            // 1050000 millionths, giving "1.050000", which is then trimmed to "1.05".
            uint32_t fraction = uint32_t(*millionths % 1000000u);
            for (int i = 5; i >= 0; i--, fraction /= 10)
                p[i] = char('0' + fraction % 10);
            end = p + 6;
        }
        else
            end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6).ptr;
        // Six decimals always give a point, so the trimming stops at "x.0".
        while (end[-1] == '0' && end[-2] != '.')
            end--;
        out.append(buffer, end);
    }

    String FormatDouble(double value)
    {
        String out;
        AppendDouble(out, value);
        return out;
    }

    String FormatFixed(double value, int decimals)
    {
        if (decimals < 0)
            decimals = 0;
        // With at most 60 decimals, even the largest double needs 371 characters and fits the
        // buffer.
        if (decimals > 60)
            decimals = 60;
        char buffer[400];
        auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
        return String(buffer, result.ptr);
    }

    bool ParseInt(std::string_view text, int32_t& out)
    {
        uint32_t value;
        if (!ParseWrapped(text, value))
            return false;
        out = int32_t(value);
        return true;
    }

    bool ParseInt64(std::string_view text, int64_t& out)
    {
        uint64_t value;
        if (!ParseWrapped(text, value))
            return false;
        out = int64_t(value);
        return true;
    }

    // Marks out the number by hand before from_chars sees it, since from_chars refuses a leading
    // plus and would accept words such as "inf".
    bool ParseDouble(std::string_view text, double& out)
    {
        text = SkipSpaces(text);
        size_t i = 0;
        bool negative = false;
        if (i < text.size() && (text[i] == '-' || text[i] == '+'))
            negative = text[i++] == '-';
        size_t start = i;
        bool digits = false;
        while (i < text.size() && IsDigit(text[i]))
            i++, digits = true;
        if (i < text.size() && text[i] == '.')
        {
            i++;
            while (i < text.size() && IsDigit(text[i]))
                i++, digits = true;
        }
        // One digit on either side of the point is enough: ".5" and "5." pass, "." does not.
        if (!digits)
            return false;
        if (i < text.size() && (text[i] == 'e' || text[i] == 'E'))
        {
            size_t e = i + 1;
            if (e < text.size() && (text[e] == '-' || text[e] == '+'))
                e++;
            // The exponent counts only if a digit follows; otherwise the number ends before the e,
            // so "2em" gives 2.
            if (e < text.size() && IsDigit(text[e]))
            {
                while (e < text.size() && IsDigit(text[e]))
                    e++;
                i = e;
            }
        }
        double value = 0;
        auto result = std::from_chars(text.data() + start, text.data() + i, value);
        if (result.ec == std::errc::invalid_argument)
            return false;
        // Out of range: from_chars leaves the value alone; give the nearest extreme.
        if (result.ec == std::errc::result_out_of_range)
        {
            size_t epos = text.substr(start, i - start).find_first_of("eE");
            bool tiny = epos != std::string_view::npos && text[start + epos + 1] == '-';
            value = tiny ? 0.0 : HUGE_VAL;
        }
        // The sign was left out of the conversion and is applied here, so it also reaches zero and
        // the out-of-range results.
        out = negative ? -value : value;
        return true;
    }
}
