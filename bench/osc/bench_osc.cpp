// OSC receive throughput on 127.0.0.1, four sender threads against one
// receiver, the same datagrams for every receiver:
//  - Endpoint: our endpoint (receive thread, queue, decode, dispatch to one
//    handler), the main thread draining it continuously.
//  - RecvmmsgLoop: the ceiling, recvmmsg() in batches of 32 into a fixed
//    buffer, nothing decoded. RecvmmsgOscpack: the same loop, each datagram
//    parsed by oscpack and its first argument read, as our decoder does.
//  - Liblo: a liblo server with one method, drained with
//    lo_server_recv_noblock().
// Two loads:
//  - Filled: the receiving socket is filled to what its receive buffer holds
//    (per_fill datagrams) before the clock starts; items/s is the rate at
//    which the receiver empties it, first_us the time to its first datagram.
//    The endpoint's receive thread reads at once, so it runs in a child
//    process that is stopped while it is filled; its clock starts at SIGCONT,
//    so its first_us includes waking that process (0.1-0.5 ms, under load
//    more), which the loops, already running, do not pay.
//  - Flood: the senders send their share as fast as they can; "lost" counts
//    the datagrams the receiver never got, as a percentage of those sent.
// And Paced: one sender at a fixed rate while the endpoint is drained once
// per 60 Hz frame.
//
// Where the time goes (perf record of the filled runs): on loopback the
// kernel delivers each datagram into the receive socket in the sender's
// system call, so the receive side pays for recvmmsg (copy out, socket lock,
// freeing the buffer), about 0.8-1 us a datagram here, for the loop and for
// our receive thread alike. Our receive thread adds the copy into the queue
// (one block, one lock per batch of 32, about 0.07 us) and the main thread
// the decode, address lookup and handler call (about 0.1 us), which overlap.
// The endpoint's drain loop here gives the processor up when nothing came,
// as the loops' poll() does: spinning, it halved the endpoint's rate whenever
// the scheduler put it on the receive thread's processor.
#include "messaging/Osc.h"
#include "messaging/OscSocket.h"

#include <benchmark/benchmark.h>
#include <lo/lo.h>
#include <oscpack/osc/OscReceivedElements.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace
{

    using Clock = std::chrono::steady_clock;

    // "/bench/value" with one float argument, as a slider sends it.
    const std::string kDatagram = std::string("/bench/value\0\0\0\0,f\0\0", 20) + std::string("\x3f\x00\x00\x00", 4);

    constexpr int kSenders = 4;
    constexpr int kBatch = 32;
    constexpr long kCount = 200000; // datagrams per iteration, all senders together

    int BoundSocket(int port)
    {
        const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
        int size = Vantel::OscUdpSocket::ReceiveBufferBytes;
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

    // One sending thread's socket, connected to the port.
    class Sender
    {
    public:
        explicit Sender(int port) : fd_(::socket(AF_INET, SOCK_DGRAM, 0))
        {
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            a.sin_port = htons(uint16_t(port));
            ::connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
            for (int i = 0; i < kBatch; ++i)
            {
                iov_[i].iov_base = const_cast<char*>(kDatagram.data());
                iov_[i].iov_len = kDatagram.size();
                msgs_[i].msg_hdr.msg_iov = &iov_[i];
                msgs_[i].msg_hdr.msg_iovlen = 1;
            }
        }
        ~Sender() { ::close(fd_); }
        Sender(const Sender&) = delete;
        Sender& operator=(const Sender&) = delete;

        // Sends up to n (at most kBatch) datagrams; returns how many went out.
        int Send(int n)
        {
            const int done = ::sendmmsg(fd_, msgs_, unsigned(n), 0);
            return done > 0 ? done : 0;
        }

        // One datagram every 1/rate seconds, on an absolute schedule.
        void SendPaced(long count, double rate)
        {
            const auto start = Clock::now();
            for (long i = 0; i < count; ++i)
            {
                std::this_thread::sleep_until(start + std::chrono::nanoseconds(long(1e9 * double(i) / rate)));
                ::send(fd_, kDatagram.data(), kDatagram.size(), 0);
            }
        }

    private:
        int fd_;
        iovec iov_[kBatch]{};
        mmsghdr msgs_[kBatch]{};
    };

    // kSenders threads sending count datagrams together as fast as they can; a
    // batch the kernel refuses is lost.
    class SenderGroup
    {
    public:
        SenderGroup(int port, long count)
        {
            for (int t = 0; t < kSenders; ++t)
                threads_.emplace_back([this, port, count] {
                    Sender sender(port);
                    for (;;)
                    {
                        const long claimed = sent_.fetch_add(kBatch, std::memory_order_acq_rel);
                        if (claimed >= count)
                            break;
                        sender.Send(int(std::min<long>(kBatch, count - claimed)));
                    }
                });
        }
        ~SenderGroup() { Join(); }
        SenderGroup(const SenderGroup&) = delete;
        SenderGroup& operator=(const SenderGroup&) = delete;

        void Join()
        {
            for (std::thread& t : threads_)
                if (t.joinable())
                    t.join();
            done_.store(true, std::memory_order_release);
        }
        bool Done() const { return done_.load(std::memory_order_acquire); }

    private:
        std::atomic<long> sent_{0};
        std::atomic<bool> done_{false};
        std::vector<std::thread> threads_;
    };

    // Flood: starts the senders, calls poll() until all count datagrams are
    // counted or, once the senders are done, nothing more arrives for 200 ms.
    // Returns the seconds from the start to the last datagram.
    double FloodOnce(int port, long count, std::atomic<long>& received, const std::function<void()>& poll)
    {
        received.store(0);
        const auto start = Clock::now();
        auto last = start;
        long seen = 0;
        SenderGroup senders(port, count);
        std::thread joiner([&] { senders.Join(); });
        while (seen < count)
        {
            poll();
            const long now = received.load(std::memory_order_acquire);
            const auto t = Clock::now();
            if (now != seen)
            {
                seen = now;
                last = t;
            }
            else if (senders.Done() && t - last > std::chrono::milliseconds(200))
            {
                break;
            }
        }
        joiner.join();
        return std::chrono::duration<double>(last - start).count();
    }

    // Fills the socket bound to port with as many datagrams as its receive buffer
    // holds (the rest of kFill are dropped by the kernel). A thread of its own
    // sends, as another program would: a receiver on the sender's own thread finds
    // the datagrams in its cache and frees them without a cross-CPU call.
    constexpr long kFill = 16384;
    void Fill(int port)
    {
        std::thread([port] {
            Sender sender(port);
            for (long sent = 0; sent < kFill;)
                sent += sender.Send(int(std::min<long>(kBatch, kFill - sent)));
        }).join();
    }

    // One filled iteration: seconds from the start to the last datagram, and to
    // the first (for the endpoint, that includes waking its stopped process).
    struct FilledTimes
    {
        double seconds = -1;
        double first = 0;
    };

    // Filled: the receiver's socket is filled first, then the clock starts and
    // poll() runs until nothing more arrives for 10 ms.
    FilledTimes FilledOnce(int port, std::atomic<long>& received, const std::function<bool()>& poll)
    {
        received.store(0);
        Fill(port);
        const auto start = Clock::now();
        auto first = start, last = start;
        for (;;)
        {
            const bool got = poll();
            const auto t = Clock::now();
            if (got && last == start)
                first = t;
            if (got)
                last = t;
            else if (t - last > std::chrono::milliseconds(10))
                break;
        }
        return {std::chrono::duration<double>(last - start).count(),
                std::chrono::duration<double>(first - start).count()};
    }

    // Filled runs report the datagrams one fill delivered and the mean time to
    // the first of them; floods the share lost.
    void Report(benchmark::State& state, long total, long lost, long sent, double firstSeconds)
    {
        state.SetItemsProcessed(total);
        if (sent > 0)
        {
            state.counters["lost%"] = 100.0 * double(lost) / double(sent);
        }
        else
        {
            state.counters["per_fill"] = double(total) / double(state.iterations());
            state.counters["first_us"] = 1e6 * firstSeconds / double(state.iterations());
        }
    }

    // Arg 1: filled socket; arg 0: flood. poll() returns whether it received.
    void Measure(benchmark::State& state, int port, std::atomic<long>& received, const std::function<bool()>& poll)
    {
        long total = 0, lost = 0;
        double first = 0;
        const bool filled = state.range(0) != 0;
        for (auto _ : state)
        {
            FilledTimes times;
            if (filled)
                times = FilledOnce(port, received, poll);
            else
                times.seconds = FloodOnce(port, kCount, received, [&] { poll(); });
            state.SetIterationTime(times.seconds);
            first += times.first;
            total += received.load();
            lost += kCount - received.load();
        }
        Report(state, total, lost, filled ? 0 : kCount * long(state.iterations()), first);
    }

    // recvmmsg() on a non-blocking socket after poll(), as our receive thread
    // does; each call takes up to 32 datagrams. The visitor sees each datagram.
    class RecvmmsgReceiver
    {
    public:
        explicit RecvmmsgReceiver(int port) : fd_(BoundSocket(port)), storage_(kBatch * 4098)
        {
            for (int i = 0; i < kBatch; ++i)
            {
                iov_[i].iov_base = storage_.data() + i * 4098;
                iov_[i].iov_len = 4098;
                msgs_[i].msg_hdr.msg_iov = &iov_[i];
                msgs_[i].msg_hdr.msg_iovlen = 1;
            }
        }
        ~RecvmmsgReceiver() { ::close(fd_); }

        template <class Visit>
        int Receive(Visit&& visit)
        {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 2) <= 0)
                return 0;
            const int got = ::recvmmsg(fd_, msgs_, kBatch, MSG_DONTWAIT, nullptr);
            for (int i = 0; i < got; ++i)
                visit(static_cast<const char*>(iov_[i].iov_base), int(msgs_[i].msg_len));
            return got > 0 ? got : 0;
        }

    private:
        int fd_;
        std::vector<char> storage_;
        iovec iov_[kBatch]{};
        mmsghdr msgs_[kBatch]{};
    };

    void BM_RecvmmsgLoop(benchmark::State& state)
    {
        const int port = PickPort();
        RecvmmsgReceiver receiver(port);
        std::atomic<long> received{0};
        Measure(state, port, received, [&] {
            const int n = receiver.Receive([](const char*, int) {});
            received.fetch_add(n, std::memory_order_release);
            return n > 0;
        });
    }

    void BM_RecvmmsgOscpack(benchmark::State& state)
    {
        const int port = PickPort();
        RecvmmsgReceiver receiver(port);
        std::atomic<long> received{0};
        double sum = 0;
        Measure(state, port, received, [&] {
            long n = 0;
            receiver.Receive([&](const char* data, int size) {
                try
                {
                    const osc::ReceivedMessage message{osc::ReceivedPacket(data, size)};
                    if (std::strcmp(message.AddressPattern(), "/bench/value") == 0)
                        sum += message.ArgumentsBegin()->AsFloat();
                    ++n;
                }
                catch (const osc::Exception&)
                {}
            });
            received.fetch_add(n, std::memory_order_release);
            return n > 0;
        });
        benchmark::DoNotOptimize(sum);
    }

    int LibloCount(const char*, const char*, lo_arg** argv, int, lo_message, void* user)
    {
        auto* count = static_cast<std::pair<long, double>*>(user);
        ++count->first;
        count->second += argv[0]->f;
        return 0;
    }

    void BM_Liblo(benchmark::State& state)
    {
        const int port = PickPort();
        lo_server server = lo_server_new_with_proto(std::to_string(port).c_str(), LO_UDP, nullptr);
        if (!server)
        {
            state.SkipWithError("liblo server did not open");
            return;
        }
        int size = Vantel::OscUdpSocket::ReceiveBufferBytes;
        ::setsockopt(lo_server_get_socket_fd(server), SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
        std::pair<long, double> count{0, 0};
        lo_server_add_method(server, "/bench/value", "f", LibloCount, &count);
        std::atomic<long> received{0};
        Measure(state, port, received, [&] {
            const bool got = lo_server_recv_noblock(server, 2) > 0;
            // Counted afresh each iteration, as the other receivers are.
            received.fetch_add(std::exchange(count.first, 0), std::memory_order_release);
            return got;
        });
        lo_server_free(server);
    }

    // The endpoint with a handler that counts, drained by the calling thread until
    // nothing more arrives for the given silence (after at least one datagram).
    struct EndpointRun
    {
        long count = 0;
        Clock::time_point first{};
        Clock::time_point last{};
    };

    template <class Each>
    EndpointRun DrainEndpoint(Vantel::Osc* osc, std::chrono::milliseconds silence, Each&& each)
    {
        EndpointRun run;
        double sum = 0;
        int owner = 0;
        osc->AddHandler("/bench/value", &owner, 1, [&](Vantel::Osc*, const Xli::String&, const Xli::Value& v) {
            sum += v.ToDouble();
            ++run.count;
        });
        auto quiet = Clock::now();
        long seen = 0;
        for (;;)
        {
            osc->DispatchPackets();
            const auto t = Clock::now();
            if (run.count != seen)
            {
                if (seen == 0)
                    run.first = t;
                seen = run.count;
                run.last = quiet = t;
                each(seen);
            }
            else if (seen > 0 && t - quiet > silence)
            {
                break;
            }
            else
            {
                // Nothing came: the processor is offered to others, as the
                // loops' poll() gives it up, so this thread does not keep the
                // endpoint's own receive thread off a processor they share.
                std::this_thread::yield();
            }
        }
        osc->RemoveHandler("/bench/value", &owner, 1);
        benchmark::DoNotOptimize(sum);
        return run;
    }

    // Filled, for the endpoint: its receive thread starts reading at once, so a
    // child process runs it and is stopped while its socket is filled; the clock
    // starts when the child continues and ends at its last dispatch.
    FilledTimes EndpointFilledOnce(int port, long& received)
    {
        int ready[2], result[2];
        if (::pipe(ready) != 0 || ::pipe(result) != 0)
            return {};
        const pid_t child = ::fork();
        if (child == 0)
        {
            Vantel::Osc* osc = Vantel::Osc::Get(2);
            osc->Connect({"127.0.0.1", PickPort(), port, false});
            const char ok = osc->GetErrorState().flags == 0 ? 1 : 0;
            [[maybe_unused]] auto w = ::write(ready[1], &ok, 1);
            const EndpointRun run = DrainEndpoint(osc, std::chrono::milliseconds(10), [](long) {});
            const std::array<long, 3> out{run.count, long(run.first.time_since_epoch().count()),
                                          long(run.last.time_since_epoch().count())};
            w = ::write(result[1], out.data(), sizeof out);
            ::_exit(0);
        }
        char ok = 0;
        FilledTimes times;
        if (::read(ready[0], &ok, 1) == 1 && ok)
        {
            ::kill(child, SIGSTOP);
            int status = 0;
            ::waitpid(child, &status, WUNTRACED);
            Fill(port);
            const auto start = Clock::now();
            ::kill(child, SIGCONT);
            std::array<long, 3> out{};
            if (::read(result[0], out.data(), sizeof out) == sizeof out)
            {
                received = out[0];
                const auto since = [&](long at) {
                    return std::chrono::duration<double>(Clock::duration(at) - start.time_since_epoch()).count();
                };
                times = {since(out[2]), since(out[1])};
            }
        }
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        for (int fd : {ready[0], ready[1], result[0], result[1]})
            ::close(fd);
        return times;
    }

    void BM_Endpoint(benchmark::State& state)
    {
        const int port = PickPort();
        long total = 0, lost = 0;
        const bool filled = state.range(0) != 0;
        Vantel::Osc* osc = Vantel::Osc::Get(0);
        if (!filled)
            osc->Connect({"127.0.0.1", PickPort(), port, false});
        double first = 0;
        for (auto _ : state)
        {
            long received = 0;
            FilledTimes times;
            if (filled)
            {
                times = EndpointFilledOnce(port, received);
            }
            else
            {
                const auto start = Clock::now();
                SenderGroup senders(port, kCount);
                std::thread joiner([&] { senders.Join(); });
                const EndpointRun run = DrainEndpoint(osc, std::chrono::milliseconds(200), [](long) {});
                joiner.join();
                received = run.count;
                times.seconds = std::chrono::duration<double>(run.last - start).count();
            }
            if (times.seconds <= 0)
            {
                state.SkipWithError("endpoint did not connect");
                break;
            }
            state.SetIterationTime(times.seconds);
            first += times.first;
            total += received;
            lost += kCount - received;
        }
        osc->Disconnect();
        Report(state, total, lost, filled ? 0 : kCount * long(state.iterations()), first);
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
        osc->AddHandler("/bench/value", &owner, 1,
                        [&](Vantel::Osc*, const Xli::String&, const Xli::Value&) { ++received; });
        long lost = 0;
        for (auto _ : state)
        {
            received = 0;
            std::atomic<bool> done{false};
            std::thread sender([&] {
                Sender(port).SendPaced(count, rate);
                done.store(true);
            });
            auto frame = Clock::now();
            Clock::time_point finished{};
            while (received < count)
            {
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

    // Arg 1: filled socket; arg 0: flood from four senders.
    void Loads(benchmark::internal::Benchmark* b)
    {
        b->ArgName("filled")->Arg(1)->Arg(0)->Iterations(5)->Repetitions(7)->ReportAggregatesOnly(true);
        b->UseManualTime()->Unit(benchmark::kMillisecond);
    }

} // namespace

BENCHMARK(BM_Endpoint)->Apply(Loads);
BENCHMARK(BM_RecvmmsgLoop)->Apply(Loads);
BENCHMARK(BM_RecvmmsgOscpack)->Apply(Loads);
BENCHMARK(BM_Liblo)->Apply(Loads);
BENCHMARK(BM_EndpointPacedLoss)->Arg(1000)->Arg(10000)->Arg(50000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
