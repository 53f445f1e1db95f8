/*
 * Turns the simulator's flight events into calls on the features, in the order that these need. A
 * request for the aircraft's path is answered in OnAircraftLoadedState, which asks for the data
 * that OnAircraftData takes. OnConnected and OnSimStart can therefore enter the same chain by
 * asking for the path.
 */
#include "module/entry/flight_events.h"

#include <utility>

#include "module/camera/files/camera_store.h"
#include "module/camera/sets/camera_sets.h"
#include "module/commands/bindings.h"
#include "module/commands/dump/gauge_dump.h"
#include "module/core/aids/autotrim.h"
#include "module/core/aids/fuel.h"
#include "module/core/aids/sim_clock.h"
#include "module/core/aids/throttle.h"
#include "module/core/aids/wind_smoothing.h"
#include "module/core/aircraft.h"
#include "module/core/settings.h"
#include "module/core/simulator.h"
#include "module/entry/panel_callbacks.h"

namespace entry {
namespace {

using core::ModuleSettings;
using core::TimeSetMode;

// True until a Pause event says otherwise, so a SimStart that comes before one arms no gauge dump.
bool SimPaused = true;
bool GaugeDumpPending = false;

}

void OnConnected() {
  if (ModuleSettings.timeSetMode != TimeSetMode::Never) sim_clock::SetSimTimeFromClock();
  core::RequestAircraftPath();
}

void OnFlightLoaded() {
  if (ModuleSettings.timeSetMode == TimeSetMode::AtStartAndEveryFlight) sim_clock::SetSimTimeFromClock();
  autotrim::Reset();
}

void OnAircraftLoaded() {
  wisptap::ResetWisptap();
  core::RequestAircraftPath();
  autotrim::Reset();
}

void OnAircraftLoadedState(std::string_view path) {
  core::TakeAircraftPath(path);
  fuel::RestoreFuelLevels();
  core::RequestAircraftData();
}

void OnAircraftData(const fsx::DataMessage& answer, DWORD size) {
  // Comes first, since the steps below set themselves up for the new aircraft. The path used last
  // was stored by the link before.
  core::TakeAircraftData(answer, size);
  throttle::AdaptToAircraft();
  wisptap::LoadWisptap(core::AircraftClassFlags);
  RequestFrameUpdates();
  camera::LoadAircraftCameraSet(core::AircraftPath);
}

void OnPause(bool paused) { SimPaused = paused; }

void OnSimStart() {
  core::SimRunning = true;
  // An unknown class means that no aircraft data has been taken in yet, so the chain is started
  // here.
  if (core::AircraftClassFlags == core::aircraft_class::Unknown) core::RequestAircraftPath();
  if (!SimPaused) GaugeDumpPending = true;
  wind::InstallWindSmoothing();
  camera::ActivateStartUpCamera();
}

void OnSimStop() {
  core::SimRunning = false;
  wind::RemoveWeatherImportHook();
  camera::SaveCameraFiles();
  fuel::RequestFuelLevels();
  throttle::SwitchReverserOff();
  // The exchange clears the flag, so one unpaused start leads to one dump at most.
  if (std::exchange(GaugeDumpPending, false)) wisptap::DumpGauges();
}

}
