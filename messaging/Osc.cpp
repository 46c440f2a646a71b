#include "messaging/Osc.h"

#include "messaging/OscDecoder.h"
#include "messaging/OscEncoder.h"

#include "kit/Exception.h"

#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>

#include <array>
#include <cerrno>
#include <cmath>
#include <limits>
#include <optional>
#include <cstring>

namespace Vantel
{

    namespace
    {

        bool IsValidPort(int port) { return port >= 1 && port <= 65535; }

        std::recursive_mutex& TableLock()
        {
            static std::recursive_mutex lock;
            return lock;
        }

    } // namespace

    Osc* Osc::Get(int index)
    {
        if (index < 0 || index >= EndpointCount)
            XLI_THROW("OSC endpoint index out of range: " + std::to_string(index));
        static std::array<std::atomic<Osc*>, EndpointCount> published{};
        static std::array<std::unique_ptr<Osc>, EndpointCount> owned;
        Osc* endpoint = published[index].load(std::memory_order_acquire);
        if (endpoint)
            return endpoint;
        std::lock_guard<std::recursive_mutex> guard(TableLock());
        if (!owned[index])
            owned[index].reset(new Osc(index));
        published[index].store(owned[index].get(), std::memory_order_release);
        return owned[index].get();
    }

    Osc::Osc(int index)
        : index_(index), decoder_(std::make_unique<OscDecoder>(
                             [this](std::string_view address, const Xli::Value& value) { Dispatch(address, value); }))
    {}

    Osc::~Osc() { Disconnect(); }

    void Osc::SetError(int flag, int port)
    {
        error_.flags |= flag;
        if (port > 0)
            error_.port = port;
    }

    bool Osc::IsLive() const { return rx_.IsOpen() && tx_.IsOpen() && IsReceiving(); }

    void Osc::ApplyConnection()
    {
        followsCurrentValues_ = true;
        ConnectWith(ReadOscSettings(index_));
    }

    void Osc::Connect(const OscSettings& settings)
    {
        followsCurrentValues_ = false;
        ConnectWith(settings);
    }

    void Osc::ConnectWith(const OscSettings& settings)
    {
        error_ = {};
        const bool unchanged = hasSettings_ && settings.address == settings_.address &&
                               settings.sendPort == settings_.sendPort && settings.listenPort == settings_.listenPort;
        settings_ = settings;
        hasSettings_ = true;

        if (settings.address.empty())
        {
            Disconnect();
            return;
        }
        if (!IsValidPort(settings.sendPort) || !IsValidPort(settings.listenPort))
        {
            Disconnect();
            SetError(ErrorInvalidPort);
            return;
        }
        // Only a connection that fully works is kept as it is; anything that
        // failed before is retried, so the error flags tell the truth.
        if (unchanged && IsLive())
            return;

        Disconnect();
        try
        {
            rx_ = OscUdpSocket::BindReceive(settings.listenPort);
        }
        catch (...)
        {
            SetError(ErrorListenPort, settings.listenPort);
        }
        // Each step reports its own flag: a host that does not resolve is an
        // invalid address; a transmit socket that cannot be opened counts as a
        // port failure.
        std::optional<uint32_t> host;
        try
        {
            host = ResolveOscHost(settings.address);
        }
        catch (...)
        {
            SetError(ErrorInvalidAddress);
        }
        if (host)
        {
            try
            {
                tx_ = OscUdpSocket::ConnectTransmit(*host, settings.sendPort);
            }
            catch (...)
            {
                SetError(ErrorListenPort);
            }
        }
        if (!rx_.IsOpen())
            return; // the receive thread runs only while there is a receive socket
        try
        {
            stop_.store(false, std::memory_order_release);
            wake_.Reset();
            receiving_.store(true, std::memory_order_release);
            thread_ = std::thread(&Osc::ReceiveThread, this);
        }
        catch (...)
        {
            receiving_.store(false, std::memory_order_release);
            SetError(ErrorListenPort, settings.listenPort);
        }
    }

    void Osc::Disconnect()
    {
        if (thread_.joinable())
        {
            // The stop flag is read before every wait and the wake-up event stays
            // signalled, so a stop asked for before the loop starts is not lost.
            stop_.store(true, std::memory_order_release);
            wake_.Signal();
            thread_.join();
        }
        receiving_.store(false, std::memory_order_release);
        tx_ = OscUdpSocket();
        rx_ = OscUdpSocket();
    }

    bool Osc::SendsBundles() const
    {
        return followsCurrentValues_ ? ReadOscSettings(index_).sendBundles : settings_.sendBundles;
    }

    bool Osc::Send(const Xli::String& address, std::span<const Xli::Value> args)
    {
        if (!tx_.IsOpen())
            return false;
        OscEncoder encoder;
        const std::span<const char> packet = encoder.Encode(address, args, SendsBundles());
        return !packet.empty() && tx_.Send(packet.data(), packet.size());
    }

    bool ReadOscInt(const Xli::Value& value, int32_t& out)
    {
        constexpr int64_t Lowest = std::numeric_limits<int32_t>::min();
        constexpr int64_t Highest = std::numeric_limits<int32_t>::max();
        int64_t n;
        if (value.IsDouble())
        {
            const double d = value.ToDouble();
            if (!std::isfinite(d) || d < double(Lowest) || d >= double(Highest) + 1.0)
                return false;
            n = int64_t(d);
        }
        else if (const std::optional<int64_t> read = value.AsInt64())
        {
            n = *read;
        }
        else
        {
            return false;
        }
        if (n < Lowest || n > Highest)
            return false;
        out = int32_t(n);
        return true;
    }

    void Osc::AddHandler(const Xli::String& address, const void* owner, int tag, OscCallback callback)
    {
        auto [it, inserted] = handlers_.try_emplace(address, this);
        it->second.Add(owner, tag, std::move(callback));
    }

    void Osc::RemoveHandler(const Xli::String& address, const void* owner, int tag)
    {
        const auto it = handlers_.find(address);
        if (it != handlers_.end())
            it->second.Remove(owner, tag);
    }

    void Osc::Dispatch(std::string_view address, const Xli::Value& value)
    {
        const auto it = handlers_.find(address);
        if (it != handlers_.end())
            it->second.Invoke(it->first, value);
    }

    bool Osc::EnqueueLocked(const char* data, std::size_t size)
    {
        if (queue_.Push(data, size))
            return true;
        ++dropped_;
        return false;
    }

    void Osc::MarkQueued()
    {
        // Called under the lock, where the drain clears the flag: it is written
        // only when it changes, so the main thread's line is left alone while
        // it is already set.
        if (!queued_.load(std::memory_order_relaxed))
            queued_.store(true, std::memory_order_release);
    }

    void Osc::EnqueuePacket(const char* data, std::size_t size)
    {
        std::lock_guard guard(lock_);
        if (EnqueueLocked(data, size))
            MarkQueued();
    }

    std::uint64_t Osc::DroppedPackets() const
    {
        std::lock_guard guard(lock_);
        return dropped_;
    }

    std::size_t Osc::ReservedQueueBytes() const
    {
        std::lock_guard guard(lock_);
        return queue_.ReservedBytes() + spare_.ReservedBytes();
    }

    void Osc::DispatchPackets()
    {
        // Nothing queued: the receive thread's lock is left alone.
        if (!queued_.load(std::memory_order_acquire))
            return;
        // A handler may call this again (a nested event loop): it then finds the
        // spare block moved out and works on a block of its own.
        OscPacketQueue batch = std::move(spare_);
        {
            std::lock_guard guard(lock_);
            queue_.Swap(batch);
            queued_.store(false, std::memory_order_relaxed);
        }
        batch.ForEach([this](const char* data, std::size_t size) {
            try
            {
                decoder_->Decode(data, size);
            }
            catch (...)
            {
                // A malformed datagram or a failing handler loses the rest of
                // this datagram only.
            }
        });
        batch.Clear();
        spare_ = std::move(batch);
    }

    void Osc::ReceiveThread()
    {
        // Signals go to other threads; this one only waits on its sockets.
        sigset_t all;
        sigfillset(&all);
        pthread_sigmask(SIG_BLOCK, &all, nullptr);

        constexpr int Batch = 32;
        std::vector<char> storage(Batch * MaxDatagramSize);
        std::array<iovec, Batch> iov{};
        std::array<mmsghdr, Batch> msgs{};
        for (int i = 0; i < Batch; ++i)
        {
            iov[i].iov_base = storage.data() + std::size_t(i) * MaxDatagramSize;
            iov[i].iov_len = MaxDatagramSize;
            msgs[i].msg_hdr.msg_iov = &iov[i];
            msgs[i].msg_hdr.msg_iovlen = 1;
        }

        // Replies to the transmit socket's port are received like those on the
        // listen port.
        std::array<pollfd, 3> fds{{{wake_.Descriptor(), POLLIN, 0},
                                   {rx_.Descriptor(), POLLIN, 0},
                                   {tx_.IsOpen() ? tx_.Descriptor() : -1, POLLIN, 0}}};

        auto drain = [&](int fd) {
            for (;;)
            {
                const int got = ::recvmmsg(fd, msgs.data(), Batch, MSG_DONTWAIT, nullptr);
                if (got < 0)
                {
                    if (errno == EINTR)
                        continue;
                    return; // nothing more now, or a refused earlier send
                }
                {
                    std::lock_guard guard(lock_);
                    bool queued = false;
                    for (int i = 0; i < got; ++i)
                    {
                        if (msgs[i].msg_hdr.msg_flags & MSG_TRUNC)
                            continue; // larger than any datagram we accept
                        queued |= EnqueueLocked(static_cast<const char*>(iov[i].iov_base), msgs[i].msg_len);
                    }
                    if (queued)
                        MarkQueued();
                }
                if (got < Batch)
                    return;
            }
        };

        while (!stop_.load(std::memory_order_acquire))
        {
            const int ready = ::poll(fds.data(), fds.size(), -1);
            if (ready < 0)
            {
                if (errno == EINTR)
                    continue;
                break;
            }
            if (stop_.load(std::memory_order_acquire))
                break;
            for (std::size_t i = 1; i < fds.size(); ++i)
                if (fds[i].fd >= 0 && (fds[i].revents & (POLLIN | POLLERR)))
                    drain(fds[i].fd);
        }
        receiving_.store(false, std::memory_order_release);
    }

} // namespace Vantel
