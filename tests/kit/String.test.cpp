/*
 * Pins down how numbers become text and text becomes numbers, plus small text helpers. Fixed
 * tables cover the chosen edge cases, and a randomised test compares FormatDouble with a reference
 * built on std::to_chars. The random seed is fixed, so a failure repeats on the next run.
 */
#include "kit/String.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <optional>
#include <random>

TEST(StringNumbers, FixedTextInTheCLocale)
{
    const std::pair<double, const char*> doubles[] = {
        {0.1234567, "0.123457"},
        {2.0, "2.0"},
        {-0.0000001, "-0.0"},
        {1e-7, "0.0"},
        {123456.5, "123456.5"},
        {std::nan(""), "0.0"},
        {-HUGE_VAL, "0.0"},
        // Exact halves of the sixth decimal round to even; -0 keeps its sign.
        {0.0078125, "0.007812"},
        {0.0234375, "0.023438"},
        {-0.0078125, "-0.007812"},
        {-0.0, "-0.0"},
        {9999999999999.5, "9999999999999.5"},
        {1e13, "10000000000000.0"},
        {1e20, "100000000000000000000.0"},
        {123456789012345680.0, "123456789012345680.0"},
        {4.9e-324, "0.0"},
        {0.0000005, "0.0"},
        {0.0000015, "0.000002"},
    };
    for (const auto& [value, text] : doubles)
        EXPECT_EQ(Xli::FormatDouble(value), text);
    EXPECT_EQ(Xli::FormatFixed(0.5, 3), "0.500");
    EXPECT_EQ(Xli::FormatFixed(2.0005, 0), "2");
    EXPECT_EQ(Xli::FormatFixed(-1.25, 1), "-1.2"); // round half to even, as printf
}

// The writer's text of a double is "%lf" trimmed: compared with the general
// fixed conversion over random bit patterns, plain decimals and binary
// fractions of every size.
TEST(StringNumbers, FixedTextIsTheExactConversionTrimmed)
{
    auto reference = [](double value) -> std::string {
        // Handled first because to_chars would give letters, not digits, for these values.
        if (!std::isfinite(value))
            return "0.0";
        // The longest result has a sign, 309 digits, a point and 6 decimals, 317 characters in
        // all.
        char buffer[400];
        char* end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6).ptr;
        // Drops trailing zeros but keeps one digit after the point: 2.500000 becomes 2.5 and
        // 2.000000 becomes 2.0.
        while (end[-1] == '0' && end[-2] != '.')
            end--;
        return std::string(buffer, end);
    };
    std::mt19937_64 random(7);
    int wrong = 0;
    for (int i = 0; i < 200000; i++)
    {
        // The second kind steps by 0.0000005 and the last adds that amount to a six-decimal
        // number, so both land on or next to the halves where rounding is decided.
        const double values[] = {
            std::bit_cast<double>(random()),
            double(int64_t(random() % 2000000001) - 1000000000) / 2e6,
            std::ldexp(double(random() >> 11), -int(random() % 120)),
            double(random() % 100000000) / 1e6 + 5e-7,
        };
        for (double value : values)
            for (double v : {value, -value, std::nextafter(value, 0.0), std::nextafter(value, HUGE_VAL)})
                if (Xli::FormatDouble(v) != reference(v) && wrong++ < 5)
                    ADD_FAILURE() << std::hexfloat << v << ": " << Xli::FormatDouble(v) << " instead of " << reference(v);
    }
    EXPECT_EQ(wrong, 0);
}

TEST(StringNumbers, LeadingNumberParsing)
{
    struct Case
    {
        const char* text;
        std::optional<int32_t> asInt;
        std::optional<double> asDouble;
    };
    // Reading stops at the first character that does not fit: "1e3x" is 1 as an int but 1000 as a
    // double, and "1e" is 1 because its exponent has no digits. Too large a double gives infinity
    // and still succeeds.
    const Case cases[] = {
        {"12abc", 12, 12.0},
        {"  -7", -7, -7.0},
        {"+3", 3, 3.0},
        {"3000000000", -1294967296, 3e9},
        {"0.5", 0, 0.5},
        {".5", std::nullopt, 0.5},
        {"1e3x", 1, 1000.0},
        {"1e", 1, 1.0},
        {"-", std::nullopt, std::nullopt},
        {"abc", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"1e999", 1, HUGE_VAL},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        int32_t i = 0;
        double d = 0;
        EXPECT_EQ(Xli::ParseInt(c.text, i) ? std::optional<int32_t>(i) : std::nullopt, c.asInt);
        EXPECT_EQ(Xli::ParseDouble(c.text, d) ? std::optional<double>(d) : std::nullopt, c.asDouble);
    }
}

TEST(StringText, CaseTrimAndSplit)
{
    // Only ASCII letters change; the two bytes of the accented letter stay as they are.
    EXPECT_EQ(Xli::ToLower("IMAGE.JpG \xc3\x89"), "image.jpg \xc3\x89");
    EXPECT_EQ(Xli::ToUpper("label"), "LABEL");
    EXPECT_EQ(Xli::Trim(" \t a b \r\n"), "a b");
    EXPECT_EQ(Xli::Trim("   "), "");
    EXPECT_EQ(Xli::Split("a,,b", ','), (std::vector<std::string>{"a", "", "b"}));
    // Empty text gives one empty part, not an empty list.
    EXPECT_EQ(Xli::Split("", ','), (std::vector<std::string>{""}));
}
