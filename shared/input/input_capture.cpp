/*
 * Turns the states that InputDevices reads into the name of one input, on behalf of an owner that
 * keeps asking. Joystick polling and key capture are separate modes, each with its own begin and
 * end, and a find ends its own mode through EndPollingWith or EndKeyCapture. While
 * joystickPolling_ or chord_ is set, devices_ is not null, and the reading methods rely on that.
 */
#include "shared/input/input_capture.h"

#include <cstdlib>
#include <utility>

#include "platform/guard.h"
#include "shared/input/keyboard_hook.h"

namespace shared {
namespace {

constexpr int64_t kDeliberateMovement = 0x2000;
constexpr WORD kPovCentred = 0xFFFF;

}

std::unique_ptr<InputCapture> NewInputCapture() { return platform::Guarded(std::make_unique<InputCapture>); }

void InputCapture::Close() {
  // This must come before the devices are let go, because it gives the keyboard back through them.
  // A second Close, such as the destructor's, finds nothing left to do.
  EndKeyCapture();
  StopJoystickPolling();
  devices_.reset();
}

void InputCapture::StartJoystickPolling() {
  if (joystickPolling_ || !devices_) return;
  joystickPolling_ = true;
  devices_->AcquireJoysticks();
}

JoystickStates InputCapture::PollJoysticks() {
  return joystickPolling_ ? devices_->ReadJoysticks() : JoystickStates();
}

std::string InputCapture::EndPollingWith(std::string text) {
  StopJoystickPolling();
  return text;
}

std::string InputCapture::CaptureJoystickButton() {
  const JoystickStates states = PollJoysticks();
  for (unsigned joystick = 0; joystick < states.size(); ++joystick) {
    // A joystick that could not be read is passed over but keeps its number, so those after it are
    // still named correctly.
    if (!states[joystick]) continue;
    const auto& buttons = states[joystick]->rgbButtons;
    for (unsigned button = 0; button < std::size(buttons); ++button) {
      if (buttons[button]) return EndPollingWith(JoystickButtonText(joystick, button));
    }
  }
  return {};
}

std::string InputCapture::CaptureJoystickPov() {
  const JoystickStates states = PollJoysticks();
  for (unsigned joystick = 0; joystick < states.size(); ++joystick) {
    if (!states[joystick]) continue;
    const auto& povs = states[joystick]->rgdwPOV;
    for (unsigned pov = 0; pov < std::size(povs); ++pov) {
      // Drivers report a centred POV as 0xFFFFFFFF or as 0xFFFF, so only the low word is compared.
      // An angle of 0 is forward and counts as a find.
      if (LOWORD(povs[pov]) != kPovCentred) return EndPollingWith(JoystickPovText(joystick, pov));
    }
  }
  return {};
}

std::string InputCapture::CaptureJoystickAxis(bool snapshot) {
  int64_t most = 0;
  std::string text;
  const JoystickStates states = PollJoysticks();
  for (unsigned joystick = 0; joystick < states.size(); ++joystick) {
    if (!states[joystick]) continue;
    const DIJOYSTATE& state = *states[joystick];
    // The place in this list is the axis number that JoystickAxisText receives.
    const AxisValues now = {state.lX,  state.lY,  state.lZ,           state.lRx,
                            state.lRy, state.lRz, state.rglSlider[0], state.rglSlider[1]};
    // A joystick not seen before starts from zeros, so an axis resting at 32767 would seem to have
    // moved that far. Take a snapshot before the first real call.
    const AxisValues before = std::exchange(lastAxes_[joystick], now);
    for (int32_t axis = 0; axis < kJoystickAxisCount; ++axis) {
      // The difference of two LONG values may not fit a LONG, hence the 64 bits.
      const int64_t movement = std::abs(int64_t{now[axis]} - before[axis]);
      if (movement <= most) continue;
      most = movement;
      text = JoystickAxisText(joystick, axis);
    }
  }
  return snapshot || most < kDeliberateMovement ? std::string() : EndPollingWith(text);
}

void InputCapture::BeginKeyCapture(KeyCaptureOptions options) {
  // A second call changes nothing, not even the options. It must not acquire the keyboard again,
  // since EndKeyCapture gives it back once.
  if (chord_ || !devices_) return;
  chord_.emplace(options.allowTwoKeys);
  devices_->AcquireKeyboard();
  hookInstalled_ = options.swallowKeys;
  if (hookInstalled_) InstallKeyboardHook(nullptr);
}

void InputCapture::EndKeyCapture() {
  if (!chord_) return;
  chord_.reset();
  devices_->UnacquireKeyboard();
  if (hookInstalled_) RemoveKeyboardHook();
}

std::string InputCapture::CaptureKeyChord() {
  if (!chord_) return {};
  const std::optional<KeyboardState> keyboard = devices_->ReadKeyboard();
  if (!keyboard || !chord_->Observe(*keyboard)) return {};
  // EndKeyCapture destroys chord_, so the text has to come from a copy.
  const KeyChord complete = *chord_;
  EndKeyCapture();
  return complete.Text();
}

}
