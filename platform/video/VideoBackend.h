#pragma once

// The network video service as a video source sees it: a receiver per
// source and bandwidth, connected by the source's full name, asked for its
// number of connections, and captured from frame by frame; the frame of the
// last video capture stays valid until it is released. Failures never throw:
// a receiver that cannot be made is null.

#include <cstdint>
#include <memory>
#include <string>

namespace video
{
    enum class Captured
    {
        Nothing,
        Video,
        Audio,
        Other
    };

    // A captured video frame as the service delivered it, not yet checked
    // (see FrameCopy.h).
    struct FrameView
    {
        int width = 0;
        int height = 0;
        int strideBytes = 0;
        uint32_t fourcc = 0;
        const uint8_t* data = nullptr;
    };

    // One receiver, used by one thread only. Destroying it releases a frame
    // still held and the service's receiver.
    class Receiver
    {
    public:
        virtual ~Receiver() = default;
        // Looks for the source "COMPUTER (SOURCE)"; the name is kept.
        virtual void Connect(const std::string& fullName) = 0;
        // 0 while the source is not connected.
        virtual int Connections() = 0;
        // Waits up to the timeout for a frame. Video fills out and holds the
        // frame until Release (or the next Capture); audio is released at once.
        virtual Captured Capture(FrameView& out, uint32_t timeoutMs) = 0;
        // Releases the frame of the last video capture; nothing when none is held.
        virtual void Release() = 0;
    };

    class Backend
    {
    public:
        virtual ~Backend() = default;
        // A receiver at bandwidth 0 (lowest) or 100 (highest); null on failure.
        // Callable from any thread.
        virtual std::unique_ptr<Receiver> Create(int bandwidth) = 0;
    };

    // A back end that makes no receivers: what a machine without the
    // runtime has.
    std::shared_ptr<Backend> CreateNullBackend();

    // The back end sources use: the one installed, else the runtime loaded
    // once from the application's lib folder or the build-time path, else
    // the null back end. Main thread.
    std::shared_ptr<Backend> GetBackend();

    // Makes the back end the one sources use from now on (tests); null goes
    // back to the runtime. Sources already made keep theirs.
    void InstallBackend(std::shared_ptr<Backend> backend);
}
