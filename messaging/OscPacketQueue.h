#pragma once
// The datagrams received on one endpoint and not yet dispatched, in arrival
// order, stored back to back in one block of bytes (each a 4-byte length, then
// its bytes padded to a multiple of four, so every datagram starts aligned).
// One block instead of one allocation per datagram keeps the receive thread's
// work per datagram at a copy, and lets the drain take the whole queue by
// swapping blocks.
//
// Capped in datagrams and in bytes, so a flood while the main thread is held
// up (a message box, the splash) cannot exhaust memory; a datagram that does
// not fit is refused. Clearing a block that grew past KeepBytes returns its
// memory.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace Vantel
{

    class OscPacketQueue
    {
    public:
        static constexpr std::size_t MaxPackets = 65536;
        static constexpr std::size_t MaxBytes = 4u << 20;
        // A cleared block keeps at most this much memory.
        static constexpr std::size_t KeepBytes = 256u << 10;

        // The bytes one datagram of the given size takes in the block.
        static constexpr std::size_t StoredSize(std::size_t size) { return 4 + ((size + 3) & ~std::size_t(3)); }

        // Appends a copy; false (and nothing stored) when either cap would be passed.
        bool Push(const char* data, std::size_t size);

        // Calls visit(data, size) for each datagram in order.
        template <class Visit>
        void ForEach(Visit&& visit) const
        {
            for (std::size_t at = 0; at < bytes_.size();)
            {
                std::uint32_t size;
                std::memcpy(&size, bytes_.data() + at, 4);
                visit(bytes_.data() + at + 4, std::size_t(size));
                at += StoredSize(size);
            }
        }

        // Empties the queue; a block that grew past KeepBytes is released.
        void Clear();

        void Swap(OscPacketQueue& other) noexcept
        {
            bytes_.swap(other.bytes_);
            std::swap(count_, other.count_);
        }

        std::size_t Count() const { return count_; }
        bool Empty() const { return count_ == 0; }
        // The memory the block holds, used or not.
        std::size_t ReservedBytes() const { return bytes_.capacity(); }

    private:
        std::vector<char> bytes_;
        std::size_t count_ = 0;
    };

} // namespace Vantel
