/*
 * Converts bytes to Base64 text and back, three bytes to four characters. Both directions share
 * one alphabet: the encoder indexes it, and the decoder uses a reverse table built from it at
 * compile time.
 */
#include "kit/Base64.h"

#include <array>

namespace Xli
{
    namespace
    {
        constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        constexpr int8_t NotInAlphabet = -1;

        constexpr std::array<int8_t, 256> MakeReverseTable()
        {
            std::array<int8_t, 256> table{};
            for (auto& entry : table)
                entry = NotInAlphabet;
            // The index goes through uint8_t because a plain char may be negative.
            for (int i = 0; i < 64; ++i)
                table[static_cast<uint8_t>(Alphabet[i])] = static_cast<int8_t>(i);
            return table;
        }

        constexpr std::array<int8_t, 256> Reverse = MakeReverseTable();
    }

    String Base64Encode(std::span<const uint8_t> bytes)
    {
        String out;
        out.reserve((bytes.size() + 2) / 3 * 4);
        size_t i = 0;
        // Written as i + 3 because size() - 3 would wrap around for inputs under three bytes.
        for (; i + 3 <= bytes.size(); i += 3)
        {
            const uint32_t block = uint32_t(bytes[i]) << 16 | uint32_t(bytes[i + 1]) << 8 | bytes[i + 2];
            for (int shift = 18; shift >= 0; shift -= 6)
                out += Alphabet[(block >> shift) & 63];
        }
        const size_t rest = bytes.size() - i;
        if (rest > 0)
        {
            // The missing bytes count as zero bits: the single byte 0x4D gives the indices 19 and
            // 16, hence "TQ==".
            uint32_t block = uint32_t(bytes[i]) << 16;
            if (rest == 2)
                block |= uint32_t(bytes[i + 1]) << 8;
            out += Alphabet[(block >> 18) & 63];
            out += Alphabet[(block >> 12) & 63];
            out += rest == 2 ? Alphabet[(block >> 6) & 63] : '=';
            out += '=';
        }
        return out;
    }

    // Stops at the first character outside the alphabet, line breaks included, and returns what
    // was decoded up to there.
    std::vector<uint8_t> Base64Decode(std::string_view text)
    {
        std::vector<uint8_t> out;
        out.reserve(text.size() / 4 * 3 + 2);
        uint32_t block = 0;
        int count = 0;
        for (char c : text)
        {
            const int8_t value = Reverse[static_cast<uint8_t>(c)];
            if (value == NotInAlphabet) // "=" included
                break;
            block = block << 6 | uint32_t(value);
            if (++count == 4)
            {
                out.push_back(uint8_t(block >> 16));
                out.push_back(uint8_t(block >> 8));
                out.push_back(uint8_t(block));
                block = 0;
                count = 0;
            }
        }
        // A short last block: two characters carry one byte, three carry two.
        if (count == 2)
            out.push_back(uint8_t(block >> 4));
        else if (count == 3)
        {
            out.push_back(uint8_t(block >> 10));
            out.push_back(uint8_t(block >> 2));
        }
        return out;
    }
}
