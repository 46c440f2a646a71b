/*
 * Writes datagrams into the byte block as length, bytes and padding, and empties it again;
 * StoredSize sets the stride that Push writes and ForEach steps by.
 */
#include "messaging/OscPacketQueue.h"

namespace Vantel
{

    bool OscPacketQueue::Push(const char* data, std::size_t size)
    {
        const std::size_t stored = StoredSize(size);
        if (count_ >= MaxPackets || bytes_.size() + stored > MaxBytes)
            return false;
        const std::size_t at = bytes_.size();
        bytes_.resize(at + stored); // the padding stays zero
        const auto length = static_cast<std::uint32_t>(size);
        std::memcpy(bytes_.data() + at, &length, 4);
        std::memcpy(bytes_.data() + at + 4, data, size);
        ++count_;
        return true;
    }

    void OscPacketQueue::Clear()
    {
        // clear() alone would keep the capacity; swapping with an empty vector frees it.
        if (bytes_.capacity() > KeepBytes)
            std::vector<char>().swap(bytes_);
        else
            bytes_.clear();
        count_ = 0;
    }

} // namespace Vantel
