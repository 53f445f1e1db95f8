// Loading, starting and stopping Ventrix.

#include "module/camera/dialogs/dialogs.h"
#include "module/camera/runtime.h"
#include "module/commands/bindings.h"
#include "module/core/aids/kneeboard.h"
#include "module/core/settings.h"
#include "module/core/simconnect_api.h"
#include "module/core/simconnect_loader.h"
#include "module/core/simulator.h"
#include "module/entry/connection.h"
#include "module/entry/panel_callbacks.h"
#include "platform/guard.h"

namespace {

// Runs while the DLL is being loaded, and so ahead of DLLStart, where the session is opened
// through the functions found here.
[[gnu::constructor]] void OnLoad() { platform::Guarded(core::LoadSimConnect); }

// The settings are loaded before the start page is read from them. ModuleRunning is set before the
// session and the panel callback exist, because both drop whatever reaches them while it is false.
void Start() {
  core::FindPanelWindows();
  core::LoadSettings();
  kneeboard::KneeboardPage = core::ModuleSettings.startPage;
  core::FindTickSource();
  camera::InitCameraRuntime();
  core::ModuleRunning = true;
  entry::OpenSimConnectSession();
  entry::RegisterPanelCallback();
}

void Stop() {
  // Cleared first, so that frames and messages arriving during the steps below do nothing.
  core::ModuleRunning = core::SimRunning = false;
  entry::UnregisterPanelCallback();
  camera::CancelCameraDialogs();
  camera::StopCameraRuntime();
  core::CloseSimConnect();
  wisptap::StopWisptap();
  // Last, because it needs memory and so can fail.
  core::SaveStartPage(kneeboard::KneeboardPage);
}

}

extern "C" int32_t __stdcall DLLStart() {
  platform::Guarded(Start);
  return 0;
}

extern "C" void __stdcall DLLStop() { platform::Guarded(Stop); }
