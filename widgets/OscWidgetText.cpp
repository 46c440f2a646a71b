/*
 * Turns text typed into widget properties into OSC addresses, argument values and number lists,
 * and decides whether a new property value differs from the stored one. The functions share no
 * state except one C locale object, made on first use. SplitOscTokens yields pieces that
 * ParseOscToken can take, and that function tries an integer first, then a floating-point number,
 * then plain text.
 */
#include "widgets/OscWidgetText.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <string>

namespace Vantel
{

    namespace
    {

        // The slash is not in the list, so an address keeps its levels. Taking an unsigned char
        // puts bytes of 0x80 and above into the last range, so a two-byte UTF-8 letter becomes two
        // underscores.
        bool IsReplacedInAddress(unsigned char c)
        {
            switch (c)
            {
            case ' ':
            case '#':
            case '*':
            case ',':
            case '?':
            case '[':
            case ']':
            case '{':
            case '}': return true;
            default: return c < 0x20 || c >= 0x7f;
            }
        }

        // strtod in the C locale; true when it consumed the whole text.
        bool ReadWholeDouble(const std::string& text, double& out)
        {
            static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
            if (text.empty())
                return false;
            char* end = nullptr;
            out = strtod_l(text.c_str(), &end, cLocale);
            // strtod skips leading white space and also accepts forms such as "1e3", "inf" and
            // "nan". Trailing text or an embedded null byte leaves end short of the full size, so
            // "1.5x" is refused.
            return end == text.c_str() + text.size();
        }

        bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

    } // namespace

    Xli::Value FormOscAddress(const Xli::Value& value)
    {
        if (!value.IsString())
            return value;
        const Xli::String& text = value.GetString();
        if (text.empty() || text[0] == '/')
            return value;
        Xli::String formed = "/" + text;
        for (char& c : formed)
            if (IsReplacedInAddress(static_cast<unsigned char>(c)))
                c = '_';
        return Xli::Value(formed);
    }

    Xli::Value ParseOscToken(std::string_view token)
    {
        if (token.empty())
            return Xli::Value();
        bool integral = true;
        bool negative = false;
        for (char c : token)
        {
            // A minus counts wherever it stands: "1-2" has the digits 12 and ends as -12. A "+" or
            // "." clears integral and leaves the token to the floating-point read.
            if (c == '-')
                negative = true;
            else if (c < '0' || c > '9')
                integral = false;
        }
        if (integral)
        {
            uint64_t magnitude = 0;
            bool overflow = false;
            for (char c : token)
            {
                if (c == '-')
                    continue;
                const unsigned digit = unsigned(c - '0');
                // Tests before multiplying that magnitude * 10 + digit stays within 2^63. After
                // 922337203685477580, an 8 passes and gives exactly 2^63, while a 9 lowers the
                // quotient to 922337203685477579 and overflows.
                if (magnitude > (uint64_t(INT64_MAX) + 1 - digit) / 10)
                {
                    overflow = true;
                    break;
                }
                magnitude = magnitude * 10 + digit;
            }
            const bool fits = negative ? magnitude <= uint64_t(INT64_MAX) + 1 : magnitude <= uint64_t(INT64_MAX);
            if (!overflow && fits)
            {
                // Negating while still unsigned avoids signed overflow: 2^63 wraps to itself and
                // converts to the smallest int64_t.
                const int64_t n = negative ? int64_t(0 - magnitude) : int64_t(magnitude);
                if (n >= INT32_MIN && n <= INT32_MAX)
                    return Xli::Value(int32_t(n));
                return Xli::Value(n);
            }
            // Too long for 64 bits: read below as a number, if it is one.
        }
        double d = 0;
        if (ReadWholeDouble(std::string(token), d))
            return Xli::Value(d);
        return Xli::Value(std::string_view(token));
    }

    std::vector<std::string_view> SplitOscTokens(std::string_view text)
    {
        std::vector<std::string_view> tokens;
        std::size_t i = 0;
        while (i < text.size())
        {
            while (i < text.size() && text[i] == ' ')
                ++i;
            const std::size_t start = i;
            while (i < text.size() && text[i] != ' ')
                ++i;
            // The views point into the caller's characters, which must outlive them. Trailing
            // spaces leave start at the end of the text, so no empty token is added.
            if (i > start)
                tokens.push_back(text.substr(start, i - start));
        }
        return tokens;
    }

    std::vector<int> ReadNumberList(std::string_view text)
    {
        std::vector<int> numbers;
        std::size_t i = 0;
        for (;;)
        {
            while (i < text.size() && IsSpace(text[i]))
                ++i;
            std::size_t j = i;
            bool negative = false;
            if (j < text.size() && (text[j] == '+' || text[j] == '-'))
                negative = text[j++] == '-';
            const std::size_t digits = j;
            long long n = 0;
            while (j < text.size() && text[j] >= '0' && text[j] <= '9')
            {
                // Once n passes INT_MAX, further digits are consumed but not added, so n cannot
                // overflow. "99999999999" stops at 9999999999 and is clamped to 2147483647.
                if (n <= INT_MAX)
                    n = n * 10 + (text[j] - '0');
                ++j;
            }
            // Reached at the end of the text, at a foreign character, or at a sign without digits;
            // the numbers read so far are kept.
            if (j == digits)
                return numbers;
            n = negative ? -n : n;
            numbers.push_back(int(std::clamp<long long>(n, INT_MIN, INT_MAX)));
            i = j;
        }
    }

    bool ValueDiffers(const Xli::Value& stored, const Xli::Value& value)
    {
        if (stored.IsDouble() || value.IsDouble())
        {
            const std::optional<double> a = stored.AsDouble();
            const std::optional<double> b = value.AsDouble();
            // Integer 1 and Double 1.0 count as equal here.
            return !a || !b || std::isnan(*a) || std::isnan(*b) || *a != *b;
        }
        return !(stored == value);
    }

} // namespace Vantel
