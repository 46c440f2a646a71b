// The MIDI back end over RtMidi, with ALSA or JACK underneath. RtMidi and the
// two services print their warnings to stderr by default; every path here
// silences them, because a missing MIDI service is an ordinary situation.

#include "platform/midi/MidiBackend.h"
#include "platform/midi/PortId.h"

#include <RtMidi.h>
#include <alsa/asoundlib.h>
#include <jack/jack.h>

#include <cstdarg>
#include <mutex>

namespace midi
{

    namespace
    {

        void SilentAlsaError(const char*, int, const char*, int, const char*, ...) {}
        void SilentJackMessage(const char*) {}
        void SilentRtMidiError(RtMidiError::Type, const std::string&, void*) {}

        // The handlers are global to the process and so are installed once, even when several
        // threads arrive together. This has to run before the first ALSA or JACK call, which is
        // why both functions that open a client directly begin with it.
        void SilenceServices()
        {
            static std::once_flag once;
            std::call_once(once, [] {
                snd_lib_error_set_handler(SilentAlsaError);
                jack_set_error_function(SilentJackMessage);
                jack_set_info_function(SilentJackMessage);
            });
        }

        // Whether the service answers now. Asked before every RtMidi object is made:
        // RtMidi's constructors print when the service is missing, before an error
        // callback can be installed.
        bool ServiceAnswers(Api api)
        {
            SilenceServices();
            if (api == Api::Alsa)
            {
                snd_seq_t* seq = nullptr;
                // Opened just to learn whether it works, and closed at once. A true result
                // describes this moment; the service can still go away before the next call, so
                // callers handle later failures too.
                if (snd_seq_open(&seq, "default", SND_SEQ_OPEN_DUPLEX, SND_SEQ_NONBLOCK) < 0)
                    return false;
                snd_seq_close(seq);
                return true;
            }
            if (api == Api::Jack)
            {
                jack_status_t status{};
                // JackNoStartServer keeps a mere question from launching a JACK server.
                jack_client_t* client = jack_client_open("Vantel MIDI", JackNoStartServer, &status);
                if (!client)
                    return false;
                jack_client_close(client);
                return true;
            }
            // Api::None ends here, so MakeRtMidi returns null for it before ToRtMidi could map it
            // to JACK.
            return false;
        }

        // The JACK MIDI ports of one direction, from one snapshot of the server's
        // port list (RtMidi lists again for every name, so ports that come or go
        // meanwhile would be skipped or doubled).
        std::vector<PortInfo> ListJackPorts(Direction direction)
        {
            SilenceServices();
            jack_status_t status{};
            jack_client_t* client = jack_client_open("Vantel MIDI", JackNoStartServer, &status);
            if (!client)
                return {};
            // Destinations take input; sources give output.
            const unsigned long flags = direction == Direction::Output ? JackPortIsInput : JackPortIsOutput;
            std::vector<PortInfo> ports;
            // Null when no port matches, which leaves the list empty. Otherwise the array ends
            // with a null pointer and belongs to the caller, who releases it with jack_free; the
            // names are copied into PortInfo before that.
            if (const char** names = jack_get_ports(client, nullptr, JACK_DEFAULT_MIDI_TYPE, flags))
            {
                for (const char** n = names; *n; ++n)
                    if (**n)
                        ports.push_back(PortInfo{StablePortName(*n), StablePortId(*n)});
                jack_free(names);
            }
            jack_client_close(client);
            return ports;
        }

        // Anything other than Alsa becomes JACK, so the caller must have ruled out None.
        RtMidi::Api ToRtMidi(Api api) { return api == Api::Alsa ? RtMidi::LINUX_ALSA : RtMidi::UNIX_JACK; }

        // Makes an RtMidiIn or RtMidiOut with errors silenced; null on failure.
        template <typename T>
        std::unique_ptr<T> MakeRtMidi(Api api, const std::string& client)
        {
            if (!ServiceAnswers(api))
                return nullptr;
            // The constructor reports failure by throwing, as no error callback exists yet. Once
            // the callback is set, RtMidi calls it instead of throwing, so later code must check
            // the state of the object and not rely on an exception.
            try
            {
                auto object = std::make_unique<T>(ToRtMidi(api), client);
                object->setErrorCallback(SilentRtMidiError, nullptr);
                return object;
            }
            catch (const RtMidiError&)
            {
                return nullptr;
            }
        }

        template <typename T>
        std::vector<PortInfo> ListPorts(T& object)
        {
            std::vector<PortInfo> ports;
            const unsigned count = object.getPortCount();
            for (unsigned i = 0; i < count; ++i)
            {
                // A port that disappears after the count was taken gives an empty name and is left
                // out.
                const std::string name = object.getPortName(i);
                if (name.empty())
                    continue;
                ports.push_back(PortInfo{StablePortName(name), StablePortId(name)});
            }
            return ports;
        }

        // Opens `port` connected to the first listed port whose id is `id`. RtMidi
        // opens by list position and lists again inside openPort, so another client
        // coming or going in between would connect us elsewhere: the position is
        // checked again after opening, and the open retried if the list moved.
        template <typename T>
        bool OpenById(T& object, uint32_t id, const std::string& port)
        {
            // Bounded, so a port list that keeps changing cannot hold the caller here for ever.
            for (int attempt = 0; attempt < 4; ++attempt)
            {
                // Keeps the full reported name, including any ALSA address, so the check after
                // opening can tell apart two ports that share a stable id.
                std::string name;
                unsigned position = 0;
                const unsigned count = object.getPortCount();
                for (; position < count; ++position)
                {
                    name = object.getPortName(position);
                    if (!name.empty() && StablePortId(name) == id)
                        break;
                }
                // The search ran to the end, so no listed port has this id. An empty list ends
                // here as well, with both values 0.
                if (position == count)
                    return false;
                object.openPort(position, port);
                // A refused open goes to the silent error callback and may not throw, so the port
                // state is what tells.
                if (!object.isPortOpen())
                    return false;
                // Say B is wanted from A, B, C and is found at position 1. If A leaves before
                // openPort, position 1 is now C; the names differ, the port is closed, and the
                // next attempt finds B at 0.
                if (object.getPortName(position) == name)
                    return true;
                object.closePort();
            }
            return false;
        }

        // Owns an RtMidiOut that OpenById has already connected; destroying it closes the port.
        class RtOutput final : public Output
        {
        public:
            explicit RtOutput(std::unique_ptr<RtMidiOut> out) : out_(std::move(out)) {}
            ~RtOutput() override
            {
                // An exception leaving a destructor would end the program.
                try
                {
                    out_->closePort();
                }
                catch (const RtMidiError&)
                {}
            }
            void Send(const uint8_t* data, std::size_t size) override
            {
                // A message for a closed port is dropped, and so is one that fails to send; the
                // caller is not told.
                if (!out_->isPortOpen())
                    return;
                try
                {
                    out_->sendMessage(data, size);
                }
                catch (const RtMidiError&)
                {}
            }

        private:
            std::unique_ptr<RtMidiOut> out_;
        };

        // RtMidi holds a raw pointer to this object as the callback's user data, so it must keep
        // its address while the port is open. OpenInput therefore creates it on the heap before
        // calling Open.
        class RtInput final : public Input
        {
        public:
            explicit RtInput(PacketHandler handler) : handler_(std::move(handler)) {}
            ~RtInput() override
            {
                // Closing the client waits for a running callback; the handler is
                // destroyed only after that.
                if (!in_)
                    return;
                try
                {
                    in_->closePort();
                    in_->cancelCallback();
                }
                catch (const RtMidiError&)
                {}
                // Outside the try block, so the client is destroyed even when closing threw. After
                // this no callback can reach handler_.
                in_.reset();
            }
            // Takes ownership of the client even when it returns false; the destructor then cleans
            // up.
            bool Open(std::unique_ptr<RtMidiIn> in, uint32_t id, const std::string& port)
            {
                in_ = std::move(in);
                try
                {
                    // Nothing is filtered here: the engine's parser decides.
                    in_->ignoreTypes(false, false, false);
                    // Installed before the port is connected, so the first message already reaches
                    // the handler.
                    in_->setCallback(&RtInput::Receive, this);
                    return OpenById(*in_, id, port);
                }
                catch (const RtMidiError&)
                {
                    return false;
                }
            }

        private:
            // Static because RtMidi takes a plain function pointer; self is the RtInput given to
            // setCallback. The timestamp is ignored. The bytes belong to RtMidi's message, so a
            // handler that needs them after returning must copy them.
            static void Receive(double, std::vector<unsigned char>* message, void* self)
            {
                if (message && !message->empty())
                    static_cast<RtInput*>(self)->handler_(message->data(), message->size());
            }

            // Declared before in_, so it is destroyed after it.
            PacketHandler handler_;
            std::unique_ptr<RtMidiIn> in_;
        };

        // Keeps nothing but the chosen service. Each call makes a new client, so a list shows the
        // current ports and a service that starts later is found without a new back end.
        class RtMidiBackend final : public Backend
        {
        public:
            explicit RtMidiBackend(Api api) : api_(api) {}

            std::vector<PortInfo> List(Direction direction) override
            {
                // JACK ports are read directly, from a single snapshot; the rest of this method
                // serves ALSA.
                if (api_ == Api::Jack)
                    return ListJackPorts(direction);
                try
                {
                    if (direction == Direction::Output)
                    {
                        // A temporary client, closed again when the method returns.
                        auto out = MakeRtMidi<RtMidiOut>(api_, "Vantel MIDI");
                        return out ? ListPorts(*out) : std::vector<PortInfo>{};
                    }
                    auto in = MakeRtMidi<RtMidiIn>(api_, "Vantel MIDI");
                    return in ? ListPorts(*in) : std::vector<PortInfo>{};
                }
                catch (const RtMidiError&)
                {
                    return {};
                }
            }

            std::unique_ptr<Output> OpenOutput(uint32_t id, const std::string& client, const std::string& port) override
            {
                // On each failure below, out goes out of scope and takes its client with it, so a
                // null result leaves nothing open.
                auto out = MakeRtMidi<RtMidiOut>(api_, client);
                if (!out)
                    return nullptr;
                try
                {
                    if (!OpenById(*out, id, port))
                        return nullptr;
                }
                catch (const RtMidiError&)
                {
                    return nullptr;
                }
                return std::make_unique<RtOutput>(std::move(out));
            }

            std::unique_ptr<Input> OpenInput(uint32_t id, const std::string& client, const std::string& port,
                                             PacketHandler handler) override
            {
                auto in = MakeRtMidi<RtMidiIn>(api_, client);
                if (!in)
                    return nullptr;
                // The handler is stored before the port opens, because messages may arrive during
                // Open on another thread.
                auto input = std::make_unique<RtInput>(std::move(handler));
                // Returning null destroys input, which closes whatever Open had begun.
                if (!input->Open(std::move(in), id, port))
                    return nullptr;
                return input;
            }

        private:
            Api api_;
        };

        // Stands in when there is no service, so callers get a usable object and need no null
        // check on the back end itself.
        class NullBackend final : public Backend
        {
        public:
            std::vector<PortInfo> List(Direction) override { return {}; }
            std::unique_ptr<Output> OpenOutput(uint32_t, const std::string&, const std::string&) override
            {
                return nullptr;
            }
            std::unique_ptr<Input> OpenInput(uint32_t, const std::string&, const std::string&, PacketHandler) override
            {
                return nullptr;
            }
        };

    } // namespace

    std::unique_ptr<Backend> CreateBackend(Api api)
    {
        if (api == Api::None)
            return std::make_unique<NullBackend>();
        // Does not contact the service; that happens on each later call.
        return std::make_unique<RtMidiBackend>(api);
    }

    std::unique_ptr<Backend> CreateSystemBackend()
    {
        // The order is the preference: when both services answer, ALSA is chosen. The choice is
        // made once, and the returned back end does not switch if the other service appears later.
        for (Api api : {Api::Alsa, Api::Jack})
            if (ServiceAnswers(api))
                return CreateBackend(api);
        return CreateBackend(Api::None);
    }

} // namespace midi
