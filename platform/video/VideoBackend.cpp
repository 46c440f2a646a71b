/*
 * Chooses the back end that video sources get: an installed one first, otherwise one made on first
 * use and kept in a static.
 */
#include "platform/video/VideoBackend.h"

#include "platform/video/SdkLibrary.h"

namespace video
{
    namespace
    {
        class NullBackend : public Backend
        {
        public:
            std::unique_ptr<Receiver> Create(int) override { return nullptr; }
        };

        struct BackendState
        {
            // Takes precedence while set; clearing it uncovers runtime, which InstallBackend
            // leaves alone.
            std::shared_ptr<Backend> installed;
            std::shared_ptr<Backend> runtime; // loaded once
        };

        BackendState& State()
        {
            static BackendState state;
            return state;
        }
    }

    std::shared_ptr<Backend> CreateNullBackend() { return std::make_shared<NullBackend>(); }

    std::shared_ptr<Backend> GetBackend()
    {
        BackendState& s = State();
        if (s.installed)
            return s.installed;
        if (!s.runtime)
        {
            std::shared_ptr<SdkLibrary> library = OpenFirst(RuntimeCandidates());
            // A failed load is remembered as well, as the null back end, so the candidates are not
            // tried again.
            s.runtime = library ? CreateSdkBackend(std::move(library)) : CreateNullBackend();
        }
        return s.runtime;
    }

    void InstallBackend(std::shared_ptr<Backend> backend) { State().installed = std::move(backend); }
}
