// The door frame of every export and callback: what must hold whenever someone else's code calls ours.
#pragma once

#include <cstdint>
#include <exception>
#include <type_traits>

namespace platform {

// Gives the x87 unit its full precision for a while. Direct3D leaves a thread at 24 bits, at which the C
// library's scanning, printing and remainder round a world position to the nearest few metres.
class FullPrecision {
 public:
  FullPrecision() {
    __asm__ volatile("fnstcw %0" : "=m"(callersMode_));
    SetMode(callersMode_ | kPrecisionBits);
  }
  ~FullPrecision() { SetMode(callersMode_); }
  FullPrecision(const FullPrecision&) = delete;
  FullPrecision& operator=(const FullPrecision&) = delete;

 private:
  static constexpr uint16_t kPrecisionBits = 0x0300;
  static void SetMode(uint16_t mode) { __asm__ volatile("fldcw %0" : : "m"(mode) : "memory"); }

  uint16_t callersMode_;
};

// The C++ runtime allocates a thread's exception state on first use and aborts the process if it cannot.
// Asking for it while we are loaded leaves the simulator's thread able to throw when no memory is left.
inline const int kExceptionsAtLoad = std::uncaught_exceptions();

// Runs the work at full precision and lets no exception out: memory does run out in a 32-bit simulator.
// Work that throws is abandoned, and its result is then zero, false or null.
template <class Work>
std::invoke_result_t<Work> Guarded(Work&& work) noexcept {
  const FullPrecision precision;
  try {
    return work();
  } catch (...) {
    return std::invoke_result_t<Work>();
  }
}

}
