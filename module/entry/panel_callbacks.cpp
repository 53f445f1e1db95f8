/*
 * Drives the work that Ventrix does in each gauge frame. It registers a panel callback under
 * Ventrix's name, from which the simulator obtains an aircraft callback. That object's Update then
 * runs UpdateFrame for as long as ModuleRunning is set.
 */
#include "module/entry/panel_callbacks.h"

#include <new>

#include "module/camera/view/held_input.h"
#include "module/commands/triggers.h"
#include "module/core/aids/autotrim.h"
#include "module/core/aids/throttle.h"
#include "module/core/simulator.h"
#include "platform/guard.h"
#include "shared/command_entry.h"

namespace entry {
namespace {

using core::PanelServices;
using shared::kVentrixName;

void UpdateFrame() {
  // Counted first, so that the steps below all see this frame's number.
  ++core::FrameCounter;
  autotrim::Unwind();
  throttle::CatchUp();
  wisptap::StepHeldCommands();
  camera::ProcessHeldCameraInput();
}

// What the two callbacks have in common: they free themselves with their last reference.
template <class Self, class Interface>
class Counted : public Interface {
 public:
  ULONG AddRef() override { return ++references_; }

  ULONG Release() override {
    const ULONG left = --references_;
    // Deleted as the concrete type, so the interface needs no virtual destructor. The count was
    // copied to a local because the member is gone by the return.
    if (left == 0) delete static_cast<Self*>(this);
    return left;
  }

  Interface* QueryInterface(const char*) override { return nullptr; }

 private:
  // The creator holds the first reference. For the panel the count goes to 2 when the simulator
  // takes its own and back to 1 in RegisterPanelCallback; the simulator's last Release then
  // deletes it.
  ULONG references_ = 1;
};

class OrvAircraft final : public Counted<OrvAircraft, fsx::IAircraftCCallback> {
 public:
  void* CreateGaugeCCallback() override { return nullptr; }

  void Update() override {
    if (core::ModuleRunning) platform::Guarded(UpdateFrame);
  }
};

class OrvPanel final : public Counted<OrvPanel, fsx::IPanelCCallback> {
 public:
  uint32_t GetVersion() override { return 1; }
  fsx::IAircraftCCallback* CreateAircraftCCallback(uint32_t) override {
    // When memory runs out the simulator gets null, and no exception passes into its code.
    return new (std::nothrow) OrvAircraft;
  }
  bool ConvertStringToProperty(const char*, int32_t*) override { return false; }
  bool ConvertPropertyToString(int32_t, const char**) override { return false; }
  bool GetPropertyUnits(int32_t, int32_t*) override { return false; }
};

}

void RegisterPanelCallback() {
  auto* panel = new OrvPanel;
  PanelServices().panel_register_c_callback(kVentrixName, panel);
  panel->Release();  // The simulator has taken its own reference.
}

// Registering null under the same name takes the panel callback back.
void UnregisterPanelCallback() { PanelServices().panel_register_c_callback(kVentrixName, nullptr); }

void RequestFrameUpdates() { PanelServices().panel_get_aircraft_c_callback(kVentrixName); }

}
