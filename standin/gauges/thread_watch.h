// Watches the threads that a DLL starts, so that a program can wait for them or hold them up.
#pragma once

#include <optional>
#include <vector>

#include "platform/handle.h"
#include "standin/current.h"
#include "standin/import_override.h"

namespace standin {

class ThreadWatch : public Current<ThreadWatch> {
 public:
  explicit ThreadWatch(HMODULE module);

  // Threads that are started from now on count as running, but do nothing until they are released.
  void Hold() { holding_ = true; }
  void Release();

  // Waits for the end of every thread that is not held. Tells whether any was started since the last wait.
  bool Wait();

 private:
  static HANDLE WINAPI Create(SECURITY_ATTRIBUTES* security, SIZE_T stackSize, LPTHREAD_START_ROUTINE routine,
                              void* parameter, DWORD flags, DWORD* id);

  bool holding_ = false;
  std::vector<platform::UniqueHandle> held_;
  std::vector<platform::UniqueHandle> started_;
  std::optional<ImportOverride> createThread_;
};

}
