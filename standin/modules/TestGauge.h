// What TestGauge.dll shares with the program that loads it.
#pragma once

#include "platform/fsx/gauges.h"

namespace standin {

// The DLL's export "Listener" points to one of these, and tells it of every call.
class TestGaugeListener {
 public:
  virtual void OnMouse(const fsx::MousePoint& point, uint32_t flags) = 0;
  virtual void OnCommand(int32_t command, int32_t argument) = 0;

 protected:
  ~TestGaugeListener() = default;
};

}
