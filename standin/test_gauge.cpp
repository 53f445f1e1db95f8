/*
 * Copies TestGauge.dll into the simulator's Gauges folder, loads it from there and makes this
 * object its listener, so that mouse events and commands come back as lines of text. They gather
 * in calls_ until TakeCalls empties it. Linkage looks into the loaded library, so it needs Load to
 * have run and no Unload since.
 */
#include "standin/test_gauge.h"

#include <stdexcept>
#include <utility>

#include "platform/modules.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "standin/folders.h"

namespace standin {

TestGauge::TestGauge(const std::string& fileName)
    : path_(platform::SimulatorFolder() + "Gauges\\" + fileName) {
  PutFile(path_, FileContent(platform::SimulatorFolder() + "Standin\\TestGauge.dll"));
  Load();
}

void TestGauge::Load() {
  library_.reset(LoadLibraryA(path_.c_str()));
  if (!library_) throw std::runtime_error("cannot load " + path_);
  *platform::FindExport<TestGaugeListener**>(library_.get(), "Listener") = this;
  for (fsx::GAUGEHDR* gauge : Linkage().gauges) {
    if (gauge) gauge->simulatorsOwn = 1;
  }
}

fsx::GaugeLinkage<4>& TestGauge::Linkage() const {
  return *platform::FindExport<fsx::GaugeLinkage<4>*>(library_.get(), "Linkage");
}

std::vector<std::string> TestGauge::TakeCalls() { return std::exchange(calls_, {}); }

void TestGauge::OnMouse(const fsx::MousePoint& point, uint32_t flags) {
  lastPoint = point;
  Note(platform::Format("%s/%d %x", point.gauge->name, point.rect - point.gauge->mouseRects, flags));
}

void TestGauge::OnCommand(int32_t command, int32_t argument) {
  Note(platform::Format("command %d %x", command, argument));
}

void TestGauge::Note(std::string call) {
  calls_.push_back(std::move(call));
  // The call is noted first, so onCall may already take it.
  if (onCall) onCall();
}

}
