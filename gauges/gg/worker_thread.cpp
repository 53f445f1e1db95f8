#include "gauges/gg/worker_thread.h"

#include <atomic>
#include <tuple>

#include "platform/guard.h"
#include "platform/modules.h"

namespace gg {
namespace {

constexpr DWORD kPatienceMs = 30'000;
constexpr DWORD kTerminationMs = 1'000;
constexpr SIZE_T kInitialStackSize = 4096;

// A job's phase says which of the thread and Kill decides how the thread ends. Each moves it in one atomic
// step, and only Kill sets Killed. Before and after its work a thread is inside the loader, whose lock it
// must not take to its grave, so only a Working thread is ever terminated:
// - Created: the work has not begun. Kill leaves the job to the thread, which frees it and ends without
//   working.
// - Working: Kill takes the process heap's lock and then terminates the thread, so that the thread cannot die
//   holding that lock. A thread that finishes its work and finds itself Killed sleeps until it is terminated.
// - Done: the result is in the job and the thread touches the job no more. Kill takes the result and lets the
//   thread end by itself.
// The reference to this DLL that Start takes for the thread is given back once, by the thread as it exits or
// by Terminate. So the destructor, which may run under the loader lock on the thread itself, finds it Done or
// gone, and neither waits nor terminates.
enum class Phase { Created, Working, Done, Killed };

platform::UniqueLibrary ReferenceThisModule() {
  HMODULE module = nullptr;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                     reinterpret_cast<LPCWSTR>(platform::ThisModule()), &module);
  return platform::UniqueLibrary(module);
}

}

struct WorkerThread::Job {
  bool Advance(Phase from, Phase to) { return phase.compare_exchange_strong(from, to); }

  LPTHREAD_START_ROUTINE routine = nullptr;
  void* parameter = nullptr;
  std::atomic<Phase> phase = Phase::Created;
  DWORD result = kNoExitCode;
};

WorkerThread::WorkerThread(Priority priority) : priority_(priority) {}

// Under the loader lock this finds the work done, or else the DLL would still be referenced; at the end of
// the process it finds the thread gone. In neither case does it wait.
WorkerThread::~WorkerThread() { Kill(); }

DWORD WINAPI WorkerThread::Run(void* parameter) {
  Job* const job = static_cast<Job*>(parameter);
  DWORD result = kNoExitCode;
  if (job->Advance(Phase::Created, Phase::Working)) {
    result = job->result = platform::Guarded([job] { return job->routine(job->parameter); });
    if (!job->Advance(Phase::Working, Phase::Done)) Sleep(INFINITE);  // Kill is about to terminate us
  } else {
    const std::unique_ptr<Job> abandoned(job);
  }
  FreeLibraryAndExitThread(platform::ThisModule(), result);
}

void WorkerThread::Start(LPTHREAD_START_ROUTINE routine, void* parameter) {
  Wait();
  Kill();

  auto job = std::make_unique<Job>(routine, parameter);
  // Taken here, since the simulator may free the DLL before the thread has run its first instruction.
  platform::UniqueLibrary reference = ReferenceThisModule();
  handle_.reset(CreateThread(nullptr, kInitialStackSize, Run, job.get(), CREATE_SUSPENDED, nullptr));
  if (!handle_) return Forget(kNoExitCode);

  std::ignore = reference.release();
  job_ = std::move(job);
  if (priority_ == Priority::Low) SetThreadPriority(handle_.get(), THREAD_PRIORITY_BELOW_NORMAL);
  ResumeThread(handle_.get());
}

bool WorkerThread::IsRunning() {
  if (!handle_) return false;
  if (WaitForSingleObject(handle_.get(), 0) != WAIT_OBJECT_0) return true;
  Forget(job_->result);
  return false;
}

bool WorkerThread::Wait() {
  if (!handle_) return true;
  // The simulator stands still until the work is done, so the work is urgent now.
  SetThreadPriority(handle_.get(), THREAD_PRIORITY_NORMAL);
  return WaitForSingleObject(handle_.get(), kPatienceMs) == WAIT_OBJECT_0;
}

void WorkerThread::Kill() {
  if (!IsRunning()) return;

  const Phase phase = job_->phase.exchange(Phase::Killed);
  if (phase == Phase::Created) std::ignore = job_.release();  // the thread frees it and skips the work
  if (phase == Phase::Working) Terminate();
  Forget(phase == Phase::Done ? job_->result : kNoExitCode);
}

void WorkerThread::Terminate() {
  // While we hold the heap's lock, the thread cannot die with it. It dies some time after it is told to.
  HeapLock(GetProcessHeap());
  TerminateThread(handle_.get(), kNoExitCode);
  WaitForSingleObject(handle_.get(), kTerminationMs);
  HeapUnlock(GetProcessHeap());
  FreeLibrary(platform::ThisModule());  // the thread's reference
}

void WorkerThread::Forget(DWORD exitCode) {
  exitCode_ = exitCode;
  handle_.reset();
  job_.reset();
}

}
