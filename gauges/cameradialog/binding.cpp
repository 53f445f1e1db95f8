/*
 * Reaches Ventrix through its exported command entry and asks for the camera interface afresh at
 * every use.
 */
#include "gauges/cameradialog/binding.h"

#include <utility>

#include "platform/modules.h"
#include "shared/command_entry.h"

namespace cameradialog {
namespace {

// Remembers that Ventrix was found, not where. A Ventrix loaded later stays unused until
// BindVentrix runs again.
bool bound = false;

camera::Gyrovane* AskVentrix() {
  camera::Gyrovane* gyrovane = nullptr;
  if (auto* entry =
          platform::FindExport<shared::CommandEntry*>(shared::kVentrixName, shared::kCommandEntryName)) {
    // The entry writes the interface through this address, which fits an int32_t in a 32-bit
    // process. Without an answer the pointer stays null.
    entry(camera::kGetInterfaceCommand, reinterpret_cast<int32_t>(&gyrovane));
  }
  return gyrovane;
}

}

bool EditsUnsaved = false;
bool PreferencesChanged = false;

camera::Gyrovane* BindVentrix() {
  camera::Gyrovane* gyrovane = AskVentrix();
  bound = gyrovane;
  return gyrovane;
}

camera::Gyrovane* CameraInterface() { return bound ? AskVentrix() : nullptr; }

std::span<camera::Camera> DialogCameraList() {
  camera::Gyrovane* gyrovane = CameraInterface();
  return gyrovane ? *gyrovane->GetCameras() : std::span<camera::Camera>();
}

void SavePendingEdits() {
  camera::Gyrovane* gyrovane = CameraInterface();
  // The exchange stands first, so the flag is cleared even when Ventrix is gone.
  if (std::exchange(EditsUnsaved, false) && gyrovane) gyrovane->Save();
}

void SavePendingPreferences() {
  camera::Gyrovane* gyrovane = CameraInterface();
  if (std::exchange(PreferencesChanged, false) && gyrovane) gyrovane->SavePreferences();
}

}
