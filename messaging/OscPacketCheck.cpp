/*
 * Validates a whole OSC packet without changing or copying it, so that a parser can walk it
 * afterwards without leaving its bounds. The first byte decides whether an element is treated as a
 * bundle or a message, and bundles check their elements through the same function recursively.
 * Offsets never exceed the size, which keeps every "size - offset" from wrapping. The first
 * violation rejects the entire packet.
 */
#include "messaging/OscPacketCheck.h"

#include <cstdint>
#include <cstring>

namespace Vantel
{
    namespace
    {

        constexpr std::size_t kBundleHeaderSize = 16; // "#bundle\0" and the time tag

        // Rounds up to a multiple of 4: 5 becomes 8, 8 stays 8. Values within 3 of the type's
        // maximum wrap to 0.
        std::size_t RoundUp4(std::size_t n) { return (n + 3) & ~std::size_t(3); }

        uint32_t ReadBigEndian32(const char* p)
        {
            const auto* b = reinterpret_cast<const unsigned char*>(p);
            return (uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | uint32_t(b[3]);
        }

        // Length of the padded string starting at offset, or 0 when no terminator
        // lies inside [offset, size), its padding runs past size, or a padding byte
        // is not zero. The parser finds a string's end by looking at every fourth
        // byte only, so a string padded with anything but zeros would end elsewhere
        // for it than here.
        std::size_t PaddedStringLength(const char* data, std::size_t offset, std::size_t size)
        {
            const void* zero = std::memchr(data + offset, 0, size - offset);
            if (!zero)
                return 0;
            const std::size_t text = std::size_t(static_cast<const char*>(zero) - (data + offset));
            // The terminator counts, so "/ab" takes 4 bytes and "/abc" takes 8. A valid length is
            // thus at least 4, which leaves 0 free to mean failure.
            const std::size_t length = RoundUp4(text + 1);
            if (offset + length > size)
                return 0;
            for (std::size_t i = text + 1; i < length; ++i)
                if (data[offset + i] != 0)
                    return 0;
            return length;
        }

        bool IsWellFormedMessage(const char* data, std::size_t size)
        {
            const std::size_t addressLength = size == 0 ? 0 : PaddedStringLength(data, 0, size);
            if (addressLength == 0)
                return false;
            std::size_t offset = addressLength;
            if (offset == size)
                return true; // no type-tag string: a message without arguments
            if (data[offset] != ',')
                return false;
            const std::size_t tagsLength = PaddedStringLength(data, offset, size);
            if (tagsLength == 0)
                return false;
            const char* tag = data + offset + 1;
            std::size_t arg = offset + tagsLength;
            // The loop ends at the terminator that PaddedStringLength has just found, while arg
            // moves through the data in step with the tags.
            for (; *tag; ++tag)
            {
                std::size_t need = 0;
                switch (*tag)
                {
                // These tags carry their whole meaning in the tag itself and take no argument
                // bytes.
                case 'T':
                case 'F':
                case 'N':
                case 'I':
                case '[':
                case ']': break;
                case 'i':
                case 'f':
                case 'c':
                case 'r':
                case 'm': need = 4; break;
                case 'h':
                case 't':
                case 'd': need = 8; break;
                case 's':
                case 'S':
                    // The arg test comes first because the string check expects an offset inside
                    // the message.
                    if (arg >= size || (need = PaddedStringLength(data, arg, size)) == 0)
                        return false;
                    break;
                case 'b': {
                    if (size - arg < 4)
                        return false;
                    const uint32_t blobSize = ReadBigEndian32(data + arg);
                    if (blobSize > size) // also keeps the sum below from overflowing
                        return false;
                    // A blob of 5 bytes needs 12: 4 for its size field and 8 for the padded
                    // content. The padding bytes are not examined here.
                    need = 4 + RoundUp4(blobSize);
                    break;
                }
                default: return false; // a tag the parser does not know
                }
                // Compared with what is left rather than by adding to arg, so the test cannot
                // overflow and arg stays at most size.
                if (need > size - arg)
                    return false;
                arg += need;
            }
            return true;
        }

        // Declared ahead because bundles and elements call each other.
        bool IsWellFormedElement(const char* data, std::size_t size);

        bool IsWellFormedBundle(const char* data, std::size_t size)
        {
            // The size test must come first so that the comparison stays inside the data; its 8
            // bytes include the terminating zero. A header with no elements passes.
            if (size < kBundleHeaderSize || std::memcmp(data, "#bundle", 8) != 0)
                return false;
            std::size_t offset = kBundleHeaderSize;
            while (offset < size)
            {
                if (size - offset < 4)
                    return false;
                const uint32_t elementSize = ReadBigEndian32(data + offset);
                offset += 4;
                // Measured after stepping over the size field, so an element may fill exactly the
                // rest of the bundle. Each nested bundle uses at least 20 bytes, 4 for its size
                // and 16 for its header, so the packet's size limits the recursion depth.
                if (elementSize == 0 || elementSize % 4 != 0 || elementSize > size - offset)
                    return false;
                if (!IsWellFormedElement(data + offset, elementSize))
                    return false;
                offset += elementSize;
            }
            return true;
        }

        bool IsWellFormedElement(const char* data, std::size_t size)
        {
            if (size == 0 || size % 4 != 0)
                return false;
            // Addresses that do not start with '/' are accepted here; OscDecoder passes over such
            // messages later.
            return data[0] == '#' ? IsWellFormedBundle(data, size) : IsWellFormedMessage(data, size);
        }

    } // namespace

    bool IsWellFormedOscPacket(const char* data, std::size_t size)
    {
        return data != nullptr && IsWellFormedElement(data, size);
    }

} // namespace Vantel
