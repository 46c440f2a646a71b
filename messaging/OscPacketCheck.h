#pragma once
// Structural check of a received OSC packet, done before the packet is handed
// to the OSC parser: every size, string and argument is verified to lie inside
// the packet, so parsing never reads past its end. Message addresses are not
// judged here (a message whose address does not start with '/' is skipped by
// the decoder, not the whole packet).

#include <cstddef>

namespace Vantel
{

    // True when the bytes form one well-formed OSC message or bundle (bundles
    // nested to any depth that fits): sizes are multiples of four, strings are
    // terminated inside their element, bundle elements fit inside their bundle,
    // and every type tag is one the parser knows with its argument inside the
    // message.
    bool IsWellFormedOscPacket(const char* data, std::size_t size);

} // namespace Vantel
