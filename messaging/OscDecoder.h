#pragma once
// Decodes one received OSC packet: walks bundles recursively (time tags are
// ignored) and, for every message whose address starts with '/' and that has
// at least one argument, hands the address and the first argument's value to
// the sink. The packet's structure is checked first, so a malformed packet is
// dropped whole and nothing is read outside the given bytes.
//
// First argument by type tag: 'T'/'F' bool; 'c' the character code (0-255);
// 'i' 32-bit integer; 'h' 64-bit integer; 'f' and 'd' double; 's' text; any
// other tag the text of the bytes at the argument's place up to the first zero
// byte, never beyond the end of the message.

#include "kit/Value.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

namespace Vantel
{

    class OscDecoder
    {
    public:
        using Sink = std::function<void(std::string_view address, const Xli::Value& value)>;

        explicit OscDecoder(Sink sink);
        ~OscDecoder();
        OscDecoder(const OscDecoder&) = delete;
        OscDecoder& operator=(const OscDecoder&) = delete;

        // False when the packet was malformed and nothing of it was decoded. An
        // exception thrown by the sink ends the packet and propagates.
        bool Decode(const char* data, std::size_t size);

    private:
        class Listener;
        std::unique_ptr<Listener> listener_;
    };

} // namespace Vantel
