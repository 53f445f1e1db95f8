/*
 * Polls the committed memory of the whole process from a second thread while the caller's thread
 * does the work. Both share a Watch on the caller's stack, so the caller waits for the thread to
 * end before it reads the peak and returns.
 */
#include "bench/memory_watch.h"

#include <algorithm>
#include <atomic>

#include "bench/measure.h"
#include "platform/handle.h"

namespace bench {
namespace {

struct Watch {
  std::atomic<bool> ended = false;
  size_t peak = 0;
};

size_t CommittedBytes() {
  size_t bytes = 0;
  MEMORY_BASIC_INFORMATION region;
  for (const char* at = nullptr; VirtualQuery(at, &region, sizeof region); at += region.RegionSize) {
    if (region.State == MEM_COMMIT) bytes += region.RegionSize;
  }
  return bytes;
}

DWORD WINAPI WatchThread(void* parameter) {
  for (Watch& watch = *static_cast<Watch*>(parameter); !watch.ended; Sleep(1)) {
    watch.peak = std::max(watch.peak, CommittedBytes());
  }
  return 0;
}

}

size_t PeakExtraBytesOf(const std::function<void()>& work) {
  Watch watch;
  const platform::UniqueHandle thread(
      CreateThread(nullptr, 0, WatchThread, &watch, CREATE_SUSPENDED, nullptr));
  Require(bool(thread), "a thread can watch the memory");
  // Taken while the thread is suspended, so its own stack already counts as memory from before.
  const size_t before = watch.peak = CommittedBytes();

  ResumeThread(thread.get());
  work();
  watch.ended = true;
  WaitForSingleObject(thread.get(), INFINITE);
  return watch.peak - before;
}

}
