// The keyboard as the simulator treats it: the add-on may claim a chord, and otherwise it has an assignment.
#pragma once

#include <map>
#include <string>

#include "demo/sample_flight.h"

namespace demo {

extern const char kKeyHelp[];

// Keys are virtual keys.
class Keys {
 public:
  explicit Keys(SampleFlight& flight) : flight_(flight) {}

  void Press(int key);
  void Release(int key);

 private:
  void RunAssignment(int key);
  void MoveAxis(const char* event, int32_t& position, int32_t steps);

  SampleFlight& flight_;
  std::map<int, std::string> held_;  // with the chord that each was pressed as
  int32_t throttle_ = -kAxisLimit;
  int32_t elevator_ = 0;

  static constexpr int32_t kAxisLimit = 16383;
};

}
