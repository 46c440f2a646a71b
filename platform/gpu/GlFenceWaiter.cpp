/*
 * Puts EGL fences into the owner's GL stream and hands them through a mutex-guarded queue to one
 * thread, which waits on them in turn, destroys them and runs their functions. An entry moves from
 * pending_ into a local of run(), with busy_ set meanwhile, and its kept reference then goes to
 * finished_ until releaseFinished() drops it. One condition variable serves both directions: it
 * wakes the thread for work or stopping, and waitIdle() for an empty queue.
 */
#include "platform/gpu/GlFenceWaiter.h"

#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

#include <cstring>

namespace gpu::gl
{
    namespace
    {
        // As long as any wait for the GPU in this layer: a fence not passed
        // by then counts as passed, so that a lost GPU stops nothing for good.
        constexpr EGLTimeKHR kFenceTimeout = 10'000'000'000ull;

        // Matches whole names in a space-separated list; a null list gives false. In
        // "EGL_KHR_fence_sync2 EGL_KHR_fence_sync" the first hit is followed by '2' and skipped,
        // the second ends the string and counts.
        bool HasExtension(const char* list, const char* name)
        {
            const size_t n = std::strlen(name);
            for (const char* p = list; p && (p = std::strstr(p, name)); p += n)
                if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0'))
                    return true;
            return false;
        }
    }

    std::unique_ptr<FenceWaiter> FenceWaiter::ForCurrentContext()
    {
        EGLDisplay display = eglGetCurrentDisplay();
        // Checked before the lookups below, since eglGetProcAddress may return a non-null pointer
        // even for a function the display does not support.
        if (display == EGL_NO_DISPLAY || !HasExtension(eglQueryString(display, EGL_EXTENSIONS), "EGL_KHR_fence_sync"))
            return nullptr;
        auto create = reinterpret_cast<PFNEGLCREATESYNCKHRPROC>(eglGetProcAddress("eglCreateSyncKHR"));
        auto wait = reinterpret_cast<PFNEGLCLIENTWAITSYNCKHRPROC>(eglGetProcAddress("eglClientWaitSyncKHR"));
        auto destroy = reinterpret_cast<PFNEGLDESTROYSYNCKHRPROC>(eglGetProcAddress("eglDestroySyncKHR"));
        if (!create || !wait || !destroy)
            return nullptr;
        return std::unique_ptr<FenceWaiter>(new FenceWaiter(display, create, wait, destroy));
    }

    FenceWaiter::FenceWaiter(EGLDisplay display, PFNEGLCREATESYNCKHRPROC create, PFNEGLCLIENTWAITSYNCKHRPROC wait,
                             PFNEGLDESTROYSYNCKHRPROC destroy)
        : display_(display), create_(create), wait_(wait), destroy_(destroy), thread_([this] { run(); })
    {}

    FenceWaiter::~FenceWaiter()
    {
        {
            // Set under the lock: otherwise the thread could test its condition, miss the
            // notification and sleep on, and join() would hang.
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }

    bool FenceWaiter::notifyWhenPassed(std::function<void()> passed, std::shared_ptr<void> keep)
    {
        EGLSyncKHR sync = create_(display_, EGL_SYNC_FENCE_KHR, nullptr);
        if (sync == EGL_NO_SYNC_KHR)
            return false;
        // The waiting thread has no context to flush: the fence must be on
        // its way to the GPU before it is waited on.
        glFlush();
        {
            std::lock_guard lock(mutex_);
            pending_.push_back({sync, std::move(passed), std::move(keep)});
        }
        // All waiters are woken because run() and waitIdle() sleep on the same variable with
        // different conditions; a single wakeup could reach the wrong one.
        changed_.notify_all();
        return true;
    }

    void FenceWaiter::waitIdle()
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return pending_.empty() && !busy_; });
    }

    void FenceWaiter::releaseFinished()
    {
        // Declared outside the locked block, so the references are dropped after the mutex is free
        // and destructors that run here cannot hold up the waiting thread.
        std::vector<std::shared_ptr<void>> finished;
        {
            std::lock_guard lock(mutex_);
            finished.swap(finished_);
        }
    }

    void FenceWaiter::run()
    {
        std::unique_lock lock(mutex_);
        for (;;)
        {
            changed_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
            if (pending_.empty())
                return; // stopping, with every fence passed
            // The function and its captures die on this thread; references to GL objects belong in
            // keep.
            Pending p = std::move(pending_.front());
            pending_.pop_front();
            busy_ = true;
            // Unlocked during the wait and the callback, so the owner can queue more fences. The
            // callback must not call waitIdle(): busy_ is still set and it would wait for itself.
            lock.unlock();
            wait_(display_, p.sync, 0, kFenceTimeout);
            destroy_(display_, p.sync);
            if (p.passed)
                p.passed();
            lock.lock();
            finished_.push_back(std::move(p.keep));
            busy_ = false;
            changed_.notify_all();
        }
    }
}
