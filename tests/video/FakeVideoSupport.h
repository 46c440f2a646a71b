/*
 * Tests script connections and frames in a shared state object, and the code under test reaches
 * the same object through the installed backend and the receivers it creates. One mutex guards
 * that state, and one condition variable wakes both captures waiting for a frame and tests waiting
 * for a count. A captured frame moves from its source's queue into the receiver, which lends out a
 * pointer to it and counts it as freed on release, on the next capture or on destruction. Install
 * the fake before the code under test asks for a receiver.
 */
#pragma once

// An in-process network video service for tests: connection counts and
// frames are scripted per source name; receivers, captures and frees are
// counted. A capture waits briefly on a condition variable for a scripted
// frame instead of blocking for its whole timeout.

#include "platform/video/Sdk.h"
#include "platform/video/VideoBackend.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace test
{
    struct FakeFrame
    {
        int width = 0;
        int height = 0;
        int stride = 0;
        uint32_t fourcc = video::sdk::FourCCBGRA;
        std::vector<uint8_t> bytes; // no bytes: the frame's data pointer is null

        // A frame of packed rows (or rows of the given stride), byte i of the
        // picture rows being (i * 7 + seed) & 0xff; padding bytes are 0xEE.
        static FakeFrame Pattern(int width, int height, int stride = 0, int seed = 0)
        {
            // A stride of 0 means packed rows. Any other value must be at least 4 * width, or the
            // last row would be written past the end of bytes.
            FakeFrame f{width, height, stride ? stride : 4 * width, video::sdk::FourCCBGRA, {}};
            f.bytes.assign(size_t(f.stride) * size_t(height), 0xEE);
            // The value depends on the position in the picture, not in the buffer, so the same
            // picture has the same row bytes at any stride. With width 2, stride 12 and seed 0,
            // row 1 starts at bytes[12] with 8 * 7 = 56, and bytes 8 to 11 stay 0xEE.
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < 4 * width; ++x)
                    f.bytes[size_t(y) * size_t(f.stride) + size_t(x)] = uint8_t((y * 4 * width + x) * 7 + seed);
            return f;
        }
    };

    class FakeVideoState
    {
    public:
        // Script (any thread).
        void SetConnections(const std::string& name, int count)
        {
            std::lock_guard lock(mutex);
            connections[name] = count;
            changed.notify_all();
        }
        // Frames queue up under the source name, even before a receiver connects to it. Receivers
        // on the same name share the queue, so a frame goes to just one of them.
        void Push(const std::string& name, FakeFrame frame)
        {
            std::lock_guard lock(mutex);
            frames[name].push_back(std::move(frame));
            changed.notify_all();
        }

        // Waits until the condition (read under the lock) holds; false after the time.
        template <typename P>
        bool WaitUntil(P condition, std::chrono::milliseconds timeout = std::chrono::seconds(10))
        {
            // The condition runs with the mutex held, and the mutex is not recursive: calling
            // Push, SetConnections or Read from inside it would deadlock. The same goes for the
            // function given to Read.
            std::unique_lock lock(mutex);
            return changed.wait_for(lock, timeout, [&] { return condition(*this); });
        }
        template <typename F>
        auto Read(F read)
        {
            // The result is returned by value, so what the caller gets was copied under the lock.
            std::lock_guard lock(mutex);
            return read(*this);
        }

        std::mutex mutex;
        std::condition_variable changed;
        std::map<std::string, int> connections;
        std::map<std::string, std::deque<FakeFrame>> frames;

        // Counts.
        int created = 0;
        int alive = 0;
        std::vector<std::string> connects;
        std::vector<int> bandwidths;
        int connectionQueries = 0;
        // Counts calls, including those that return Nothing.
        int captures = 0;
        int videoHandedOut = 0;
        int videoFreed = 0;
        int freedByNextCapture = 0; // a frame still held when the next capture came
    };

    class FakeReceiver : public video::Receiver
    {
    public:
        explicit FakeReceiver(std::shared_ptr<FakeVideoState> state) : state_(std::move(state)) {}

        ~FakeReceiver() override
        {
            // A frame still held counts as freed, so videoHandedOut and videoFreed match once the
            // receivers are gone. The lock ends with this body, before state_ drops its reference
            // to the mutex's owner.
            std::lock_guard lock(state_->mutex);
            if (holding_)
                ++state_->videoFreed;
            --state_->alive;
            state_->changed.notify_all();
        }

        void Connect(const std::string& fullName) override
        {
            std::lock_guard lock(state_->mutex);
            name_ = fullName;
            state_->connects.push_back(fullName);
            state_->changed.notify_all();
        }

        int Connections() override
        {
            std::lock_guard lock(state_->mutex);
            ++state_->connectionQueries;
            state_->changed.notify_all();
            // Uses find, so asking about an unscripted name gives 0 without adding an entry.
            auto it = state_->connections.find(name_);
            return it == state_->connections.end() ? 0 : it->second;
        }

        video::Captured Capture(video::FrameView& out, uint32_t timeoutMs) override
        {
            std::unique_lock lock(state_->mutex);
            if (holding_)
            {
                ++state_->freedByNextCapture;
                ++state_->videoFreed;
                holding_ = false;
            }
            ++state_->captures;
            state_->changed.notify_all();
            // Creates an empty queue for a name not yet scripted. The reference stays good while
            // the wait gives up the lock, because inserting into a std::map does not move its
            // other elements.
            auto& queue = state_->frames[name_];
            // A timeout of 1500 waits 20 ms at most, one of 5 waits 5 ms, and 0 only looks at the
            // queue.
            const auto wait = std::chrono::milliseconds(std::min<uint32_t>(timeoutMs, 20));
            if (!state_->changed.wait_for(lock, wait, [&] { return !queue.empty(); }))
                return video::Captured::Nothing;
            // The frame moves into the receiver before it leaves the queue, so the pointer in out
            // stays valid after this call, until another frame is moved in or the receiver is
            // destroyed.
            held_ = std::move(queue.front());
            queue.pop_front();
            holding_ = true;
            ++state_->videoHandedOut;
            out = {held_.width, held_.height, held_.stride, held_.fourcc,
                   held_.bytes.empty() ? nullptr : held_.bytes.data()};
            return video::Captured::Video;
        }

        void Release() override
        {
            std::lock_guard lock(state_->mutex);
            // Releasing with nothing held adds nothing, so a second Release does not upset the
            // count.
            if (holding_)
                ++state_->videoFreed;
            holding_ = false;
            state_->changed.notify_all();
        }

    private:
        std::shared_ptr<FakeVideoState> state_;
        std::string name_;
        FakeFrame held_;
        bool holding_ = false;
    };

    class FakeVideoBackend : public video::Backend
    {
    public:
        explicit FakeVideoBackend(std::shared_ptr<FakeVideoState> state) : state_(std::move(state)) {}

        std::unique_ptr<video::Receiver> Create(int bandwidth) override
        {
            std::lock_guard lock(state_->mutex);
            ++state_->created;
            // Taken back by the receiver's destructor. The lock is still held while the receiver
            // is built below, so its constructor must not lock the mutex.
            ++state_->alive;
            state_->bandwidths.push_back(bandwidth);
            state_->changed.notify_all();
            return std::make_unique<FakeReceiver>(state_);
        }

    private:
        std::shared_ptr<FakeVideoState> state_;
    };

    // Installs a fake service for its lifetime.
    struct ScopedFakeVideo
    {
        std::shared_ptr<FakeVideoState> state = std::make_shared<FakeVideoState>();
        ScopedFakeVideo() { video::InstallBackend(std::make_shared<FakeVideoBackend>(state)); }
        // Removes the fake rather than restoring an earlier backend, so these objects do not nest.
        // Receivers that outlive it still share the state.
        ~ScopedFakeVideo() { video::InstallBackend(nullptr); }
    };
}
