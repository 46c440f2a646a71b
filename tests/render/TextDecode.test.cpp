#include "render/TextDecode.h"

#include <gtest/gtest.h>

#include <random>

using Vantel::DecodeUtf8;
using Vantel::ReplacementCharacter;

TEST(TextDecode, BadBytesBecomeReplacementsAndNothingIsReadPastTheEnd)
{
    constexpr int R = ReplacementCharacter;
    struct Case
    {
        std::string text;
        std::vector<int> codePoints;
    } cases[] = {
        {"", {}},
        {"VERSION 1.7.3", {'V', 'E', 'R', 'S', 'I', 'O', 'N', ' ', '1', '.', '7', '.', '3'}},
        {"\xC3\xA9t\xC3\xA9", {0xE9, 't', 0xE9}},
        {"\xF3\xB0\x8E\x9B", {0xF039B}},    // a four-byte icon code point
        {"\xC3", {R}},                      // cut short at the end
        {"\xF3\xB0\x8E", {R, R, R}},        // cut short: each byte is bad
        {"\x80x", {R, 'x'}},                // a stray continuation byte
        {"\xC0\xAF", {R, R}},               // an overlong form
        {"\xED\xA0\x80", {R, R, R}},        // an encoded surrogate
        {"\xF4\x90\x80\x80", {R, R, R, R}}, // beyond U+10FFFF
        {std::string("a\0b", 3), {'a', 0, 'b'}},
    };
    for (const Case& c : cases)
    {
        // Decode from a copy that ends exactly at the text's end, so any read
        // past it is seen by the address sanitizer.
        std::vector<char> exact(c.text.begin(), c.text.end());
        EXPECT_EQ(DecodeUtf8(std::string_view(exact.data(), exact.size())), c.codePoints) << c.text;
    }
}

TEST(TextDecode, EncodeRoundTrips)
{
    std::vector<int> codePoints = {'A', 0xE9, 0x20AC, 0xF0616};
    EXPECT_EQ(DecodeUtf8(Vantel::EncodeUtf8(codePoints)), codePoints);
    EXPECT_EQ(Vantel::EncodeUtf8({0xD800, 0x110000}), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(TextDecode, RandomBytesDecodeWithinBounds)
{
    // Bytes as an OSC peer might send them: every code point that comes out
    // is a valid one, and each input byte yields at most one.
    std::mt19937 random(1234);
    for (int i = 0; i < 1000; ++i)
    {
        std::vector<char> bytes(random() % 24);
        for (char& b : bytes)
            b = char(random() % 256);
        std::vector<int> cps = DecodeUtf8(std::string_view(bytes.data(), bytes.size()));
        ASSERT_LE(cps.size(), bytes.size());
        for (int c : cps)
            ASSERT_TRUE(c >= 0 && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF)) << c;
    }
}
