/*
 * Loads the network video runtime with dlopen, resolves its entry points into function pointers
 * and puts the Backend and Receiver interfaces over them. RuntimeCandidates gives the paths,
 * OpenFirst tries them through SdkLibrary::Open, and CreateSdkBackend wraps the library that
 * results. The back end and its receivers share ownership of that library, so it is unloaded after
 * the last of them is gone. A receiver holds at most one video frame, which goes back to the
 * runtime before the next capture and before the receiver's handle is destroyed.
 */
#include "platform/video/SdkLibrary.h"

#include <dlfcn.h>

#include <cstring>
#include <filesystem>
#include <system_error>

namespace video
{
    namespace
    {
        // F is deduced from the pointer passed in, so each entry point gets the type declared for
        // it. A missing symbol leaves out null, which is how an absent destroy_ is recognised
        // later.
        template <typename F>
        bool Resolve(void* handle, const char* name, F& out)
        {
            out = reinterpret_cast<F>(dlsym(handle, name));
            return out != nullptr;
        }

        class SdkReceiver : public Receiver
        {
        public:
            SdkReceiver(std::shared_ptr<SdkLibrary> library, void* handle)
                : library_(std::move(library)), handle_(handle)
            {}

            ~SdkReceiver() override
            {
                // The held frame is freed through handle_, so it has to go back before that handle
                // is destroyed. library_ is let go only after this body, so both calls still reach
                // loaded code.
                Release();
                library_->recvDestroy(handle_);
            }

            void Connect(const std::string& fullName) override
            {
                // The runtime reads the name while the receiver exists.
                name_ = fullName;
                sdk::Source source;
                source.name = name_.c_str();
                library_->recvConnect(handle_, &source);
            }

            int Connections() override { return library_->recvConnections(handle_); }

            Captured Capture(FrameView& out, uint32_t timeoutMs) override
            {
                // video_ is the only record of the held frame: clearing it first would lose what
                // recvFreeVideo needs.
                Release();
                video_ = {};
                sdk::AudioFrameV2 audio;
                const int32_t type = library_->recvCapture(handle_, &video_, &audio, nullptr, timeoutMs);
                switch (type)
                {
                case sdk::FrameVideo:
                    // out borrows the runtime's pixels without a copy, so its data pointer ends
                    // with Release. For any other result out keeps what the caller had in it.
                    holding_ = true;
                    out = {video_.xres, video_.yres, video_.lineStrideBytes, video_.fourcc, video_.data};
                    return Captured::Video;
                case sdk::FrameAudio: library_->recvFreeAudio(handle_, &audio); return Captured::Audio;
                case sdk::FrameNone: return Captured::Nothing;
                default: return Captured::Other;
                }
            }

            void Release() override
            {
                // The flag makes repeated calls harmless: a frame released by the caller is not
                // freed again by the next Capture or the destructor.
                if (holding_)
                    library_->recvFreeVideo(handle_, &video_);
                holding_ = false;
            }

        private:
            std::shared_ptr<SdkLibrary> library_;
            void* handle_;
            std::string name_;
            sdk::VideoFrameV2 video_;
            bool holding_ = false;
        };

        class SdkBackend : public Backend
        {
        public:
            explicit SdkBackend(std::shared_ptr<SdkLibrary> library) : library_(std::move(library)) {}

            std::unique_ptr<Receiver> Create(int bandwidth) override
            {
                sdk::RecvCreateV3 settings;
                // Any value but 0 asks for the highest, so 50 gives the same as 100.
                settings.bandwidth = bandwidth == 0 ? sdk::BandwidthLowest : sdk::BandwidthHighest;
                void* handle = library_->recvCreate(&settings);
                if (!handle)
                    return nullptr;
                return std::make_unique<SdkReceiver>(library_, handle);
            }

        private:
            std::shared_ptr<SdkLibrary> library_;
        };
    }

    std::shared_ptr<SdkLibrary> SdkLibrary::Open(const std::string& path)
    {
        // Given a bare name dlopen would search the system's library folders, and it would take a
        // relative path from the working folder.
        if (!std::filesystem::path(path).is_absolute())
            return nullptr;
        // The constructor is private, which rules out make_shared. From here on every early return
        // drops this pointer, and the destructor closes whatever was opened.
        std::shared_ptr<SdkLibrary> library(new SdkLibrary);
        // RTLD_NOW makes an unresolved function fail here and not at its first call; RTLD_LOCAL
        // keeps the runtime's symbols from resolving those of libraries loaded later.
        library->handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        void* h = library->handle_;
        if (!h)
            return nullptr;
        SdkLibrary& l = *library;
        const bool complete = Resolve(h, sdk::RecvCreateName, l.recvCreate) &&
                              Resolve(h, sdk::RecvConnectName, l.recvConnect) &&
                              Resolve(h, sdk::RecvConnectionsName, l.recvConnections) &&
                              Resolve(h, sdk::RecvCaptureName, l.recvCapture) &&
                              Resolve(h, sdk::RecvFreeVideoName, l.recvFreeVideo) &&
                              Resolve(h, sdk::RecvFreeAudioName, l.recvFreeAudio) &&
                              Resolve(h, sdk::RecvDestroyName, l.recvDestroy);
        if (!complete)
            return nullptr;
        // Starting the runtime is optional; a runtime that refuses (a CPU it
        // does not support) is treated as absent.
        sdk::Initialize initialize = nullptr;
        if (Resolve(h, sdk::InitializeName, initialize) && !initialize())
            return nullptr;
        // Looked up only after the start has succeeded: when initialize refuses, destroy_ is still
        // null and the destructor unloads the runtime without stopping it.
        Resolve(h, sdk::DestroyName, l.destroy_);
        return library;
    }

    SdkLibrary::~SdkLibrary()
    {
        if (!handle_)
            return;
        // destroy_ points into the loaded library, so it must run before dlclose.
        if (destroy_)
            destroy_();
        dlclose(handle_);
    }

    std::shared_ptr<Backend> CreateSdkBackend(std::shared_ptr<SdkLibrary> library)
    {
        return std::make_shared<SdkBackend>(std::move(library));
    }

    std::vector<std::string> RuntimeCandidates()
    {
        std::vector<std::string> candidates;
#ifdef VANTEL_VIDEO_RUNTIME
        if (std::strlen(VANTEL_VIDEO_RUNTIME) > 0)
            candidates.emplace_back(VANTEL_VIDEO_RUNTIME);
#endif
        std::error_code ec;
        // The link gives the executable's own path whatever the working folder is:
        // /opt/app/bin/tool leads to /opt/app/bin/lib. If it cannot be read, this candidate is
        // left out.
        const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        if (!ec && exe.is_absolute())
            candidates.push_back((exe.parent_path() / "lib" / sdk::RuntimeFileName).string());
        return candidates;
    }

    std::shared_ptr<SdkLibrary> OpenFirst(const std::vector<std::string>& candidates)
    {
        for (const std::string& path : candidates)
            if (auto library = SdkLibrary::Open(path))
                return library;
        return nullptr;
    }
}
