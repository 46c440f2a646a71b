/*
 * Runs the process's one MIDI engine: it lists the ports once, opens at most one port each way,
 * sends short messages and hands received ones to handlers. A device is looked up by its text key,
 * whose decimal id is turned back into the number the back end opens. Received bytes cross two
 * threads: ReadProc parses them on the service's thread and queues events under lock_, and
 * DispatchEvents later swaps the queue out and calls the handlers without the lock. The handler
 * lists are not locked, so they belong to the dispatching thread.
 */
#include "messaging/Midi.h"

#include "core/UserConfig.h"
#include "messaging/MidiParser.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace Vantel
{

    namespace
    {

        constexpr const char* ClientName = "Vantel MIDI";
        constexpr const char* OutputPortName = "Vantel Output";
        constexpr const char* InputPortName = "Vantel Input";

        // Room for the messages of a busy frame, so that the service's thread does
        // not allocate while it queues.
        constexpr std::size_t QueueReserve = 4096;

        std::unique_ptr<Midi>& Instance()
        {
            // Left alive at exit on purpose: the service's threads may still run
            // while static objects are destroyed.
            static auto* instance = new std::unique_ptr<Midi>();
            return *instance;
        }

        // Unnamed ports are skipped before a number is given, so they leave no gap: with ports ""
        // and "A" (id 7), A gets index 0, label "1: A" and key "1: A |||| 7".
        std::vector<MidiDevice> MakeDeviceList(const std::vector<midi::PortInfo>& ports)
        {
            std::vector<MidiDevice> devices;
            for (const midi::PortInfo& port : ports)
            {
                if (port.name.empty())
                    continue;
                MidiDevice device;
                device.index = int(devices.size());
                device.label = std::to_string(device.index + 1) + ": " + port.name;
                device.id = std::to_string(port.id);
                device.key = device.label + " |||| " + device.id;
                devices.push_back(std::move(device));
            }
            return devices;
        }

        // Accepts only a text that is a number to its last character: "12x" stops short of the
        // end, and a value too big for 32 bits sets ec. The id may be written even when the result
        // is false.
        bool ParseId(const Xli::String& text, uint32_t& id)
        {
            const char* end = text.data() + text.size();
            auto [ptr, ec] = std::from_chars(text.data(), end, id);
            return ec == std::errc() && ptr == end && !text.empty();
        }

        // Clamping comes before the narrowing: 300 becomes 127, where the cast alone would give
        // 44.
        uint8_t DataByte(int value) { return uint8_t(std::clamp(value, 0, 127)); }

        // Must pass before a status byte is built, as channel - 1 is merged in with a plain OR: a
        // note off on channel 17 would become 0x80 | 0x10 = 0x90, a note on for channel 1.
        bool ValidChannelAndNumber(int channel, int number)
        {
            return channel >= 1 && channel <= 16 && number >= 0 && number <= 127;
        }

    } // namespace

    Midi* Midi::Get()
    {
        auto& instance = Instance();
        if (!instance)
            instance = std::make_unique<Midi>(midi::CreateSystemBackend());
        return instance.get();
    }

    Midi* Midi::Install(std::unique_ptr<midi::Backend> backend)
    {
        auto& instance = Instance();
        // The old engine is destroyed, and its ports closed, before the new one is built; pointers
        // from an earlier Get are invalid from here on.
        instance.reset();
        instance = std::make_unique<Midi>(std::move(backend));
        return instance.get();
    }

    Midi::Midi(std::unique_ptr<midi::Backend> backend) : backend_(std::move(backend))
    {
        if (!backend_)
            backend_ = midi::CreateBackend(midi::Api::None);
        // The lists are filled only here, so a device attached later is not found by this engine.
        destinations_ = MakeDeviceList(backend_->List(midi::Direction::Output));
        sources_ = MakeDeviceList(backend_->List(midi::Direction::Input));
        // Both buffers get the room because DispatchEvents swaps them in turn.
        queue_.reserve(QueueReserve);
        spare_.reserve(QueueReserve);
    }

    Midi::~Midi()
    {
        input_.reset();
        output_.reset();
    }

    void Midi::Reopen()
    {
        const UserConfig* config = UserConfig::Instance();
        Reopen(config->midi_out_device, config->midi_in_device);
    }

    void Midi::Reopen(const Xli::String& outputKey, const Xli::String& inputKey)
    {
        // Both directions close first, so a key that matches no device leaves its direction
        // closed, whereas Open alone would keep the old port.
        Close(Output);
        Close(Input);
        Open(outputKey, Output);
        Open(inputKey, Input);
    }

    bool Midi::Open(const Xli::String& key, int direction)
    {
        const MidiDevice device = FindDevice(key, direction);
        uint32_t id = 0;
        if (device.index < 0 || !ParseId(device.id, id))
            return false;
        // The old port goes first, so the new one gets the client name unchanged.
        Close(direction);
        if (direction == Output)
        {
            output_ = backend_->OpenOutput(id, ClientName, OutputPortName);
            return output_ != nullptr;
        }
        // The callback holds a bare this and runs on the service's thread, so the port must be
        // closed before the engine goes. If opening fails, the direction stays closed, since the
        // old port is already gone.
        input_ = backend_->OpenInput(id, ClientName, InputPortName,
                                     [this](const uint8_t* data, std::size_t size) { ReadProc(data, size); });
        return input_ != nullptr;
    }

    void Midi::Close(int direction)
    {
        if (direction == Output)
            output_.reset();
        else
            input_.reset();
    }

    bool Midi::IsOpen(int direction) const { return direction == Output ? output_ != nullptr : input_ != nullptr; }

    MidiDevice Midi::FindDevice(const Xli::String& key, int direction) const
    {
        for (const MidiDevice& device : GetDevices(direction))
            if (device.key == key)
                return device;
        return MidiDevice{};
    }

    int Midi::GetDeviceIndex(const Xli::String& key, int direction) const { return FindDevice(key, direction).index; }

    int Midi::GetConfiguredDeviceIndex(int direction) const
    {
        const UserConfig* config = UserConfig::Instance();
        return GetDeviceIndex(direction == Output ? config->midi_out_device : config->midi_in_device, direction);
    }

    const std::vector<MidiDevice>& Midi::GetDevices(int direction) const
    {
        // Any number other than Output counts as input, as in Close and IsOpen.
        return direction == Output ? destinations_ : sources_;
    }

    void Midi::SendNote(int channel, int note, bool on, int velocity)
    {
        if (!ValidChannelAndNumber(channel, note))
            return;
        // Channel 10 gives 0x99 for a note on and 0x89 for a note off.
        const uint8_t status = uint8_t((on ? 0x90 : 0x80) | (channel - 1));
        SendPacket(status, uint8_t(note), DataByte(velocity));
    }

    void Midi::SendControlChange(int channel, int controller, int value)
    {
        if (!ValidChannelAndNumber(channel, controller))
            return;
        SendPacket(uint8_t(0xB0 | (channel - 1)), uint8_t(controller), DataByte(value));
    }

    void Midi::SendPacket(uint8_t status, uint8_t data1, uint8_t data2)
    {
        if (!output_)
            return;
        const uint8_t bytes[3] = {status, data1, data2};
        output_->Send(bytes, sizeof bytes);
    }

    bool Midi::AddHandler(const MidiDest& dest, const void* owner, int tag, MidiCallback callback)
    {
        if (!dest.IsValid())
            return false;
        auto it = handlers_.find(dest);
        // The map keeps its elements in place when it grows, so a running callback may add a
        // binding without moving the list that called it.
        if (it == handlers_.end())
            it = handlers_.emplace(dest, MidiHandlerList(this)).first;
        it->second.Add(owner, tag, std::move(callback));
        return true;
    }

    void Midi::RemoveHandler(const MidiDest& dest, const void* owner, int tag)
    {
        // Lists are never erased: one may be running right now.
        auto it = handlers_.find(dest);
        if (it != handlers_.end())
            it->second.Remove(owner, tag);
    }

    bool Midi::HasHandler(const MidiDest& dest, const void* owner, int tag) const
    {
        auto it = handlers_.find(dest);
        return it != handlers_.end() && it->second.Contains(owner, tag);
    }

    void Midi::DispatchEvents()
    {
        // Takes over the spare buffer's capacity. A handler that calls this again finds spare_
        // empty and works on a vector of its own.
        std::vector<MidiEvent> events = std::move(spare_);
        {
            std::lock_guard guard(lock_);
            // The lock covers only this swap; messages that arrive while handlers run wait for the
            // next call.
            events.swap(queue_);
        }
        for (const MidiEvent& event : events)
        {
            const MidiDest dest = event.Dest();
            auto it = handlers_.find(dest);
            if (it != handlers_.end())
                it->second.Invoke(dest, event.value);
        }
        events.clear();
        spare_ = std::move(events);
    }

    void Midi::ReadProc(const uint8_t* data, std::size_t size)
    {
        // Each event takes the lock by itself, so a dispatch may fall in the middle of a packet;
        // the order still holds. Bytes 0x91, 60, 100 queue note 60 on channel 2 with value 100.
        ParseMidiPacket(data, size, [this](const MidiEvent& event) { PushEvent(event); });
    }

    void Midi::PushEvent(const MidiEvent& event)
    {
        std::lock_guard guard(lock_);
        // Nothing is dropped when dispatching falls behind: past the reserved room the vector
        // grows, allocating on this thread.
        queue_.push_back(event);
    }

} // namespace Vantel
