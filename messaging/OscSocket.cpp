/*
 * Opens, binds and connects non-blocking IPv4 UDP sockets, resolves destination hosts and provides
 * the eventfd that interrupts a poll loop. ResolveOscHost yields an address in host byte order,
 * the form ConnectTransmit takes; MakeAddress is where addresses and ports turn to network order.
 * Set-up failures throw, while Send reports failure through its result. Each descriptor has one
 * owner, and -1 marks a socket that holds none.
 */
#include "messaging/OscSocket.h"

#include "kit/Exception.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <system_error>
#include <utility>

namespace Vantel
{
    namespace
    {

        // Reads errno, so call it directly after the failing system call; the exception keeps the
        // code even though unwinding may then close a socket.
        [[noreturn]] void ThrowSystemError(const char* what)
        {
            throw std::system_error(errno, std::generic_category(), what);
        }

        sockaddr_in MakeAddress(uint32_t ipv4, int port)
        {
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_addr.s_addr = htonl(ipv4);
            a.sin_port = htons(static_cast<uint16_t>(port));
            return a;
        }

        int OpenUdp()
        {
            // Send depends on the non-blocking mode to see a full buffer as EAGAIN. The raw
            // descriptor has no owner until the caller wraps it in an OscUdpSocket.
            const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
            if (fd < 0)
                ThrowSystemError("unable to create udp socket");
            int size = OscUdpSocket::ReceiveBufferBytes;
            ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &size, sizeof size); // best effort
            return fd;
        }

        // A host name as RFC 1123 allows it: dot-separated labels of 1 to 63 letters,
        // digits and hyphens (not at either end), at most 253 characters, the last
        // label not all digits (so a mistyped dotted address is not looked up as a
        // name). Anything else is refused before any lookup is made.
        bool IsValidHostName(std::string_view name)
        {
            if (name.empty() || name.size() > 253)
                return false;
            if (name.back() == '.')
                name.remove_suffix(1); // a fully qualified name
            bool lastAllDigits = false;
            std::size_t start = 0;
            // The <= lets a leftover trailing dot show up as an empty label: "a.." is cut to "a.",
            // whose second label is empty and refused.
            while (start <= name.size())
            {
                const std::size_t dot = std::min(name.find('.', start), name.size());
                const std::string_view label = name.substr(start, dot - start);
                if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-')
                    return false;
                lastAllDigits = true;
                for (char c : label)
                {
                    const bool digit = c >= '0' && c <= '9';
                    if (!digit && !(c >= 'a' && c <= 'z') && !(c >= 'A' && c <= 'Z') && c != '-')
                        return false;
                    lastAllDigits = lastAllDigits && digit;
                }
                start = dot + 1;
            }
            return !lastAllDigits;
        }

    } // namespace

    uint32_t ResolveOscHost(const Xli::String& host)
    {
        // Dotted addresses are taken before the name check, which would refuse them for their
        // all-digit last label.
        in_addr literal{};
        if (::inet_pton(AF_INET, host.c_str(), &literal) == 1)
            return ntohl(literal.s_addr);

        if (!IsValidHostName(host))
            XLI_THROW("Invalid host name \"" + host + "\"");

        // AF_INET limits the results to IPv4, which the sockaddr_in cast below depends on; the
        // first result is used.
        addrinfo hints{};
        hints.ai_family = AF_INET;
        hints.ai_socktype = SOCK_DGRAM;
        addrinfo* found = nullptr;
        const int rc = ::getaddrinfo(host.c_str(), nullptr, &hints, &found);
        if (rc != 0 || !found)
            XLI_THROW("Unable to resolve host name \"" + host + "\"");
        const uint32_t ipv4 = ntohl(reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr);
        ::freeaddrinfo(found);
        return ipv4;
    }

    OscUdpSocket::~OscUdpSocket()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }

    OscUdpSocket::OscUdpSocket(OscUdpSocket&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

    OscUdpSocket& OscUdpSocket::operator=(OscUdpSocket&& other) noexcept
    {
        // Without this test a self-move would close the descriptor and go on holding its number.
        if (this != &other)
        {
            if (fd_ >= 0)
                ::close(fd_);
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }

    OscUdpSocket OscUdpSocket::BindReceive(int port)
    {
        OscUdpSocket s(OpenUdp());
        const sockaddr_in a = MakeAddress(INADDR_ANY, port);
        if (::bind(s.fd_, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0)
            ThrowSystemError("unable to bind udp socket");
        return s;
    }

    OscUdpSocket OscUdpSocket::ConnectTransmit(uint32_t ipv4, int port)
    {
        OscUdpSocket s(OpenUdp());
        const sockaddr_in local = MakeAddress(INADDR_ANY, 0);
        if (::bind(s.fd_, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0)
            ThrowSystemError("unable to bind udp socket");
        const sockaddr_in remote = MakeAddress(ipv4, port);
        if (::connect(s.fd_, reinterpret_cast<const sockaddr*>(&remote), sizeof remote) != 0)
            ThrowSystemError("unable to connect udp socket");
        return s;
    }

    // Returns 0 for a closed socket or a failed query; after ConnectTransmit it gives the port the
    // system picked.
    int OscUdpSocket::LocalPort() const
    {
        sockaddr_in a{};
        socklen_t length = sizeof a;
        if (fd_ < 0 || ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &length) != 0)
            return 0;
        return ntohs(a.sin_port);
    }

    // Makes up to 100 attempts. Only a full buffer sleeps, at least 100 microseconds each time, so
    // a lasting jam holds the caller for 10 ms or more before false is returned.
    bool OscUdpSocket::Send(const char* data, std::size_t size) const
    {
        if (fd_ < 0)
            return false;
        // The socket is non-blocking for the receive loop; a full send buffer is
        // waited out briefly rather than dropping the datagram at once.
        for (int attempt = 0; attempt < 100; ++attempt)
        {
            if (::send(fd_, data, size, MSG_NOSIGNAL) >= 0)
                return true;
            if (errno == EINTR)
                continue;
            if (errno == ECONNREFUSED)
                continue; // an earlier datagram was refused; this one may still go
            if (errno != EAGAIN && errno != EWOULDBLOCK && errno != ENOBUFS)
                return false;
            ::usleep(100);
        }
        return false;
    }

    OscWakeEvent::OscWakeEvent() : fd_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
    {
        if (fd_ < 0)
            ThrowSystemError("unable to create wake-up event");
    }

    OscWakeEvent::~OscWakeEvent() { ::close(fd_); }

    void OscWakeEvent::Signal()
    {
        // The write adds this to the eventfd's counter. If the counter is full, the write fails
        // with EAGAIN and the loop ends, with the event readable anyway.
        const uint64_t one = 1;
        while (::write(fd_, &one, sizeof one) < 0 && errno == EINTR)
        {}
    }

    void OscWakeEvent::Reset()
    {
        uint64_t count = 0;
        // One read zeroes the counter, so several signals collapse into one wake-up; with none
        // pending, the non-blocking read fails with EAGAIN instead of hanging.
        while (::read(fd_, &count, sizeof count) < 0 && errno == EINTR)
        {}
    }

} // namespace Vantel
