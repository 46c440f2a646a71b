/*
 * Lets a test watch and drive code written against midi::Backend without any MIDI hardware. The
 * test and the backend share one FakeMidiState: the test fills in the port lists, opening a port
 * writes its id and names there, and the returned port objects hold on to the same state. Sent
 * messages pile up in it, while Play goes the other way, through the handler stored when the input
 * was opened. Destroying a port object marks its direction closed again.
 */
#pragma once
// A MIDI back end for unit tests: fixed port lists, a record of every
// message sent, and a way to play packets into the open input.

#include "platform/midi/MidiBackend.h"

#include <memory>
#include <string>
#include <vector>

namespace test
{

    struct FakeMidiState
    {
        std::vector<midi::PortInfo> destinations;
        std::vector<midi::PortInfo> sources;
        std::vector<std::vector<uint8_t>> sent; // every message, as sent
        uint32_t openOutputId = 0;              // 0 while closed
        uint32_t openInputId = 0;
        std::string outputClient, outputPort, inputClient, inputPort;
        midi::PacketHandler input; // set while the input is open
        // Counts successful opens and is not lowered on close, so a close and reopen of the same
        // id still shows.
        int outputsOpened = 0;

        // Plays one packet into the open input, as the service's thread would.
        bool Play(const std::vector<uint8_t>& packet)
        {
            if (!input)
                return false;
            // The handler runs on the calling thread and finishes before Play returns, so a test
            // can check what it did at once.
            input(packet.data(), packet.size());
            return true;
        }
    };

    class FakeMidiBackend final : public midi::Backend
    {
    public:
        explicit FakeMidiBackend(std::shared_ptr<FakeMidiState> state) : state_(std::move(state)) {}

        std::vector<midi::PortInfo> List(midi::Direction direction) override
        {
            return direction == midi::Direction::Output ? state_->destinations : state_->sources;
        }

        std::unique_ptr<midi::Output> OpenOutput(uint32_t id, const std::string& client, const std::string& port) override
        {
            // An id missing from the list yields null and leaves the recorded state as it was,
            // including the open count.
            if (!Has(state_->destinations, id))
                return nullptr;
            state_->openOutputId = id;
            state_->outputClient = client;
            state_->outputPort = port;
            ++state_->outputsOpened;
            return std::make_unique<Out>(state_);
        }

        std::unique_ptr<midi::Input> OpenInput(uint32_t id, const std::string& client, const std::string& port,
                                               midi::PacketHandler handler) override
        {
            if (!Has(state_->sources, id))
                return nullptr;
            state_->openInputId = id;
            state_->inputClient = client;
            state_->inputPort = port;
            state_->input = std::move(handler);
            return std::make_unique<In>(state_);
        }

    private:
        static bool Has(const std::vector<midi::PortInfo>& ports, uint32_t id)
        {
            for (const auto& p : ports)
                if (p.id == id)
                    return true;
            return false;
        }

        struct Out final : midi::Output
        {
            explicit Out(std::shared_ptr<FakeMidiState> s) : state(std::move(s)) {}
            ~Out() override { state->openOutputId = 0; }
            // Copies the bytes, so the caller may reuse its buffer straight away.
            void Send(const uint8_t* data, std::size_t size) override { state->sent.emplace_back(data, data + size); }
            std::shared_ptr<FakeMidiState> state;
        };
        struct In final : midi::Input
        {
            explicit In(std::shared_ptr<FakeMidiState> s) : state(std::move(s)) {}
            ~In() override
            {
                state->openInputId = 0;
                // Dropping the handler releases whatever it captured and makes Play return false
                // from here on.
                state->input = nullptr;
            }
            std::shared_ptr<FakeMidiState> state;
        };

        std::shared_ptr<FakeMidiState> state_;
    };

} // namespace test
