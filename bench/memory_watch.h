// How much memory a piece of work takes at its worst, whichever thread, heap or library asks for it.
#pragma once

#include <cstddef>
#include <functional>

namespace bench {

// The most that the process had committed during the work, above what it had before. It is looked up every
// millisecond or so, and a peak that is shorter than that may be missed.
size_t PeakExtraBytesOf(const std::function<void()>& work);

}
