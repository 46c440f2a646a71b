// Base64 as projects embed their files: padding of the last block, where
// decoding stops, short last blocks, and round trips of every length.

#include "kit/Base64.h"

#include <gtest/gtest.h>

#include <random>

namespace
{
    std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

    TEST(Base64, TheLastBlockIsPaddedToFourCharacters)
    {
        const struct
        {
            const char* bytes;
            const char* text;
        } cases[] = {{"", ""},
                     {"A", "QQ=="},
                     {"AB", "QUI="},
                     {"ABC", "QUJD"},
                     {"ABCD", "QUJDRA=="},
                     {"\xff\xfe\xfd", "//79"},
                     {"\xfb\xef", "++8="}};
        for (const auto& c : cases)
        {
            EXPECT_EQ(Xli::Base64Encode(Bytes(c.bytes)), c.text) << c.bytes;
            EXPECT_EQ(Xli::Base64Decode(c.text), Bytes(c.bytes)) << c.text;
        }
    }

    TEST(Base64, DecodingStopsAtPaddingOrAnyCharacterOutsideTheAlphabet)
    {
        const struct
        {
            const char* text;
            const char* bytes;
        } cases[] = {
            {"QU JD", "A"},        // a space after the second character: one byte, the rest ignored
            {"QUJDR", "ABC"},      // a lone last character gives nothing
            {"QQ==QUJD", "A"},     // nothing after the padding
            {"QUJD\nQUJD", "ABC"}, // a line feed ends it too
            {"QUJ", "AB"},         // three characters without padding: two bytes
            {"!QUJD", ""},
        };
        for (const auto& c : cases)
            EXPECT_EQ(Xli::Base64Decode(c.text), Bytes(c.bytes)) << c.text;
    }

    TEST(Base64, EveryLengthRoundTrips)
    {
        std::mt19937 random(7);
        for (size_t length = 0; length <= 64; ++length)
        {
            std::vector<uint8_t> bytes(length);
            for (auto& b : bytes)
                b = uint8_t(random());
            const Xli::String text = Xli::Base64Encode(bytes);
            EXPECT_EQ(text.size(), (length + 2) / 3 * 4);
            EXPECT_EQ(Xli::Base64Decode(text), bytes) << length;
        }
    }
}
