/*
 * Holds the module's shared picture of the simulator, and gives a tick count from the simulator's
 * own counter or, while that pointer is null, from the system clock.
 */
#include "module/core/simulator.h"

#include <atomic>

#include "platform/fsx/internals.h"
#include "shared/panel_windows.h"

fsx::PANELS* Panels = nullptr;

namespace core {
namespace {

// The weather hook reads it on whichever thread the simulator calls that on.
std::atomic<fsx::TickFunction*> tickCounter = nullptr;

}

bool ModuleRunning = false;
bool SimRunning = false;
uint32_t FrameCounter = 0;
int32_t FolioscopeWindowIdent = shared::kDefaultFolioscopeIdent;
int32_t CameraDialogWindowIdent = shared::kDefaultCameraDialogIdent;

void FindPanelWindows() {
  using namespace shared;
  FolioscopeWindowIdent = FindPanelWindowIdent(kFolioscopeGauge, kDefaultFolioscopeIdent);
  CameraDialogWindowIdent = FindPanelWindowIdent(kCameraDialogGauge, kDefaultCameraDialogIdent);
}

void FindTickSource() { tickCounter = fsx::kTickCounter.Find(); }

uint32_t TickSource() {
  // Reads the atomic once, so the pointer tested is the pointer called.
  if (fsx::TickFunction* counter = tickCounter) return counter();
  // The product is made in 64 bits because in 32 it would wrap after under three days of uptime.
  // At 18 ticks a second, 10,000 ms gives 180.
  return static_cast<uint32_t>(uint64_t{GetTickCount()} * fsx::kTicksPerSecond / 1000);
}

}
