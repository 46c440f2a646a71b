#pragma once
// One OSC endpoint (index 0 to 4 for A to E): a transmit socket connected to the
// destination host and send port, a receive socket on the listen port, a
// receive thread that queues each datagram, and the handlers registered per
// exact OSC address. The main thread drains the queue once per frame with
// DispatchPackets, which takes the whole queue under the lock and then, outside
// it, decodes the first argument of every message (also inside bundles) and
// calls the handlers of its address.

#include "messaging/EventList.h"
#include "messaging/OscDecoder.h"
#include "messaging/OscPacketQueue.h"
#include "messaging/OscSocket.h"

#include "core/Endpoints.h"
#include "kit/String.h"
#include "kit/Value.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <span>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

namespace Vantel
{

    class Osc;

    // Handlers get the endpoint, the message's address and its first argument.
    using OscHandlerList = EventList<Osc, const Xli::String&, const Xli::Value&>;
    using OscCallback = OscHandlerList::Callback;

    // Reads a received argument as a 32-bit int: ints of either width and
    // finite floats that fit, true/false and number text. False, leaving out
    // unchanged, for anything else, and for values that do not fit (a 64-bit
    // 4294967298 is not 2): such a message is to be ignored.
    bool ReadOscInt(const Xli::Value& value, int32_t& out);

    // The values an endpoint connects with.
    struct OscSettings
    {
        Xli::String address; // destination host; empty means disconnected
        int sendPort = 0;    // destination port
        int listenPort = 0;  // local port received on
        bool sendBundles = false;
    };

    // The current values of endpoint index 0-4: the user settings' address,
    // ports and bundle flag of that endpoint.
    OscSettings ReadOscSettings(int index);

    // What the error box shows for one endpoint.
    struct OscErrorState
    {
        int flags = 0; // Osc::ErrorListenPort | ErrorInvalidPort | ErrorInvalidAddress
        int port = 0;  // the listen port that failed to open, 0 when none is stored
    };

    class Osc
    {
    public:
        static constexpr int EndpointCount = OscEndpointCount;
        // Datagrams larger than this are dropped whole.
        static constexpr std::size_t MaxDatagramSize = 4098;
        // Datagrams waiting beyond this many, or beyond this many bytes, are
        // dropped, so a flood while the main thread is held up cannot exhaust memory.
        static constexpr std::size_t MaxQueuedPackets = OscPacketQueue::MaxPackets;
        static constexpr std::size_t MaxQueuedBytes = OscPacketQueue::MaxBytes;

        enum ErrorFlag : int
        {
            ErrorListenPort = 1,     // the listen port (or a socket) failed to open
            ErrorInvalidPort = 2,    // a port is 0 or outside 1..65535
            ErrorInvalidAddress = 4, // the host does not resolve
        };

        // The endpoint of index 0-4, created on first use and kept until exit.
        // Throws Xli::Exception for any other index.
        static Osc* Get(int index);

        ~Osc();
        Osc(const Osc&) = delete;
        Osc& operator=(const Osc&) = delete;

        int GetIndex() const { return index_; }

        // (Re)connects from the current values (ReadOscSettings); from then on
        // the bundle flag is read from them at each send.
        void ApplyConnection();

        // (Re)connects with explicit values, which then also give the bundle flag.
        // Clears this endpoint's errors first, then sets them as parts fail; the
        // parts that did open stay open. The same address and ports as a fully
        // working connection change nothing.
        void Connect(const OscSettings& settings);

        // Stops and joins the receive thread and closes both sockets. Always
        // returns, also right after a connect. Address, ports, handlers and queued
        // packets stay. Must not be called from an OSC handler of this endpoint.
        void Disconnect();

        // The bundle flag of the current values (or of the explicit settings).
        bool SendsBundles() const;

        // Sends one message (in a bundle when SendsBundles). Nothing is sent when
        // the address is "/" or does not start with '/', or when there is no
        // transmit socket. Returns whether a datagram went out.
        bool Send(const Xli::String& address, std::span<const Xli::Value> args);
        bool Send(const Xli::String& address, std::initializer_list<Xli::Value> args)
        {
            return Send(address, std::span<const Xli::Value>(args.begin(), args.size()));
        }

        void AddHandler(const Xli::String& address, const void* owner, int tag, OscCallback callback);
        void RemoveHandler(const Xli::String& address, const void* owner, int tag);

        // Calls the handlers of exactly this address (no pattern matching).
        void Dispatch(std::string_view address, const Xli::Value& value);

        // Main thread, once per frame: takes every queued datagram under the
        // endpoint's lock, then decodes and dispatches them without it, so the
        // receive thread keeps queueing meanwhile (what arrives meanwhile waits
        // for the next call). A malformed datagram, or the rest of one whose
        // handler threw, is dropped; later datagrams are still dispatched. The
        // memory of a large queue is returned once it is dispatched.
        void DispatchPackets();

        // Queues a copy of one received datagram (called by the receive thread);
        // dropped and counted when the queue is full.
        void EnqueuePacket(const char* data, std::size_t size);

        // Datagrams dropped so far because the queue was full.
        std::uint64_t DroppedPackets() const;
        // The memory the queue holds, in use or kept for the next datagrams.
        std::size_t ReservedQueueBytes() const;

        OscErrorState GetErrorState() const { return error_; }
        const OscSettings& GetSettings() const { return settings_; }
        bool HasTransmitSocket() const { return tx_.IsOpen(); }
        bool HasReceiveSocket() const { return rx_.IsOpen(); }
        bool IsReceiving() const { return receiving_.load(std::memory_order_acquire); }
        // The local port of the transmit socket (replies to it are received too), 0 without one.
        int GetTransmitPort() const { return tx_.LocalPort(); }

    private:
        explicit Osc(int index);

        bool IsLive() const;
        void ConnectWith(const OscSettings& settings);
        bool EnqueueLocked(const char* data, std::size_t size);
        void MarkQueued();
        void ReceiveThread();
        void SetError(int flag, int port = 0);

        struct StringHash
        {
            using is_transparent = void;
            std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
        };
        using OscHandlerMap = std::unordered_map<Xli::String, OscHandlerList, StringHash, std::equal_to<>>;

        const int index_;
        OscSettings settings_;
        bool hasSettings_ = false;
        bool followsCurrentValues_ = false; // set by ApplyConnection
        OscErrorState error_;

        OscUdpSocket rx_;
        OscUdpSocket tx_;
        OscWakeEvent wake_;
        std::thread thread_;
        std::atomic<bool> stop_{false};
        std::atomic<bool> receiving_{false};

        // Nodes keep their place when the table grows, so a handler that registers
        // a new address never moves the list being invoked.
        OscHandlerMap handlers_;

        // What the receive thread writes per datagram, what the main thread
        // polls every frame and what only the main thread touches are kept on
        // cache lines of their own, so queueing a datagram does not take the
        // line the main thread is reading from it.
        static constexpr std::size_t CacheLine = 64;
        alignas(CacheLine) mutable std::mutex lock_; // guards queue_ and dropped_
        OscPacketQueue queue_;
        std::uint64_t dropped_ = 0;
        // queue_ holds a datagram; set under the lock once per received batch.
        alignas(CacheLine) std::atomic<bool> queued_{false};
        // The block the last drain emptied, swapped in at the next one (main thread only).
        alignas(CacheLine) OscPacketQueue spare_;

        std::unique_ptr<OscDecoder> decoder_;
    };

} // namespace Vantel
