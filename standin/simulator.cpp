/*
 * Drives the add-on through the life of a simulator session: loading its module, starting it,
 * flying frames and taking it down again. Most steps change the aircraft or queue an event and
 * then call Deliver, so that the client has reacted by the time they return. The flags running_
 * and ventrixStarted_ record how far a launch has come, and Exit undoes just that much.
 */
#include "standin/simulator.h"

#include <filesystem>
#include <utility>

#include "platform/paths.h"
#include "shared/command_entry.h"
#include "standin/libraries.h"
#include "standin/package.h"
#include "standin/pictures.h"

namespace standin {
namespace {

// Each after those that it imports.
constexpr const char* kOwnModules[] = {"SimConnect.dll", "Main.dll",   "weather.dll", "SIM1.dll",
                                       "Controls.dll",   "window.dll", "api.dll"};

}

Simulator::Simulator() {
  StartGdiPlus();
  for (const char* name : kOwnModules) LoadModule(name);
  LoadAircraft("Trainer");
}

Simulator::~Simulator() { Exit(); }

HMODULE Simulator::LoadModule(const std::string& name) {
  // The list owns the library and the caller gets a bare handle. New modules go to the front, so
  // an importing module stands ahead of those it imports.
  return modules_.emplace_front(LoadOrThrow(folders.simulator + "Standin\\" + name)).get();
}

void Simulator::RemoveModule(const std::string& name) {
  // The handle is looked up while the module is still loaded; afterwards its name would no longer
  // lead to the list entry.
  const HMODULE module = GetModuleHandleA(name.c_str());
  modules_.remove_if([&](const auto& loaded) { return loaded.get() == module; });
  // An earlier Ventrix in this process may have left a reference behind.
  while (HMODULE left = GetModuleHandleA(name.c_str())) FreeLibrary(left);
}

void Simulator::Launch() {
  LoadVentrix();
  StartVentrix();
  Pause(false);
  SimStart();
}

void Simulator::Exit() {
  // The order matters: the client hears SimStop while it can still answer, and DLLStop is called
  // before its module is released. The flags let Exit run twice, as when the destructor follows an
  // explicit call.
  if (running_) SimStop();
  gauges.Unload();
  if (ventrixStarted_) StopVentrix();
  UnloadVentrix();
}

void Simulator::Restart() {
  // Asked before Exit, which unloads the gauges.
  const bool withDialmark = gauges.Dialmark();
  Exit();
  Launch();
  if (withDialmark) gauges.Load();
}

void Simulator::LoadVentrix() { ventrix_ = LoadOrThrow(folders.simulator + PackagedModulePath()); }

void Simulator::StartVentrix(bool withPanels) {
  // The table must be in place before DLLStart runs, so that the add-on finds it there.
  if (withPanels) *Export<fsx::PANELS**>(Ventrix(), "Panels") = &panels.table;
  // Set before the call, so that Exit calls DLLStop even after a DLLStart that failed.
  ventrixStarted_ = true;
  if (Export<int32_t(__stdcall*)()>(Ventrix(), "DLLStart")() != 0)
    throw std::runtime_error("DLLStart failed");
  // Sends the first values for the watches that were requested during the start, without waiting
  // for a frame.
  simConnect.data.PostChanges();
  Deliver();
}

void Simulator::StopVentrix() {
  ventrixStarted_ = false;
  Export<void(__stdcall*)()>(Ventrix(), "DLLStop")();
}

void Simulator::UnloadVentrix() { ventrix_.reset(); }

void Simulator::SimStart() {
  running_ = true;
  simConnect.events.RaiseSystemEvent("SimStart");
  Deliver();
}

void Simulator::SimStop() {
  running_ = false;
  simConnect.events.RaiseSystemEvent("SimStop");
  Deliver();
}

void Simulator::Pause(bool paused) {
  simConnect.events.RaiseSystemEvent("Pause", paused);
  Deliver();
}

void Simulator::LoadFlight() {
  simConnect.events.RaiseFileEvent("FlightLoaded", folders.user + "Flight.FLT");
  Deliver();
}

void Simulator::LoadAircraft(const std::string& folder, const std::string& file) {
  std::filesystem::create_directories(folders.airplanes + folder);
  // The path changes before the event goes out, so a client that asks for the state in response
  // gets the new aircraft.
  aircraft.path = folders.airplanes + folder + '\\' + file;
  simConnect.events.RaiseFileEvent("AircraftLoaded", aircraft.path);
  Deliver();
}

std::string Simulator::AircraftFolder() const { return platform::FolderOf(aircraft.path); }

void Simulator::Frames(int count) {
  for (int frame = 0; frame < count; ++frame) {
    ++world.ticks;
    // Changed variables reach the client before the callbacks and gauges run, and the Frame event
    // comes after them.
    simConnect.data.PostChanges();
    Deliver();
    panels.UpdateCallbacks();
    gauges.Frame();
    simConnect.events.RaiseFrame();
    Deliver();
  }
}

void Simulator::Settle() {
  gauges.workers.value().Wait();
  do {
    // These frames may themselves start work, so the loop goes on for as long as Wait returns
    // true.
    Frames(2);
  } while (gauges.workers->Wait());
}

void Simulator::SetOnGround(bool onGround) {
  aircraft["SIM ON GROUND"] = onGround;
  simConnect.data.PostChanges();
  Deliver();
}

void Simulator::Send(const std::string& event, int32_t data) {
  simConnect.events.Raise(event, data);
  Deliver();
}

void Simulator::Press(const std::string& input) {
  simConnect.events.PressInput(input);
  Deliver();
}

void Simulator::Release(const std::string& input) {
  simConnect.events.ReleaseInput(input);
  Deliver();
}

void Simulator::Move(const std::string& input, int32_t position) {
  simConnect.events.MoveInput(input, position);
  Deliver();
}

void Simulator::ChooseMenuItem(const std::string& text) {
  simConnect.events.ChooseMenuItem(text);
  Deliver();
}

void Simulator::Command(int32_t command, int32_t argument) {
  // A direct call into the module, which must be loaded; only the messages it causes go through
  // the connection.
  Export<shared::CommandEntry*>(Ventrix(), shared::kCommandEntryName)(command, argument);
  Deliver();
}

// Leaves an empty list behind, so the next call returns only what came later.
std::vector<Received> Simulator::TakeEvents() { return std::exchange(simConnect.events.received, {}); }

std::vector<KeyEvent> Simulator::TakeKeyEvents() { return std::exchange(panels.keyEvents, {}); }

}
