// Stands between the throttle lever and the engines: the lever can command reverse thrust on the ground or be
// disconnected, and afterwards the engines catch up with it at a limited rate.
#pragma once

#include <cstdint>

namespace throttle {

enum class Command {
  ReverserAxisOn,       // with the lever in the null zone
  ReverserAxisOff,      // with the lever in the null zone
  ToggleThrottleLever,  // with the lever above it
  OneButtonThrottle,    // ReverserAxisOn or ToggleThrottleLever, by where the lever is
};

// Takes the reverse range and the engines' pace from the aircraft's data.
void AdaptToAircraft();

void OnThrottleAxisEvent(int32_t lever);
void ThrottleCommand(Command command);
void SwitchReverserOff();

// Once in each frame.
void CatchUp();

}
