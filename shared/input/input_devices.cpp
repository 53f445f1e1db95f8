/*
 * Opens the keyboard and the attached joysticks through DirectInput, and shares them among all who
 * call Share while one of them still holds the result. The acquiring and reading methods take
 * lock_ for their whole length. Keyboard users are counted, but joysticks stay acquired until the
 * object is destroyed.
 */
#include "shared/input/input_devices.h"

#include "platform/guard.h"
#include "platform/handle.h"

namespace shared {
namespace {

// Being weak, this does not keep the devices open: they close with their last user, and the next
// Share opens them anew.
std::weak_ptr<InputDevices> openDevices;

// The lock is held for as long as the result lives, so the caller has to keep it in a variable.
[[nodiscard]] platform::Owned<CRITICAL_SECTION*, LeaveCriticalSection> Hold(CRITICAL_SECTION& lock) {
  EnterCriticalSection(&lock);
  return platform::Owned<CRITICAL_SECTION*, LeaveCriticalSection>(&lock);
}

template <class State>
std::optional<State> StateOf(IDirectInputDevice8A& device) {
  State state;
  if (FAILED(device.GetDeviceState(sizeof state, &state))) return std::nullopt;
  return state;
}

}

std::shared_ptr<InputDevices> InputDevices::Share() {
  std::shared_ptr<InputDevices> devices = openDevices.lock();
  if (!devices) openDevices = devices = std::make_shared<InputDevices>();
  return devices;
}

InputDevices::InputDevices() : directInput_(platform::CreateDirectInput()) {
  // This comes before the early return because the destructor deletes the lock in every case.
  InitializeCriticalSection(&lock_);
  if (!directInput_) return;
  keyboard_ = platform::OpenSharedDevice(*directInput_, GUID_SysKeyboard, c_dfDIKeyboard);
  directInput_->EnumDevices(DI8DEVCLASS_GAMECTRL, EnumJoystickCallback, this, DIEDFL_ATTACHEDONLY);
}

InputDevices::~InputDevices() {
  if (keyboard_) keyboard_->Unacquire();
  for (const Device& joystick : joysticks_) joystick->Unacquire();
  DeleteCriticalSection(&lock_);
}

BOOL CALLBACK InputDevices::EnumJoystickCallback(const DIDEVICEINSTANCEA* instance, void* devices) {
  platform::Guarded([&] {
    InputDevices& self = *static_cast<InputDevices*>(devices);
    Device joystick = platform::OpenSharedDevice(*self.directInput_, instance->guidInstance, c_dfDIJoystick);
    // The place in joysticks_ becomes the joystick's number for the callers. One that cannot be
    // opened takes no number.
    if (joystick) self.joysticks_.push_back(std::move(joystick));
  });
  return DIENUM_CONTINUE;
}

void InputDevices::AcquireKeyboard() {
  const auto held = Hold(lock_);
  // With two users the count goes 1, 2, and back to 1 when the first leaves; only the step to 0
  // releases the keyboard. Each acquire therefore needs exactly one unacquire.
  if (keyboardUsers_++ == 0 && keyboard_) keyboard_->Acquire();
}

void InputDevices::UnacquireKeyboard() {
  const auto held = Hold(lock_);
  if (--keyboardUsers_ == 0 && keyboard_) keyboard_->Unacquire();
}

std::optional<KeyboardState> InputDevices::ReadKeyboard() {
  const auto held = Hold(lock_);
  return keyboard_ ? StateOf<KeyboardState>(*keyboard_) : std::nullopt;
}

void InputDevices::AcquireJoysticks() {
  const auto held = Hold(lock_);
  for (const Device& joystick : joysticks_) joystick->Acquire();
}

JoystickStates InputDevices::ReadJoysticks() {
  const auto held = Hold(lock_);
  JoystickStates states;
  for (const Device& joystick : joysticks_) {
    // Some devices refresh their state only when polled. A failure shows in the read that follows.
    joystick->Poll();
    // A failed read still adds an empty entry: if joystick 1 of 0 to 2 fails, joystick 2 keeps its
    // place.
    states.push_back(StateOf<DIJOYSTATE>(*joystick));
  }
  return states;
}

}
