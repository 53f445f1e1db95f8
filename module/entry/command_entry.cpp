// OrvIMC: the numbered commands that bindings, Dialmark and other add-ons call. The catalogue among the
// resources lists them for the configuration program.

#include "module/camera/camera_commands.h"
#include "module/commands/bindings.h"
#include "module/core/aids/autotrim.h"
#include "module/core/aids/kneeboard.h"
#include "module/core/aids/throttle.h"
#include "module/core/simulator.h"
#include "platform/guard.h"

namespace {

// The numbers are what callers pass, so they must stay as they are. Names without a value count on
// from the one before, which makes ToggleCameraDialogPanel 11; a name put in between would shift
// those after it.
enum class ImcCommand : int32_t {
  ReverserAxisOn = 1,
  ReverserAxisOff,
  ToggleKneeboard,
  NextKneeboardPage,
  PreviousKneeboardPage,
  AutoTrim,
  ResetAutoTrim,
  ToggleThrottleLever,
  OneButtonThrottle,
  ToggleFolioscopePanel,
  ToggleCameraDialogPanel,
  ReloadWisptap = 99,
};

// Both idents are read at the time of the call, so they are the ones that FindPanelWindows stored
// at the start, or the defaults before that.
void TogglePanel(int32_t ident) { core::PanelServices().panel_window_toggle(ident); }

// The enum has a fixed underlying type, so casting a number that has no name here is well defined
// and ends in the default case. That case hands the camera the number as it came, and is the one
// place where the argument counts.
void Run(int32_t command, int32_t argument) {
  using enum ImcCommand;
  using throttle::ThrottleCommand;
  switch (static_cast<ImcCommand>(command)) {
    case ReverserAxisOn: return ThrottleCommand(throttle::Command::ReverserAxisOn);
    case ReverserAxisOff: return ThrottleCommand(throttle::Command::ReverserAxisOff);
    case ToggleKneeboard: return kneeboard::Toggle();
    case NextKneeboardPage: return kneeboard::Turn(kneeboard::Direction::Next);
    case PreviousKneeboardPage: return kneeboard::Turn(kneeboard::Direction::Previous);
    case AutoTrim: return autotrim::AutoTrim();
    case ResetAutoTrim: return autotrim::ResetAutoTrim();
    case ToggleThrottleLever: return ThrottleCommand(throttle::Command::ToggleThrottleLever);
    case OneButtonThrottle: return ThrottleCommand(throttle::Command::OneButtonThrottle);
    case ToggleFolioscopePanel: return TogglePanel(core::FolioscopeWindowIdent);
    case ToggleCameraDialogPanel: return TogglePanel(core::CameraDialogWindowIdent);
    case ReloadWisptap: return wisptap::ReloadWisptap();
    default: return camera::CameraImcCommand(command, argument);
  }
}

}

extern "C" void __stdcall OrvIMC(int32_t command, int32_t argument) {
  platform::Guarded([&] { Run(command, argument); });
}
