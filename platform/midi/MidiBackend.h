#pragma once
// The system MIDI service as the MIDI engine sees it: lists of ports with
// stable ids, one output port opened on a destination, one input port opened
// on a source. Failures never throw: a port that cannot be opened gives null.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace midi
{

    // 1 = destinations (where output goes), 0 = sources (where input comes from).
    enum class Direction
    {
        Input = 0,
        Output = 1
    };

    struct PortInfo
    {
        std::string name; // shown to the user
        uint32_t id = 0;  // stable across restarts: StablePortId of the port name
    };

    // Receives every message of an open input as it arrives, on the service's
    // own thread (for JACK, its real-time process thread).
    using PacketHandler = std::function<void(const uint8_t* data, std::size_t size)>;

    class Output
    {
    public:
        virtual ~Output() = default;
        virtual void Send(const uint8_t* data, std::size_t size) = 0;
    };

    // Open while it exists; the handler is never called after destruction.
    class Input
    {
    public:
        virtual ~Input() = default;
    };

    class Backend
    {
    public:
        virtual ~Backend() = default;
        // The ports as listed now, in the service's order.
        virtual std::vector<PortInfo> List(Direction direction) = 0;
        // Opens a port named `port` of a client named `client`, connected to the
        // destination (or source) whose id is `id`. Null when there is none or
        // the service refuses.
        virtual std::unique_ptr<Output> OpenOutput(uint32_t id, const std::string& client, const std::string& port) = 0;
        virtual std::unique_ptr<Input> OpenInput(uint32_t id, const std::string& client, const std::string& port,
                                                 PacketHandler handler) = 0;
    };

    enum class Api
    {
        None,
        Alsa,
        Jack
    };

    // A back end over the given service; Api::None (or a service that is not
    // running) lists nothing and opens nothing.
    std::unique_ptr<Backend> CreateBackend(Api api);

    // The service this machine offers: ALSA when its sequencer opens, else JACK
    // when a server answers, else none. Prints nothing either way.
    std::unique_ptr<Backend> CreateSystemBackend();

} // namespace midi
