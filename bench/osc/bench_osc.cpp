// OSC receive throughput on 127.0.0.1: datagrams received, decoded and
// dispatched to a handler by an endpoint, next to a plain recv() loop on a
// socket bound to the same port (the ceiling), and a paced run that counts
// datagrams lost at a given rate while the endpoint is drained once per frame.
#include "messaging/Osc.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// "/bench/value" with one float argument, as a slider sends it.
const std::string kDatagram = std::string("/bench/value\0\0\0\0,f\0\0", 20) + std::string("\x3f\x00\x00\x00", 4);

constexpr int kWindow = 512; // datagrams in flight at most
constexpr int kBatch = 32;

int BoundSocket(int port)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    int size = 4 * 1024 * 1024;
    ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(uint16_t(port));
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    return fd;
}

int PickPort()
{
    const int fd = BoundSocket(0);
    sockaddr_in a{};
    socklen_t n = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n);
    ::close(fd);
    return ntohs(a.sin_port);
}

// Sends count datagrams to the port in batches, keeping at most kWindow of
// them ahead of what the receiver has counted.
class Sender {
public:
    explicit Sender(int port) : fd_(::socket(AF_INET, SOCK_DGRAM, 0))
    {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(uint16_t(port));
        ::connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        for (int i = 0; i < kBatch; ++i) {
            iov_[i].iov_base = const_cast<char*>(kDatagram.data());
            iov_[i].iov_len = kDatagram.size();
            msgs_[i].msg_hdr.msg_iov = &iov_[i];
            msgs_[i].msg_hdr.msg_iovlen = 1;
        }
    }
    ~Sender() { ::close(fd_); }

    void SendWindowed(long count, const std::atomic<long>& received)
    {
        long sent = 0;
        while (sent < count) {
            const long room = kWindow - (sent - received.load(std::memory_order_acquire));
            if (room < kBatch) {
                std::this_thread::yield();
                continue;
            }
            const int n = int(std::min<long>(kBatch, count - sent));
            const int done = ::sendmmsg(fd_, msgs_, unsigned(n), 0);
            if (done > 0)
                sent += done;
        }
    }

    // One datagram every 1/rate seconds, on an absolute schedule.
    void SendPaced(long count, double rate)
    {
        const auto start = Clock::now();
        for (long i = 0; i < count; ++i) {
            std::this_thread::sleep_until(start + std::chrono::nanoseconds(long(1e9 * double(i) / rate)));
            ::send(fd_, kDatagram.data(), kDatagram.size(), 0);
        }
    }

private:
    int fd_;
    iovec iov_[kBatch]{};
    mmsghdr msgs_[kBatch]{};
};

// The ceiling: one recv() per datagram on a plain blocking socket.
void BM_PlainRecvLoop(benchmark::State& state)
{
    const long count = state.range(0);
    const int port = PickPort();
    const int fd = BoundSocket(port);
    timeval timeout{1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    long total = 0;
    for (auto _ : state) {
        std::atomic<long> received{0};
        std::thread sender([&] { Sender(port).SendWindowed(count, received); });
        char buf[4098];
        while (received.load(std::memory_order_relaxed) < count) {
            if (::recv(fd, buf, sizeof buf, 0) <= 0)
                break; // timed out: datagrams were lost
            received.fetch_add(1, std::memory_order_release);
        }
        sender.join();
        total += received.load();
    }
    ::close(fd);
    state.SetItemsProcessed(total);
}

// The endpoint: receive thread, queue, decode, dispatch to one handler. The
// main thread drains it continuously.
void BM_EndpointDispatch(benchmark::State& state)
{
    const long count = state.range(0);
    const int port = PickPort();
    Vantel::Osc* osc = Vantel::Osc::Get(0);
    osc->Connect({"127.0.0.1", PickPort(), port, false});
    if (osc->GetErrorState().flags != 0) {
        state.SkipWithError("endpoint did not connect");
        return;
    }
    std::atomic<long> received{0};
    double sum = 0;
    int owner = 0;
    osc->AddHandler("/bench/value", &owner, 1, [&](Vantel::Osc*, const Xli::String&, const Xli::Value& v) {
        sum += v.ToDouble();
        received.fetch_add(1, std::memory_order_release);
    });
    long total = 0;
    for (auto _ : state) {
        received.store(0);
        std::thread sender([&] { Sender(port).SendWindowed(count, received); });
        const auto deadline = Clock::now() + std::chrono::seconds(10);
        while (received.load(std::memory_order_relaxed) < count && Clock::now() < deadline)
            osc->DispatchPackets();
        sender.join();
        total += received.load();
    }
    benchmark::DoNotOptimize(sum);
    osc->RemoveHandler("/bench/value", &owner, 1);
    osc->Disconnect();
    state.SetItemsProcessed(total);
}

// Datagrams sent at a fixed rate for one second while the main thread drains
// the endpoint once per 60 Hz frame; "lost" counts those never dispatched.
void BM_EndpointPacedLoss(benchmark::State& state)
{
    const double rate = double(state.range(0));
    const long count = long(rate);
    const int port = PickPort();
    Vantel::Osc* osc = Vantel::Osc::Get(1);
    osc->Connect({"127.0.0.1", PickPort(), port, false});
    long received = 0;
    int owner = 0;
    osc->AddHandler("/bench/value", &owner, 1, [&](Vantel::Osc*, const Xli::String&, const Xli::Value&) { ++received; });
    long lost = 0;
    for (auto _ : state) {
        received = 0;
        std::atomic<bool> done{false};
        std::thread sender([&] {
            Sender(port).SendPaced(count, rate);
            done.store(true);
        });
        auto frame = Clock::now();
        Clock::time_point finished{};
        while (received < count) {
            frame += std::chrono::microseconds(16667);
            std::this_thread::sleep_until(frame);
            osc->DispatchPackets();
            if (done.load() && finished == Clock::time_point{})
                finished = Clock::now();
            if (finished != Clock::time_point{} && Clock::now() - finished > std::chrono::milliseconds(500))
                break;
        }
        sender.join();
        osc->DispatchPackets();
        lost += count - received;
    }
    osc->RemoveHandler("/bench/value", &owner, 1);
    osc->Disconnect();
    state.counters["lost"] = double(lost);
    state.SetItemsProcessed(int64_t(state.iterations()) * count);
}

} // namespace

BENCHMARK(BM_PlainRecvLoop)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EndpointDispatch)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EndpointPacedLoss)->Arg(1000)->Arg(10000)->Arg(50000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
