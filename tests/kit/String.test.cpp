#include "kit/String.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

TEST(StringNumbers, FixedTextInTheCLocale)
{
    const std::pair<double, const char*> doubles[] = {
        {0.1234567, "0.123457"}, {2.0, "2.0"},          {-0.0000001, "-0.0"}, {1e-7, "0.0"},
        {123456.5, "123456.5"},  {std::nan(""), "0.0"}, {-HUGE_VAL, "0.0"},
    };
    for (const auto& [value, text] : doubles)
        EXPECT_EQ(Xli::FormatDouble(value), text);
    EXPECT_EQ(Xli::FormatFixed(0.5, 3), "0.500");
    EXPECT_EQ(Xli::FormatFixed(2.0005, 0), "2");
    EXPECT_EQ(Xli::FormatFixed(-1.25, 1), "-1.2"); // round half to even, as printf
}

TEST(StringNumbers, LeadingNumberParsing)
{
    struct Case
    {
        const char* text;
        std::optional<int32_t> asInt;
        std::optional<double> asDouble;
    };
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
    EXPECT_EQ(Xli::ToLower("IMAGE.JpG \xc3\x89"), "image.jpg \xc3\x89");
    EXPECT_EQ(Xli::ToUpper("label"), "LABEL");
    EXPECT_EQ(Xli::Trim(" \t a b \r\n"), "a b");
    EXPECT_EQ(Xli::Trim("   "), "");
    EXPECT_EQ(Xli::Split("a,,b", ','), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(Xli::Split("", ','), (std::vector<std::string>{""}));
}
