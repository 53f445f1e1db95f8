/*
 * Runs small pieces of work on a background thread and checks their order, priority and exit
 * codes, and what happens when they hang, throw or get no thread. The work stops at a gate made of
 * two events, so a test decides when it goes on and needs no sleeps. Imports of the test module
 * are replaced to shorten the long wait and to refuse a thread.
 */
#include "gauges/gg/worker_thread.h"

#include <stdexcept>

#include "platform/modules.h"
#include "standin/gauges/thread_watch.h"
#include "tests/support/testing.h"

namespace {

using gg::WorkerThread;

struct Gate {
  static DWORD WINAPI Work(void* parameter) {
    Gate& gate = *static_cast<Gate*>(parameter);
    // Stored before the event is signalled, so the test may read it after AwaitWorker.
    gate.priority = GetThreadPriority(GetCurrentThread());
    SignalObjectAndWait(gate.reached.get(), gate.opened.get(), INFINITE, FALSE);
    return ++gate.passed;
  }

  void AwaitWorker() { WaitForSingleObject(reached.get(), INFINITE); }
  void Open() { SetEvent(opened.get()); }

  // Resets itself, so each AwaitWorker consumes one arrival; the other event stays set, and once
  // open the gate lets later work through.
  platform::UniqueHandle reached{CreateEventA(nullptr, FALSE, FALSE, nullptr)};
  platform::UniqueHandle opened{CreateEventA(nullptr, TRUE, FALSE, nullptr)};
  int priority = 0;
  int passed = 0;
};

// Half a minute passes at once.
DWORD WINAPI ImpatientWait(HANDLE handle, DWORD milliseconds) {
  // Other timeouts, such as AwaitWorker's, stay real. The Ex variant is not the replaced import,
  // so this does not call itself.
  return WaitForSingleObjectEx(handle, milliseconds == 30'000 ? 0 : milliseconds, FALSE);
}

HANDLE WINAPI NoThread(SECURITY_ATTRIBUTES*, SIZE_T, LPTHREAD_START_ROUTINE, void*, DWORD, DWORD*) {
  return nullptr;
}

}

TEST_CASE_FIXTURE(Gate, "work runs in the background at its holder's priority, one piece after the other") {
  WorkerThread worker(WorkerThread::Priority::Low);
  CHECK(worker.Wait());
  worker.Start(Work, this);
  AwaitWorker();
  CHECK(worker.IsRunning());
  CHECK(priority == THREAD_PRIORITY_BELOW_NORMAL);

  Open();
  worker.Start(Work, this);
  // Start waits out the first piece, whose code is 1; the second's 2 shows after the next Wait.
  CHECK(worker.ExitCode() == 1);
  CHECK(worker.Wait());
  CHECK_FALSE(worker.IsRunning());
  CHECK(worker.ExitCode() == 2);
}

TEST_CASE_FIXTURE(Gate, "work that outlasts the wait is killed before the next starts") {
  WorkerThread worker;
  standin::ThreadWatch threads(platform::ThisModule());
  const standin::ImportOverride clock(platform::ThisModule(), "kernel32.dll", "WaitForSingleObject",
                                      ImpatientWait);
  worker.Start(Work, this);
  AwaitWorker();
  CHECK_FALSE(worker.Wait());
  worker.Start(Work, this);
  CHECK(worker.ExitCode() == WorkerThread::kNoExitCode);

  Open();
  threads.Wait();
  // Two pieces were started, but the first was killed at the gate.
  CHECK(passed == 1);
}

TEST_CASE_FIXTURE(Gate, "a thread that is killed before it has begun ends by itself without working") {
  standin::ThreadWatch threads(platform::ThisModule());
  threads.Hold();
  // The gate is open beforehand, so work that did run would be counted.
  Open();
  WorkerThread().Start(Work, this);
  threads.Release();
  threads.Wait();
  CHECK(passed == 0);
}

TEST_CASE_FIXTURE(Gate, "work that throws, or gets no thread, counts as over") {
  WorkerThread worker;
  worker.Start([](void*) WINAPI -> DWORD { throw std::bad_alloc(); });
  CHECK(worker.Wait());

  const standin::ImportOverride refusal(platform::ThisModule(), "kernel32.dll", "CreateThread", NoThread);
  worker.Start(Work, this);
  CHECK_FALSE(worker.IsRunning());
  CHECK(worker.Wait());
  CHECK(worker.ExitCode() == WorkerThread::kNoExitCode);
}
