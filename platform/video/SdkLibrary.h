#pragma once

// The network video runtime loaded from one absolute path with every entry
// point it must have, and the back end over it.

#include "platform/video/Sdk.h"
#include "platform/video/VideoBackend.h"

#include <memory>
#include <string>
#include <vector>

namespace video
{
    class SdkLibrary
    {
    public:
        // Null when the path is not absolute, the file does not load, an
        // entry point is missing or the runtime refuses to start.
        static std::shared_ptr<SdkLibrary> Open(const std::string& path);
        // Stops the runtime and unloads it: after every receiver is gone.
        ~SdkLibrary();
        SdkLibrary(const SdkLibrary&) = delete;
        SdkLibrary& operator=(const SdkLibrary&) = delete;

        sdk::RecvCreate recvCreate = nullptr;
        sdk::RecvConnect recvConnect = nullptr;
        sdk::RecvConnections recvConnections = nullptr;
        sdk::RecvCapture recvCapture = nullptr;
        sdk::RecvFreeVideo recvFreeVideo = nullptr;
        sdk::RecvFreeAudio recvFreeAudio = nullptr;
        sdk::RecvDestroy recvDestroy = nullptr;

    private:
        SdkLibrary() = default;

        void* handle_ = nullptr;
        sdk::Destroy destroy_ = nullptr;
    };

    // A back end whose receivers are the runtime's; it keeps the runtime
    // loaded while it or any of its receivers exists.
    std::shared_ptr<Backend> CreateSdkBackend(std::shared_ptr<SdkLibrary> library);

    // Where the runtime is looked for, in order: the build-time path (when
    // one was configured), then the lib folder beside the executable. Only
    // absolute paths; never the working folder.
    std::vector<std::string> RuntimeCandidates();

    // The first candidate that opens; null when none does.
    std::shared_ptr<SdkLibrary> OpenFirst(const std::vector<std::string>& candidates);
}
