// One received datagram through an endpoint's queue, decoder and dispatch, to
// handlers of the kinds the application registers: one that reads the value,
// one that throws, one that registers and removes handlers while it runs.

#include "messaging/Osc.h"

#include <cstdint>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Vantel::Osc* osc = [] {
        Vantel::Osc* endpoint = Vantel::Osc::Get(0);
        static int owner;
        auto read = [](Vantel::Osc*, const Xli::String&, const Xli::Value& v) {
            int32_t n;
            Vantel::ReadOscInt(v, n);
            (void)v.ToString();
        };
        for (const char* address : {"/a", "/Workspace/Select", "/1/fader1", "/b"})
            endpoint->AddHandler(address, &owner, 1, read);
        endpoint->AddHandler("/throw", &owner, 2,
                             [](Vantel::Osc*, const Xli::String&, const Xli::Value&) { throw std::runtime_error("x"); });
        endpoint->AddHandler("/grow", &owner, 3, [](Vantel::Osc* o, const Xli::String&, const Xli::Value&) {
            static int grown;
            o->AddHandler("/grown", &grown, 1, [](Vantel::Osc*, const Xli::String&, const Xli::Value&) {});
            o->RemoveHandler("/grown", &grown, 1);
        });
        return endpoint;
    }();
    if (size > Vantel::Osc::MaxDatagramSize)
        return 0; // the receive thread never queues more
    osc->EnqueuePacket(reinterpret_cast<const char*>(data), size);
    osc->DispatchPackets();
    return 0;
}
