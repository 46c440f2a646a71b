#pragma once
// A JACK client for tests: one MIDI input port ("in") that records every
// event it receives, and one MIDI output port ("out") that plays queued
// messages, one event each. The tests' JACK server is the one named by
// $JACK_DEFAULT_SERVER (scripts/test starts it with the dummy driver).

#include <jack/jack.h>
#include <jack/midiport.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace test
{

    using Bytes = std::vector<uint8_t>;

    class JackPeer
    {
    public:
        explicit JackPeer(const std::string& name)
        {
            jack_status_t status{};
            client_ = jack_client_open(name.c_str(), JackNoStartServer, &status);
            if (!client_)
                return;
            in_ = jack_port_register(client_, "in", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
            out_ = jack_port_register(client_, "out", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
            jack_set_process_callback(client_, &JackPeer::Process, this);
            if (!in_ || !out_ || jack_activate(client_) != 0)
            {
                jack_client_close(client_);
                client_ = nullptr;
            }
        }
        ~JackPeer()
        {
            if (client_)
                jack_client_close(client_);
        }
        JackPeer(const JackPeer&) = delete;
        JackPeer& operator=(const JackPeer&) = delete;

        bool Ok() const { return client_ != nullptr; }
        // Full port names, as the MIDI service lists them.
        std::string InName() const { return jack_port_name(in_); }
        std::string OutName() const { return jack_port_name(out_); }

        // Queues one message for the next process cycle.
        void Send(Bytes message)
        {
            std::lock_guard lock(mutex_);
            outgoing_.push_back(std::move(message));
        }

        // Waits until at least `count` messages have arrived on "in" (or the
        // timeout passes) and returns everything received so far.
        std::vector<Bytes> WaitFor(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(5))
        {
            std::unique_lock lock(mutex_);
            arrived_.wait_for(lock, timeout, [&] { return received_.size() >= count; });
            return received_;
        }

        void ClearReceived()
        {
            std::lock_guard lock(mutex_);
            received_.clear();
        }

        // Waits until the queued messages have all been written to "out".
        bool WaitSent(std::chrono::milliseconds timeout = std::chrono::seconds(5))
        {
            std::unique_lock lock(mutex_);
            return sent_.wait_for(lock, timeout, [&] { return outgoing_.empty(); });
        }

    private:
        static int Process(jack_nframes_t frames, void* self)
        {
            static_cast<JackPeer*>(self)->Cycle(frames);
            return 0;
        }

        void Cycle(jack_nframes_t frames)
        {
            std::lock_guard lock(mutex_);
            void* inBuffer = jack_port_get_buffer(in_, frames);
            const jack_nframes_t count = jack_midi_get_event_count(inBuffer);
            for (jack_nframes_t i = 0; i < count; ++i)
            {
                jack_midi_event_t event;
                if (jack_midi_event_get(&event, inBuffer, i) == 0)
                    received_.emplace_back(event.buffer, event.buffer + event.size);
            }
            if (count > 0)
                arrived_.notify_all();

            void* outBuffer = jack_port_get_buffer(out_, frames);
            jack_midi_clear_buffer(outBuffer);
            for (const Bytes& message : outgoing_)
                jack_midi_event_write(outBuffer, 0, message.data(), message.size());
            if (!outgoing_.empty())
            {
                outgoing_.clear();
                sent_.notify_all();
            }
        }

        jack_client_t* client_ = nullptr;
        jack_port_t* in_ = nullptr;
        jack_port_t* out_ = nullptr;
        std::mutex mutex_;
        std::condition_variable arrived_;
        std::condition_variable sent_;
        std::vector<Bytes> received_;
        std::vector<Bytes> outgoing_;
    };

    // Runs `attempt` (which must start from a clean state) until it reports
    // that its messages arrived, at most `tries` times. Under load the dummy
    // server drops a late cycle and the MIDI events in it; what does arrive is
    // checked by the caller, so a retry never hides wrong bytes.
    template <typename Attempt>
    bool RetryOnLoss(Attempt&& attempt, int tries = 3)
    {
        for (int i = 0; i < tries; ++i)
            if (attempt())
                return true;
        return false;
    }

} // namespace test
