// A simulator with the add-on installed from the package's samples, in a small jet on final approach.
#pragma once

#include "standin/simulator.h"

namespace demo {

struct SampleFlight : standin::Simulator {
  // The flight is running, and both gauges are loaded but closed.
  SampleFlight();

  // What the simulator has, in words for the user.
  std::string DescribeView() const;
  std::string DescribeRadios() const;
  // The events and key events that have reached it since they were last taken, with commas between them.
  std::string TakeReceived();
};

}
