#pragma once
// The application's MIDI engine: the lists of MIDI destinations and sources,
// one output port and one input port opened on the devices chosen in the
// settings, note and controller messages out, and received messages handed
// to the handlers registered per binding once per frame on the main thread.

#include "kit/String.h"
#include "messaging/EventList.h"
#include "messaging/MidiTypes.h"
#include "platform/midi/MidiBackend.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace Vantel
{

    class Midi;

    // A handler receives the engine, the binding and the value byte (0-127).
    using MidiHandlerList = EventList<Midi, MidiDest, uint8_t>;
    using MidiCallback = MidiHandlerList::Callback;
    using MidiHandlerMap = std::unordered_map<MidiDest, MidiHandlerList, MidiDestHash>;

    class Midi
    {
    public:
        // Direction numbers: output goes to destinations, input comes from sources.
        static constexpr int Input = 0;
        static constexpr int Output = 1;

        // The one engine, over the machine's MIDI service, made on first use and
        // kept until exit.
        static Midi* Get();
        // Replaces the one engine by one over the given back end (tests, and
        // front ends that choose the service themselves). Handlers registered on
        // the old engine are gone with it.
        static Midi* Install(std::unique_ptr<midi::Backend> backend);

        // Lists the destinations, then the sources, once.
        explicit Midi(std::unique_ptr<midi::Backend> backend);
        ~Midi();
        Midi(const Midi&) = delete;
        Midi& operator=(const Midi&) = delete;

        // Closes both directions, then opens the devices the settings name
        // (midi_out_device and midi_in_device).
        void Reopen();
        void Reopen(const Xli::String& outputKey, const Xli::String& inputKey);

        // Opens the port of the given direction on the device with this key;
        // false (and that direction untouched) when no listed device has the key.
        bool Open(const Xli::String& key, int direction);
        void Close(int direction);
        bool IsOpen(int direction) const;

        // The entry whose key is exactly `key`; index -1 and empty texts if none.
        MidiDevice FindDevice(const Xli::String& key, int direction) const;
        // The index of the device with this key in its list, -1 when none.
        int GetDeviceIndex(const Xli::String& key, int direction) const;
        const std::vector<MidiDevice>& GetDevices(int direction) const;
        // The index of the device the settings name for this direction, or -1.
        int GetConfiguredDeviceIndex(int direction) const;

        // Nothing is sent for a channel outside 1-16 or a number outside 0-127,
        // or while the output is closed. Data bytes are clamped to 0-127.
        void SendNote(int channel, int note, bool on, int velocity);
        void SendControlChange(int channel, int controller, int value);

        // Registers a handler for a binding (see EventList::Add). A binding with a
        // channel outside 1-16, a number outside 0-127 or an unknown kind can
        // never receive anything and is refused: false.
        bool AddHandler(const MidiDest& dest, const void* owner, int tag, MidiCallback callback);
        void RemoveHandler(const MidiDest& dest, const void* owner, int tag);
        bool HasHandler(const MidiDest& dest, const void* owner, int tag) const;

        // Main thread, once per frame: hands the messages received since the last
        // call to their bindings' handlers, in arrival order, without the lock.
        void DispatchEvents();

        // The input port's packet handler (the service's thread): parses one
        // packet and queues its events.
        void ReadProc(const uint8_t* data, std::size_t size);

    private:
        void SendPacket(uint8_t status, uint8_t data1, uint8_t data2);
        void PushEvent(const MidiEvent& event);

        std::unique_ptr<midi::Backend> backend_;
        std::vector<MidiDevice> sources_;
        std::vector<MidiDevice> destinations_;
        MidiHandlerMap handlers_;

        std::mutex lock_;
        std::vector<MidiEvent> queue_;
        std::vector<MidiEvent> spare_;

        // Last, so that they close (and the input stops calling ReadProc) before
        // anything above is destroyed.
        std::unique_ptr<midi::Output> output_;
        std::unique_ptr<midi::Input> input_;
    };

} // namespace Vantel
