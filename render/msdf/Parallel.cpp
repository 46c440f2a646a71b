/*
 * Spreads indexes over threads through one shared atomic counter, for bitmap rows or for whole
 * items. The calling thread works too and returns only after the helpers have ended, so callbacks
 * may use its locals. Callbacks run at the same time on different indexes and must guard whatever
 * they share.
 */
#include "render/msdf/Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace msdf
{

    namespace
    {

        // Hands out the indexes [0, count) one at a time to `threads` threads (the
        // calling one included); the first failure stops the handing out and is
        // rethrown here.
        void runShared(int count, int threads, const std::function<void(int)>& fn)
        {
            threads = std::min(threads, count);
            // No helper starts for zero or one index, and an exception then reaches the caller
            // directly.
            if (threads <= 1)
            {
                for (int i = 0; i < count; ++i)
                    fn(i);
                return;
            }
            std::atomic<int> next{0};
            std::exception_ptr failure;
            std::mutex failureLock;
            auto work = [&] {
                try
                {
                    // The atomic increment gives each index to one thread; a thread stops when the
                    // number it draws is count or more.
                    for (int i = next++; i < count; i = next++)
                        fn(i);
                }
                catch (...)
                {
                    std::lock_guard lock(failureLock);
                    if (!failure)
                        failure = std::current_exception();
                    // Items already running still finish; only the handing out ends.
                    next = count;
                }
            };
            std::vector<std::jthread> pool;
            pool.reserve(size_t(threads - 1));
            for (int i = 1; i < threads; ++i)
                pool.emplace_back(work);
            work();
            // Destroying the jthreads joins them, so failure can be read below without the lock.
            pool.clear();
            if (failure)
                std::rethrow_exception(failure);
        }

    } // namespace

    int threadsFor(int threads)
    {
        return threads > 0 ? threads : int(std::max(1u, std::thread::hardware_concurrency()));
    }

    void forEachRow(int rows, int threads, const std::function<void(int)>& rowFn)
    {
        runShared(rows, threadsFor(threads), rowFn);
    }

    void forEachItem(int items, int threads, const std::function<void(int, int)>& itemFn)
    {
        const int all = threadsFor(threads);
        runShared(items, all, [&](int i) {
            // With 8 threads and 10 items, item 2 has 8 remaining and gets 1 thread, item 7 has 3
            // remaining and gets 8 / 3 = 2, and item 9 gets all 8.
            const int remaining = items - i;
            itemFn(i, remaining >= all ? 1 : std::max(1, all / remaining));
        });
    }

} // namespace msdf
