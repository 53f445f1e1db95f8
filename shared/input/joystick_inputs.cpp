/*
 * Builds the texts by which SimConnect knows a joystick's inputs, such as joystick:0:button:3 for
 * the fourth button of the first joystick.
 */
#include "shared/input/joystick_inputs.h"

#include "platform/text.h"

namespace shared {

const char* JoystickAxisName(int32_t axis) {
  static constexpr const char* kNames[kJoystickAxisCount] = {"XAxis",  "YAxis",  "ZAxis",  "RxAxis",
                                                             "RyAxis", "RzAxis", "Slider", "NULL"};
  // An index outside the table gives an empty name, so JoystickAxisText(0, 9) ends at the colon:
  // joystick:0: and nothing more.
  return axis >= 0 && axis < kJoystickAxisCount ? kNames[axis] : "";
}

std::string JoystickButtonText(unsigned joystick, unsigned button) {
  return platform::Format("joystick:%u:button:%u", joystick, button);
}

std::string JoystickPovText(unsigned joystick, unsigned pov) {
  return platform::Format("joystick:%u:POV:%u", joystick, pov);
}

std::string JoystickAxisText(unsigned joystick, int32_t axis) {
  return platform::Format("joystick:%u:%s", joystick, JoystickAxisName(axis));
}

}
