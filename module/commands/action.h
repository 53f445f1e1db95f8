// What one binding does.
#pragma once

#include <cstdint>
#include <string>

namespace wisptap {

// The gauge indices that name no gauge. One below these sends its code as a key event of the target module.
inline constexpr int32_t kModuleCommand = -1;
inline constexpr int32_t kKeyEvent = -2;

// When an action runs. A value above these is a press that repeats at that interval in frames.
namespace phase {
enum : int32_t { Release = -4, Hold = -3, Click = -2, PressWithKeyRepeats = -1, Press = 0 };
}

namespace flag {
enum : uint32_t {
  // Chosen by the line.
  RepeatAlternates = 0x1,  // after a while, every other repeat is a right click
  PassThrough = 0x2,       // the simulator acts on a bound event as well

  // Our own.
  MouseNudge = 0x10000,         // the gauge notices a release only when the mouse moves
  ScriptSeesRelease = 0x20000,  // the script runs at the release too
  ScriptRan = 0x40000,          // the script let the press go ahead
  ScriptOnly = 0x80000,         // the script stands in for the click
};
}

struct WisptapAction {
  // Named rather than pointed to: the simulator unloads gauge DLLs without telling us. Empty when the action
  // needs no module.
  std::string module;
  int32_t gaugeIndex = 0;
  int32_t code = 0;         // a mouse rectangle's index, a command number or a key event id
  uint32_t flags = 0;       // also the argument of a module command and the value of a key event
  uint32_t mouseFlags = 0;  // as a mouse function gets them
  int32_t period = phase::Press;
  std::string script;  // compiled; empty for none
};

}
