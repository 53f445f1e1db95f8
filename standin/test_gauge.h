// Loads TestGauge.dll as the simulator loads a panel's gauges, and notes what is asked of it. Its gauges are
// 0 "Clock" (no mouse rectangles), 1 "Radio" and 2 "Switch"; modules/TestGauge.cpp shows their rectangles.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/handle.h"
#include "standin/modules/TestGauge.h"

namespace standin {

class TestGauge final : private TestGaugeListener {
 public:
  // Installs a copy of the DLL under that name, and loads it.
  explicit TestGauge(const std::string& fileName = "TestGauge.dll");
  TestGauge(const TestGauge&) = delete;
  TestGauge& operator=(const TestGauge&) = delete;

  void Load();
  void Unload() { library_.reset(); }

  // The DLL's own records, which may be changed to play a stranger gauge.
  fsx::GaugeLinkage<4>& Linkage() const;
  fsx::GAUGEHDR& Header(size_t index) const { return *Linkage().gauges[index]; }

  // The calls since they were last taken: "Radio/4 80000000" for a gauge, a rectangle and the mouse flags,
  // and "command 7 10000" for a command and its argument. Flags and arguments are hexadecimal.
  std::vector<std::string> TakeCalls();

  fsx::MousePoint lastPoint{};
  std::function<void()> onCall;

 private:
  void OnMouse(const fsx::MousePoint& point, uint32_t flags) override;
  void OnCommand(int32_t command, int32_t argument) override;
  void Note(std::string call);

  const std::string path_;
  platform::UniqueLibrary library_;
  std::vector<std::string> calls_;
};

}
