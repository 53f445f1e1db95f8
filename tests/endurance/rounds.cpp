/*
 * Runs the rounds of a test and keeps note of the seed, scene and step, so that a failure of any
 * kind it catches can name them. Tests call Scene and Step as they go, which also tells the
 * watching thread that they are still moving. Failed checks and exceptions are reported through
 * the test framework, while crashes, aborts and hangs print to stderr and end the process in
 * GiveUp.
 */
#include "tests/endurance/rounds.h"

#include <windows.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "platform/handle.h"
#include "platform/text.h"
#include "tests/support/testing.h"

namespace {

constexpr DWORD kLongestStepMs = 120'000;

// Plain values, so that they can be read from any thread and in any state of the heap.
std::atomic<uint32_t> currentSeed, stepInRound, stepsInAll, scenesInAll;
// Keeps the pointer and not the text, so Step must be given a string that outlives the step, such
// as a literal.
std::atomic<const char*> currentStep = "";
char currentScene[200];

struct Whereabouts {
  // Holds no values of its own and reads the current ones when printed, so a single object made
  // before the first round serves them all.
  friend std::ostream& operator<<(std::ostream& out, Whereabouts) {
    return out << platform::Format("seed %u, step %u (%s): %s", currentSeed.load(), stepInRound.load(),
                                   currentStep.load(), currentScene);
  }
};

uint32_t Setting(const char* name) {
  const char* text = std::getenv(name);
  // Unset or empty gives 1, but "0" gives 0, which as the number of rounds runs none.
  return text && *text ? std::strtoul(text, nullptr, 10) : 1;
}

[[noreturn]] void GiveUp(const char* reason) {
  std::fprintf(stderr, "%s in seed %u, step %u (%s): %s\n", reason, currentSeed.load(), stepInRound.load(),
               currentStep.load(), currentScene);
  // TerminateProcess does not flush the C streams, so output still buffered would be lost.
  std::fflush(nullptr);
  TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
  // Tells the compiler that this function cannot return, which the declaration of TerminateProcess
  // may not.
  std::_Exit(EXIT_FAILURE);
}

HMODULE ModuleAt(const void* address) {
  MEMORY_BASIC_INFORMATION region{};
  VirtualQuery(address, &region, sizeof region);
  // The allocation base of a mapped image is its module handle. Heap, stack and unmapped addresses
  // give null.
  return region.Type == MEM_IMAGE ? static_cast<HMODULE>(region.AllocationBase) : nullptr;
}

LONG WINAPI OnCrash(EXCEPTION_POINTERS* crash) {
  const char* address = static_cast<const char*>(crash->ExceptionRecord->ExceptionAddress);
  const HMODULE module = ModuleAt(address);
  char name[MAX_PATH] = "no module";
  if (module) GetModuleFileNameA(module, name, sizeof name);
  // The offset stays the same wherever the DLL is loaded: 0x10001234 in a module at 0x10000000
  // prints as +1234.
  std::fprintf(stderr, "exception %lx at %s+%x\n", crash->ExceptionRecord->ExceptionCode, name,
               address - reinterpret_cast<const char*>(module));
  GiveUp("crash");
}

// Windows and Wine may swallow a fault inside a window procedure, so ours are caught before anyone can.
LONG WINAPI OnFirstChance(EXCEPTION_POINTERS* fault) {
  const HMODULE module = ModuleAt(fault->ExceptionRecord->ExceptionAddress);
  // An address in no module counts as ours, as after a call through a bad pointer. Faults in other
  // modules go on to their own handlers.
  const bool ours =
      !module || module == GetModuleHandleA("Ventrix.dll") || module == GetModuleHandleA("Dialmark.dll");
  return ours ? OnCrash(fault) : EXCEPTION_CONTINUE_SEARCH;
}

DWORD WINAPI WatchForHang(void*) {
  for (;;) {
    const uint32_t before = stepsInAll;
    Sleep(kLongestStepMs);
    // A step that begins just after a sample is noticed only at the second one after it, so a hang
    // is reported after 120 to 240 seconds.
    if (stepsInAll == before) GiveUp("hang");
  }
}

}

void ForEachSeed(const std::function<void(uint32_t seed)>& round) {
  SetUnhandledExceptionFilter(OnCrash);
  AddVectoredExceptionHandler(TRUE, OnFirstChance);
  std::signal(SIGABRT, [](int) { GiveUp("failed assertion"); });
  const platform::UniqueHandle watch(CreateThread(nullptr, 0, WatchForHang, nullptr, 0, nullptr));

  INFO(Whereabouts{});
  const uint32_t first = Setting("ENDURANCE_SEED"), rounds = Setting("ENDURANCE_ROUNDS");
  for (uint32_t done = 0; done < rounds; ++done) {
    // A first seed of 5 with 3 rounds runs 5, 6 and 7, so a failing seed can be run alone by
    // setting it with one round.
    currentSeed = first + done;
    stepInRound = 0;
    try {
      round(currentSeed);
    } catch (const std::exception& failure) {
      FAIL(std::string(failure.what()));
    }
  }
  std::printf("%u rounds from seed %u: %u scenes, %u steps\n", rounds, first, scenesInAll.load(),
              stepsInAll.load());
}

void Step(const char* what) {
  currentStep = what;
  ++stepInRound;
  ++stepsInAll;
}

void Scene(const std::string& what) {
  // Cuts a longer name to 199 characters and always ends it with a null.
  std::snprintf(currentScene, sizeof currentScene, "%s", what.c_str());
  ++scenesInAll;
  // Replaces the last step of the scene before, which a report would otherwise still name. It
  // counts as a step too.
  Step("beginning");
}
