#pragma once
// Builds one outbound OSC packet (a message, optionally wrapped in a bundle with
// the "immediate" time tag) from an address and a list of values.
//
// Argument typing: strings and objects go out as their text ('s'); integers as
// 'i', or as 'h' when the value does not fit in 32 bits; doubles as 32-bit
// floats ('f'); bools as 'T' or 'F'; undefined and array values are left out.

#include "kit/String.h"
#include "kit/Value.h"

#include <cstddef>
#include <span>
#include <vector>

namespace Vantel
{

    class OscEncoder
    {
    public:
        // Packets up to this size are built in the encoder's own buffer.
        static constexpr std::size_t StackBufferSize = 4096;

        OscEncoder() = default;
        OscEncoder(const OscEncoder&) = delete;
        OscEncoder& operator=(const OscEncoder&) = delete;

        // Builds the packet and returns its bytes, valid until the next call or the
        // encoder's end. Returns an empty span when nothing is to be sent: the
        // address does not start with '/' or is just "/".
        std::span<const char> Encode(std::string_view address, std::span<const Xli::Value> args, bool bundle);

    private:
        char stack_[StackBufferSize];
        std::vector<char> heap_;
    };

} // namespace Vantel
