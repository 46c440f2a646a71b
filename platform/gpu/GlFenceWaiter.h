#pragma once

// Internal to the OpenGL device: reports, on a thread of its own, when the
// GPU has passed the fences put into the owner's command stream, so that a
// commit need not wait for its work and completion never waits for the
// owner thread. It needs EGL fence syncs (a GL fence can only be waited on
// with its context current); a context without them gets no waiter.

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace gpu::gl
{
    class FenceWaiter
    {
    public:
        // A waiter for the context current on this thread; null when its
        // display has no fence syncs (a GLX context, an old driver).
        static std::unique_ptr<FenceWaiter> ForCurrentContext();

        FenceWaiter(const FenceWaiter&) = delete;
        FenceWaiter& operator=(const FenceWaiter&) = delete;
        // Waits for every fence put so far.
        ~FenceWaiter();

        // Puts a fence behind everything issued so far on the current
        // context and flushes. `passed` runs on the waiter's thread once the
        // GPU has passed it, in the order of the calls; `keep` is held until
        // then and let go on the owner thread (releaseFinished), so that the
        // last reference to a GL object never goes on the waiter's thread.
        // False, with nothing kept, when no fence could be made.
        bool notifyWhenPassed(std::function<void()> passed, std::shared_ptr<void> keep);
        // Waits until every fence put so far is passed and its function has run.
        void waitIdle();
        // Lets go of what passed fences kept; on the owner thread.
        void releaseFinished();

    private:
        struct Pending
        {
            EGLSyncKHR sync;
            std::function<void()> passed;
            std::shared_ptr<void> keep;
        };

        FenceWaiter(EGLDisplay display, PFNEGLCREATESYNCKHRPROC create, PFNEGLCLIENTWAITSYNCKHRPROC wait,
                    PFNEGLDESTROYSYNCKHRPROC destroy);
        void run();

        EGLDisplay display_;
        PFNEGLCREATESYNCKHRPROC create_;
        PFNEGLCLIENTWAITSYNCKHRPROC wait_;
        PFNEGLDESTROYSYNCKHRPROC destroy_;

        std::mutex mutex_;
        std::condition_variable changed_;
        std::deque<Pending> pending_;
        bool busy_ = false; // a fence taken off the queue is being waited on
        bool stopping_ = false;
        std::vector<std::shared_ptr<void>> finished_;
        std::thread thread_; // last: starts once the rest is set up
    };
}
