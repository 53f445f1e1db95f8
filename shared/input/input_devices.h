// The keyboard and the game controllers, read through DirectInput. Each operation holds one lock.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "platform/direct_input.h"

namespace shared {

// By DirectInput's key code; not 0 while the key is down.
using KeyboardState = std::array<BYTE, 256>;

// By joystick number; none for a joystick that cannot be read.
using JoystickStates = std::vector<std::optional<DIJOYSTATE>>;

class InputDevices {
 public:
  // The devices that this DLL has open, or else those attached now. They close with their last user.
  static std::shared_ptr<InputDevices> Share();

  // Without DirectInput there is no keyboard and no joystick.
  InputDevices();
  ~InputDevices();
  InputDevices(const InputDevices&) = delete;
  InputDevices& operator=(const InputDevices&) = delete;

  // The keyboard can be read until each acquisition has been given back.
  void AcquireKeyboard();
  void UnacquireKeyboard();
  std::optional<KeyboardState> ReadKeyboard();

  // The joysticks can be read from then on.
  void AcquireJoysticks();
  JoystickStates ReadJoysticks();

 private:
  using Device = platform::UniqueInterface<IDirectInputDevice8A>;

  static BOOL CALLBACK EnumJoystickCallback(const DIDEVICEINSTANCEA* instance, void* devices);

  CRITICAL_SECTION lock_;
  platform::UniqueInterface<IDirectInput8A> directInput_;
  Device keyboard_;
  int keyboardUsers_ = 0;
  std::vector<Device> joysticks_;
};

}
