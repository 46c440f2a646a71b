#pragma once
// Helpers for loopback tests: free ports, a raw UDP peer, bounded waits and
// child processes whose output is read line by line with a timeout.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace NetHelpers
{

    // A UDP socket on 127.0.0.1 with a port the system picked.
    class UdpPeer
    {
    public:
        UdpPeer()
        {
            fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        }
        ~UdpPeer() { ::close(fd_); }
        UdpPeer(const UdpPeer&) = delete;
        UdpPeer& operator=(const UdpPeer&) = delete;

        int Port() const
        {
            sockaddr_in a{};
            socklen_t n = sizeof a;
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &n);
            return ntohs(a.sin_port);
        }

        bool SendTo(int port, const std::string& bytes) const
        {
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            a.sin_port = htons(uint16_t(port));
            return ::sendto(fd_, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&a), sizeof a) ==
                   ssize_t(bytes.size());
        }

        // One datagram, or "" when none arrives within the timeout.
        std::string Receive(int timeoutMs) const
        {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, timeoutMs) != 1)
                return {};
            char buf[65536];
            const ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
            return n > 0 ? std::string(buf, size_t(n)) : std::string();
        }

        int Descriptor() const { return fd_; }

    private:
        int fd_ = -1;
    };

    // A port that was free a moment ago (bound to port 0, then released), never
    // the same one twice in a process, so two endpoints of a test never collide.
    inline int FreePort()
    {
        static std::set<int> given;
        for (;;)
        {
            UdpPeer probe;
            if (given.insert(probe.Port()).second)
                return probe.Port();
        }
    }

    // Calls step until it returns true or the timeout passes; false on timeout.
    inline bool WaitFor(const std::function<bool()>& step, std::chrono::milliseconds timeout = std::chrono::seconds(5))
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (!step())
        {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // A child process with its standard output on a pipe; ended and reaped by
    // its own id when the object goes.
    class Subprocess
    {
    public:
        explicit Subprocess(const std::vector<std::string>& argv)
        {
            int fds[2];
            if (::pipe2(fds, O_CLOEXEC) != 0)
                return;
            posix_spawn_file_actions_t actions;
            posix_spawn_file_actions_init(&actions);
            posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
            std::vector<char*> args;
            for (const std::string& a : argv)
                args.push_back(const_cast<char*>(a.c_str()));
            args.push_back(nullptr);
            if (::posix_spawnp(&pid_, args[0], &actions, nullptr, args.data(), environ) != 0)
                pid_ = -1;
            posix_spawn_file_actions_destroy(&actions);
            ::close(fds[1]);
            out_ = fds[0];
        }
        ~Subprocess()
        {
            if (pid_ > 0 && !exited_)
            {
                ::kill(pid_, SIGTERM);
                ::waitpid(pid_, nullptr, 0);
            }
            if (out_ >= 0)
                ::close(out_);
        }
        Subprocess(const Subprocess&) = delete;
        Subprocess& operator=(const Subprocess&) = delete;

        bool Started() const { return pid_ > 0; }

        // Waits for the process to end; its exit status, or -1.
        int Wait()
        {
            int status = 0;
            if (pid_ <= 0 || ::waitpid(pid_, &status, 0) != pid_)
                return -1;
            exited_ = true;
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }

        // The next line of output (without the line feed), or "" on timeout or end.
        std::string ReadLine(int timeoutMs)
        {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
            for (;;)
            {
                const size_t nl = buffer_.find('\n');
                if (nl != std::string::npos)
                {
                    std::string line = buffer_.substr(0, nl);
                    buffer_.erase(0, nl + 1);
                    return line;
                }
                const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                    deadline - std::chrono::steady_clock::now());
                if (left.count() <= 0)
                    return {};
                pollfd p{out_, POLLIN, 0};
                if (::poll(&p, 1, int(left.count())) != 1)
                    return {};
                char chunk[4096];
                const ssize_t n = ::read(out_, chunk, sizeof chunk);
                if (n <= 0)
                    return {};
                buffer_.append(chunk, size_t(n));
            }
        }

    private:
        pid_t pid_ = -1;
        int out_ = -1;
        bool exited_ = false;
        std::string buffer_;
    };

} // namespace NetHelpers
