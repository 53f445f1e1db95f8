#include "module/core/aids/throttle.h"

#include <algorithm>

#include "module/core/aircraft.h"
#include "module/core/ids.h"
#include "module/core/settings.h"
#include "module/core/simconnect_api.h"
#include "platform/numbers.h"

namespace throttle {
namespace {

using core::kAxisLimit;
using core::ModuleSettings;

constexpr int32_t kFullThrottle = 16384;

struct ThrottleState {
  int32_t lever = -kAxisLimit;
  int32_t output = -kAxisLimit;     // what the engines were last sent
  int32_t lastLever = -kAxisLimit;  // before the last movement, or at the last reconnect or catch-up
  bool reverserOn = false;
  bool reverserUsed = false;  // the lever has left the null zone on the ground since it was armed
  bool leverDisconnected = false;
  int32_t reverseRange = 0;  // the full reverse command; negative when there is a reverser
  int32_t stepUp = 0;
  int32_t stepDown = 0;
} state;

bool InNullZone() { return state.lever < ModuleSettings.nullZoneTop; }

void SendOutput() { core::SendAxisValue(core::event::AxisThrottleSet, state.output); }

void SendReverseThrust() {
  const int64_t travel = std::max(state.lever + kAxisLimit, 0) / 2;
  const int64_t reverse = state.reverseRange * travel;

  // A turboprop is held just above idle until the lever asks for real reverse.
  constexpr int64_t kLeastTurbopropReverse = -1024 * kFullThrottle;
  constexpr int32_t kJustAboveIdle = 2;
  const bool heldAtIdle =
      core::AircraftClassFlags == core::aircraft_class::Turboprop && reverse > kLeastTurbopropReverse;
  core::SendAxisValue(core::event::ThrottleSet,
                      heldAtIdle ? kJustAboveIdle : static_cast<int32_t>(reverse / kFullThrottle));
}

void ToggleLever() {
  if (InNullZone() || state.reverserOn) return;
  state.lastLever = state.lever;
  state.leverDisconnected = !state.leverDisconnected;
}

void ArmReverser() {
  if (!InNullZone() || state.reverseRange >= 0) return;
  state.reverserOn = true;
  state.leverDisconnected = false;
}

}

void AdaptToAircraft() {
  const int64_t percent = platform::Truncate(core::AircraftData.throttleLowerLimit);
  state.reverseRange = static_cast<int32_t>(percent * kFullThrottle / 100);
  if (ModuleSettings.fullScaleAxis && state.reverseRange < 0) state.reverseRange = -kFullThrottle;

  const bool piston = core::AircraftData.engineType == core::EngineType::Piston;
  state.stepUp = piston ? 1213 : 455;
  state.stepDown = piston ? 1213 : 910;
}

void OnThrottleAxisEvent(int32_t lever) {
  state.lastLever = state.lever;
  state.lever = lever;

  if (InNullZone()) {
    state.leverDisconnected = false;
    if (state.reverserUsed && ModuleSettings.reverseAutoOff) state.reverserOn = state.reverserUsed = false;
  } else if (state.reverserOn && !state.reverserUsed) {
    // The first push reverses on the ground and disarms in the air.
    state.reverserOn = state.reverserUsed = core::OnGround;
  }

  if (state.leverDisconnected) return;
  if (state.reverserOn) {
    SendReverseThrust();
  } else if (state.lastLever == state.output) {
    state.output = lever;
    SendOutput();
  }
}

void ThrottleCommand(Command command) {
  switch (command) {
    case Command::ReverserAxisOn:
      ArmReverser();
      state.reverserUsed = false;
      break;
    case Command::ReverserAxisOff:
      if (InNullZone()) state.reverserOn = state.reverserUsed = state.leverDisconnected = false;
      break;
    case Command::ToggleThrottleLever: ToggleLever(); break;
    case Command::OneButtonThrottle:
      if (InNullZone()) state.leverDisconnected = false;
      ArmReverser();
      ToggleLever();
      state.reverserUsed = false;
      break;
  }
}

void SwitchReverserOff() { state.reverserOn = false; }

// The engines move only toward a lever that last moved away from them, and only as far as where that
// movement began: a reconnected lever does nothing until the pilot moves it.
void CatchUp() {
  if (state.lever == state.output || state.reverserOn || state.leverDisconnected) return;

  if (state.lever < state.lastLever && state.lastLever < state.output) {
    state.output = std::max(state.output - state.stepDown, state.lever);
  } else if (state.lever > state.lastLever && state.lastLever > state.output) {
    state.output = std::min(state.output + state.stepUp, state.lever);
  }
  if (state.output == state.lever) state.lastLever = state.lever;
  SendOutput();
}

}
