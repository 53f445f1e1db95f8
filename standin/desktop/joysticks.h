// Joysticks that DirectInput lists for everyone in the process, in place of the machine's own. Its keyboard
// stays the real one. What is done here does not go through SimConnect; Simulator::Press does that.
#pragma once

#include <deque>

#include "platform/direct_input.h"
#include "standin/current.h"

namespace standin {

struct Joystick {
  static constexpr LONG kAxisCentre = 32767;

  // Every axis and POV centred, no button down.
  Joystick();

  void Press(int button) { state.rgbButtons[button] = 0x80; }
  void Release(int button) { state.rgbButtons[button] = 0; }
  void PushPov(int pov, int degrees) { state.rgdwPOV[pov] = degrees * DI_DEGREES; }
  void CentrePov(int pov) { state.rgdwPOV[pov] = MAXDWORD; }
  // Axes 0 to 7 are X, Y, Z, their three rotations and two sliders; each runs from 0 to 65535.
  void MoveAxis(int axis, LONG position);

  DIJOYSTATE state{};
  bool unplugged = false;  // it is still listed, but cannot be read
};

class Joysticks : public Current<Joysticks> {
 public:
  ~Joysticks();

  // Adds a joystick with the next number. Whoever has listed the joysticks before does not see it.
  Joystick& Attach();

  std::deque<Joystick> attached;
  int openDevices = 0;  // created by the add-on and not yet released
};

}
