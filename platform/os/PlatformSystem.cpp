// Process identity and new UUIDs.

#include "platform/os/Platform.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <random>
#include <sys/random.h>
#include <unistd.h>

namespace Vantel
{
    namespace
    {
        // Fills the bytes from the kernel's random source, falling back to
        // std::random_device if the call is refused.
        void FillRandom(std::array<uint8_t, 16>& bytes)
        {
            size_t filled = 0;
            while (filled < bytes.size())
            {
                // The call may deliver fewer bytes than asked for, so each round requests the rest
                // behind those already filled. An interrupted call (EINTR) is repeated; another
                // error leaves the loop with filled short of 16.
                const ssize_t got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
                if (got > 0)
                    filled += static_cast<size_t>(got);
                else if (got < 0 && errno != EINTR)
                    break;
            }
            if (filled == bytes.size())
                return;
            // The fallback rewrites the whole array, including bytes the kernel did deliver.
            std::random_device device;
            for (uint8_t& byte : bytes)
                byte = static_cast<uint8_t>(device());
        }
    }

    std::string NewUuidString()
    {
        std::array<uint8_t, 16> b{};
        FillRandom(b);
        // Two fields are fixed and the other 122 bits stay random: a byte 0xab here becomes 0x4b,
        // and 0xff in b[8] becomes 0xbf.
        b[6] = static_cast<uint8_t>((b[6] & 0x0f) | 0x40); // version 4
        b[8] = static_cast<uint8_t>((b[8] & 0x3f) | 0x80); // RFC 4122 variant
        // 32 hex digits, 4 hyphens and the terminating zero.
        char text[37];
        std::snprintf(text, sizeof text, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", b[0],
                      b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
        return text;
    }

    int GetProcessId() { return static_cast<int>(getpid()); }
}
