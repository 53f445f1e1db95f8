/*
 * Takes the place of a module's CreateThread and keeps a second handle to the threads that it
 * starts, in held_ while holding and in started_ otherwise. Release moves the held ones to
 * started_ as it resumes them. Wait looks at started_ alone, so a held thread, which could not
 * end, does not block it.
 */
#include "standin/gauges/thread_watch.h"

#include <utility>

#include "platform/modules.h"

namespace standin {

ThreadWatch::ThreadWatch(HMODULE module) {
  // ImportOverride throws when the import is missing. A module without it is accepted here, and
  // Wait then returns false.
  if (platform::FindImportSlot(module, "kernel32.dll", "CreateThread")) {
    createThread_.emplace(module, "kernel32.dll", "CreateThread", Create);
  }
}

void ThreadWatch::Release() {
  holding_ = false;
  for (platform::UniqueHandle& thread : std::exchange(held_, {})) {
    ResumeThread(thread.get());
    started_.push_back(std::move(thread));
  }
}

bool ThreadWatch::Wait() {
  // Emptying the list first lets each thread count for one call only; those that start during the
  // wait are left for the next.
  const auto threads = std::exchange(started_, {});
  for (const platform::UniqueHandle& thread : threads) WaitForSingleObject(thread.get(), INFINITE);
  return !threads.empty();
}

HANDLE WINAPI ThreadWatch::Create(SECURITY_ATTRIBUTES* security, SIZE_T stackSize,
                                  LPTHREAD_START_ROUTINE routine, void* parameter, DWORD flags, DWORD* id) {
  ThreadWatch& self = Get();
  const DWORD hold = self.holding_ ? CREATE_SUSPENDED : 0;
  // Not CreateThread, which leads back here when the watched module is this program.
  const HANDLE process = GetCurrentProcess();
  const HANDLE thread =
      CreateRemoteThread(process, security, stackSize, routine, parameter, flags | hold, id);
  // The thread was already created suspended, so its count is now 2: the creator's resume makes it
  // 1, and that of Release makes it 0 and lets it run.
  if (thread && (flags & hold)) SuspendThread(thread);  // its creator is going to resume it once
  HANDLE ours;
  // The creator may close its handle at any time, so waiting and resuming need one of our own.
  if (thread && DuplicateHandle(process, thread, process, &ours, 0, FALSE, DUPLICATE_SAME_ACCESS)) {
    (self.holding_ ? self.held_ : self.started_).emplace_back(ours);
  }
  return thread;
}

}
