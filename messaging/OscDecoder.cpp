/*
 * Checks a packet's structure, then walks it with oscpack and calls the sink once per usable
 * message, all before Decode returns. Bundles recurse element by element in packet order. The walk
 * records in end_ where the current message stops just before processing it, and reading the first
 * argument relies on that bound. The sink's address points into the caller's packet, so it must be
 * copied to outlive the call.
 */
#include "messaging/OscDecoder.h"

#include "messaging/OscPacketCheck.h"

#include <oscpack/ip/IpEndpointName.h>
#include <oscpack/osc/OscPacketListener.h>
#include <oscpack/osc/OscReceivedElements.h>

#include <cstdint>
#include <cstring>

namespace Vantel
{

    // oscpack's packet walk, extended to remember the end of the element that
    // holds each message, so reads of a message's bytes stay inside it.
    class OscDecoder::Listener : public osc::OscPacketListener
    {
    public:
        explicit Listener(Sink sink) : sink_(std::move(sink)) {}

        void ProcessPacket(const char* data, int size, const IpEndpointName& remote) override
        {
            osc::ReceivedPacket packet(data, size);
            if (packet.IsBundle())
            {
                ProcessBundle(osc::ReceivedBundle(packet), remote);
            }
            else
            {
                // Must be set before ProcessMessage, because FirstArgument measures the remaining
                // room from it.
                end_ = data + size;
                ProcessMessage(osc::ReceivedMessage(packet), remote);
            }
        }

    protected:
        void ProcessBundle(const osc::ReceivedBundle& bundle, const IpEndpointName& remote) override
        {
            for (auto i = bundle.ElementsBegin(); i != bundle.ElementsEnd(); ++i)
            {
                if (i->IsBundle())
                {
                    ProcessBundle(osc::ReceivedBundle(*i), remote);
                }
                else
                {
                    // Set again for each message, since a nested bundle processed earlier leaves
                    // its own last end behind.
                    end_ = i->Contents() + i->Size();
                    ProcessMessage(osc::ReceivedMessage(*i), remote);
                }
            }
        }

        void ProcessMessage(const osc::ReceivedMessage& message, const IpEndpointName&) override
        {
            if (message.AddressPatternIsUInt32())
                return;
            const char* address = message.AddressPattern();
            // The count is tested before ArgumentsBegin is dereferenced; without arguments there
            // is no first one to read.
            if (address[0] != '/' || message.ArgumentCount() == 0)
                return;
            sink_(address, FirstArgument(*message.ArgumentsBegin()));
        }

    private:
        Xli::Value FirstArgument(const osc::ReceivedMessageArgument& first) const
        {
            switch (first.TypeTag())
            {
            case 'T': return Xli::Value(true);
            case 'F': return Xli::Value(false);
            // Going through unsigned char keeps codes above 127 positive: byte 200 gives 200, not
            // -56 where char is signed.
            case 'c': return Xli::Value(int32_t(static_cast<unsigned char>(first.AsCharUnchecked())));
            case 'i': return Xli::Value(int32_t(first.AsInt32Unchecked()));
            case 'h': return Xli::Value(int64_t(first.AsInt64Unchecked()));
            case 'f': return Xli::Value(double(first.AsFloatUnchecked()));
            case 'd': return Xli::Value(first.AsDoubleUnchecked());
            case 's': return Xli::Value(std::string_view(first.AsStringUnchecked()));
            default: {
                // Tags without data, such as 'N', point at whatever follows, possibly the
                // message's end, where room is 0 and the text is empty. A blob starts with its
                // big-endian size, so one of 5 bytes begins 0 0 0 5 and also gives empty text.
                const char* at = first.AsStringUnchecked();
                const std::size_t room = at < end_ ? std::size_t(end_ - at) : 0;
                const void* zero = room ? std::memchr(at, 0, room) : nullptr;
                return Xli::Value(std::string_view(at, zero ? std::size_t(static_cast<const char*>(zero) - at) : room));
            }
            }
        }

        Sink sink_;
        const char* end_ = nullptr;
    };

    OscDecoder::OscDecoder(Sink sink) : listener_(std::make_unique<Listener>(std::move(sink))) {}

    // Defined here because unique_ptr needs the complete Listener type to delete it.
    OscDecoder::~OscDecoder() = default;

    bool OscDecoder::Decode(const char* data, std::size_t size)
    {
        // The structure is checked first so the parser never reads past the end.
        if (!IsWellFormedOscPacket(data, size) || size > std::size_t(INT32_MAX))
            return false;
        listener_->ProcessPacket(data, int(size), IpEndpointName());
        return true;
    }

} // namespace Vantel
