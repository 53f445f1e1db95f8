// Holds at most one background thread. Only the simulator's main thread uses a holder; the results of the
// work are safe to read once the holder has seen the thread end.
//
// A thread keeps this DLL loaded for as long as it runs. When the simulator frees the DLL in the middle of
// the work, nothing is waited for and nothing is terminated: the work ends in its own time, and the DLL is
// unloaded then, from that thread. At the end of the process Windows stops a thread wherever it is, so work
// is best done in local objects and handed over at its end.
#pragma once

#include <windows.h>

#include <memory>

#include "platform/handle.h"

namespace gg {

class WorkerThread {
 public:
  enum class Priority { Normal, Low };

  // The exit code when no thread has been created, or the last one was killed.
  static constexpr DWORD kNoExitCode = 0xFFFFFFFF;

  explicit WorkerThread(Priority priority = Priority::Normal);
  ~WorkerThread();

  // Waits for an earlier thread, kills it if that is in vain, and runs the routine through platform::Guarded.
  // When no thread can be created, the routine does not run.
  void Start(LPTHREAD_START_ROUTINE routine, void* parameter = nullptr);

  bool IsRunning();

  // Tells whether the thread ended within 30 seconds.
  bool Wait();

  // The last resort for work that hangs: it does not go on, and what it had allocated or locked stays so.
  void Kill();

  // Of the last thread that IsRunning, Start or Kill saw end.
  DWORD ExitCode() const { return exitCode_; }

 private:
  struct Job;

  static DWORD WINAPI Run(void* job);
  void Terminate();
  void Forget(DWORD exitCode);

  const Priority priority_;
  platform::UniqueHandle handle_;
  std::unique_ptr<Job> job_;
  DWORD exitCode_ = kNoExitCode;
};

}
