#pragma once
// The UDP sockets of an OSC endpoint and the wake-up event of its receive loop,
// each owning its descriptor.

#include "kit/String.h"

#include <cstddef>
#include <cstdint>

namespace Vantel
{

    // Looks up an IPv4 address for a host name or dotted address. Throws
    // Xli::Exception when the text is not a dotted address or a valid host name,
    // or when the name does not resolve (never yields 0.0.0.0 for an unknown
    // name). The result is in host byte order.
    uint32_t ResolveOscHost(const Xli::String& host);

    class OscUdpSocket
    {
    public:
        // Receive buffer asked for on every socket, so bursts are not dropped by
        // the kernel while the main thread is busy (the system may cap it).
        static constexpr int ReceiveBufferBytes = 4 * 1024 * 1024;

        OscUdpSocket() = default;
        ~OscUdpSocket();
        OscUdpSocket(OscUdpSocket&& other) noexcept;
        OscUdpSocket& operator=(OscUdpSocket&& other) noexcept;
        OscUdpSocket(const OscUdpSocket&) = delete;
        OscUdpSocket& operator=(const OscUdpSocket&) = delete;

        // A socket bound to any local address on the port. Throws
        // std::system_error when the port cannot be bound (in use, no permission).
        static OscUdpSocket BindReceive(int port);

        // A socket bound to any local address on a port the system picks, then
        // connected to the destination, so that replies to its port can be
        // received. Throws std::system_error on failure.
        static OscUdpSocket ConnectTransmit(uint32_t ipv4, int port);

        bool IsOpen() const { return fd_ >= 0; }
        int Descriptor() const { return fd_; }
        int LocalPort() const;

        // Sends one datagram to the connected destination. False when the system
        // refused it (nothing is retried).
        bool Send(const char* data, std::size_t size) const;

    private:
        explicit OscUdpSocket(int fd) : fd_(fd) {}
        int fd_ = -1;
    };

    // An eventfd that wakes a poll loop; it stays readable once signalled.
    class OscWakeEvent
    {
    public:
        OscWakeEvent();
        ~OscWakeEvent();
        OscWakeEvent(const OscWakeEvent&) = delete;
        OscWakeEvent& operator=(const OscWakeEvent&) = delete;

        void Signal();
        void Reset();
        int Descriptor() const { return fd_; }

    private:
        int fd_ = -1;
    };

} // namespace Vantel
