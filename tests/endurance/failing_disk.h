// A disk that fails the DLLs at one chosen step of their work with files.
#pragma once

#include <climits>

#include "tests/endurance/long_flight.h"

enum class Mishap {
  Refusal,       // that one step fails, as on a file that someone else has open
  FullDisk,      // that step gets half done, and no later write succeeds
  Interruption,  // that step gets half done, and nothing at all happens after it
};

class FailingDisk : public standin::Current<FailingDisk> {
 public:
  static constexpr int kNever = INT_MAX;

  // Holds until the DLLs are unloaded, and must last as long.
  FailingDisk(LongFlight& flight, Mishap mishap, int failingStep);

  enum class Outcome { Done, HalfDone, Failed };
  Outcome TakeStep(bool needsSpace);

  int steps = 0;

 private:
  const Mishap mishap_;
  const int failingStep_;
};
