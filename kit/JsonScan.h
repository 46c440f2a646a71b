#pragma once
// Byte scans of the JSON reader and writer, eight bytes at a time. Private to the kit.
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace Xli::Detail::JsonScan
{
    // The bytes a string holds as they stand: not a control character, a
    // quote or a backslash.
    inline constexpr auto kPlain = [] {
        std::array<bool, 256> plain{};
        for (int c = 0x20; c < 256; c++)
            plain[size_t(c)] = c != '"' && c != '\\';
        return plain;
    }();

    // Space, tab, line feed, carriage return.
    inline constexpr auto kSpace = [] {
        std::array<bool, 256> space{};
        for (unsigned char c : {' ', '\t', '\n', '\r'})
            space[c] = true;
        return space;
    }();

    namespace Word
    {
        constexpr uint64_t Ones = 0x0101010101010101ull;
        constexpr uint64_t High = 0x8080808080808080ull;

        // Eight bytes with the first in memory in the lowest byte.
        inline uint64_t Load(const char* p)
        {
            uint64_t word;
            std::memcpy(&word, p, sizeof word);
            if constexpr (std::endian::native == std::endian::big)
                word = __builtin_bswap64(word);
            return word;
        }

        // The high bit of each byte below n (at most 0x80). A borrow can mark
        // a byte above a marked one, so only the lowest mark is exact.
        constexpr uint64_t Below(uint64_t x, unsigned char n) { return (x - Ones * n) & ~x & High; }

        constexpr uint64_t Equal(uint64_t x, unsigned char c) { return Below(x ^ (Ones * c), 1); }

        // The index of the lowest byte marked (mask not 0).
        inline size_t First(uint64_t mask) { return size_t(std::countr_zero(mask)) / 8; }
    }

    // The first byte from p on that is not plain string text, or end.
    inline const char* SkipPlain(const char* p, const char* end)
    {
        using namespace Word;
        for (; end - p >= 8; p += 8)
        {
            const uint64_t x = Load(p);
            const uint64_t marked = Below(x, 0x20) | Equal(x, '"') | Equal(x, '\\');
            if (marked)
                return p + First(marked);
        }
        while (p != end && kPlain[(unsigned char)*p])
            p++;
        return p;
    }

    // The first byte from p on that is not white space, or end; white space
    // comes in runs of one byte (a line feed, then tabs), taken a word at a time.
    inline const char* SkipSpace(const char* p, const char* end)
    {
        using namespace Word;
        // A line feed and the next line's indentation, as the writer lays
        // them out, in one step.
        if (end - p >= 9 && *p == '\n')
        {
            const uint64_t other = Load(p + 1) ^ (Ones * '\t');
            p += other ? 1 + First(other) : 9;
            if (p != end && !kSpace[(unsigned char)*p])
                return p;
        }
        while (p != end && kSpace[(unsigned char)*p])
        {
            if (end - p < 8)
            {
                p++;
                continue;
            }
            const uint64_t other = Load(p) ^ (Ones * (unsigned char)*p);
            p += other ? First(other) : 8;
        }
        return p;
    }
}
