#pragma once

#include <functional>

namespace msdf
{

    // The threads to use when 0 is asked for: one per core.
    int threadsFor(int threads);

    // Runs rowFn(y) for every y in [0, rows) on up to `threads` threads (0: one
    // per core). Rows are handed out one at a time, so uneven rows balance out.
    void forEachRow(int rows, int threads, const std::function<void(int)>& rowFn);

    // Runs itemFn(i, itemThreads) for every i in [0, items) on up to `threads`
    // threads (0: one per core), one item per thread at a time. While at least as
    // many items remain as there are threads, itemThreads is 1; for the last few
    // it is the threads' share per remaining item, so a item may split its own
    // work (rows) instead of leaving cores idle at the end.
    void forEachItem(int items, int threads, const std::function<void(int, int)>& itemFn);

} // namespace msdf
