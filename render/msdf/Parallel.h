#pragma once

#include <functional>

namespace msdf {

// Runs rowFn(y) for every y in [0, rows) on up to `threads` threads (0: one
// per core). Rows are handed out one at a time, so uneven rows balance out.
void forEachRow(int rows, int threads, const std::function<void(int)>& rowFn);

} // namespace msdf
