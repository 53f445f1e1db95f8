/*
 * Stores what the hats and axes last reported and replays it as one step of movement each time
 * ProcessHeldCameraInput runs. A hat's direction is turned into an event when it arrives, under
 * the modifiers of that moment, whereas an axis keeps its bare deflection and looks up the
 * modifiers at each repeat. That is why a change of modifier has to clear the hats but can leave
 * the axes alone. With a current camera the steps go to OnCameraMoveEvent, without one to the
 * simulator through PassOn.
 */
#include "module/camera/view/held_input.h"

#include <algorithm>
#include <cmath>

#include "module/camera/model/axis_remap.h"
#include "module/camera/model/camera_list.h"
#include "module/camera/view/motion.h"
#include "module/camera/view/simulator_bridge.h"

namespace camera {
namespace {

using namespace event;

// In hundredths of a degree.
constexpr int32_t kFullCircle = 36000;
// Dividing a direction by this gives the row of PovDirectionEvents: 9000 / 4500 = 2, the row for
// right. The largest valid direction, 35999, gives 7, the last row.
constexpr int32_t kOctant = 4500;

// From this deflection on, an axis pans the simulator's own view.
constexpr int32_t kPanningDeflection = 8192;

// By modifier state and POV function.
constexpr PovChannel PovChannelMap[kModifierStates][kPovChannelCount] = {
    {kRotateChannel, kMoveChannel, kUpDownAndZoomChannel},
    {kMoveChannel, kRotateChannel, kUpDownAndZoomChannel},
    {kUpDownAndZoomChannel, kUpDownAndZoomChannel, kUpDownAndZoomChannel},
    {kMoveChannel, kRotateChannel, kUpDownAndZoomChannel},
};

// By octant, clockwise from forward, and channel.
constexpr int32_t PovDirectionEvents[][kPovChannelCount] = {
    {ViewForward, EyepointForward, EyepointUp}, {ViewForwardRight, EyepointForwardRight, None},
    {ViewRight, EyepointRight, ZoomOutFine},    {ViewRearRight, EyepointBackRight, None},
    {ViewRear, EyepointBack, EyepointDown},     {ViewRearLeft, EyepointBackLeft, None},
    {ViewLeft, EyepointLeft, ZoomInFine},       {ViewForwardLeft, EyepointForwardLeft, None},
};

// By axis function, from NoAxis.
constexpr struct {
  int32_t negative, positive;
} AxisEventPairs[] = {
    {None, None},
    {EyepointLeft, EyepointRight},
    {EyepointDown, EyepointUp},
    {EyepointBack, EyepointForward},
    {ViewRear, ViewForward},
    {PanTiltRight, PanTiltLeft},
    {ViewLeft, ViewRight},
    {ZoomOutFine, ZoomInFine},
};

// Called once per repeat, so the speed grows geometrically with the time held: with an
// acceleration of 1.1 it goes 1.1, 1.21, 1.331, up to the maximum.
void SpeedUp(float& multiplier, float acceleration, float maxMultiplier) {
  multiplier = std::min(multiplier * acceleration, maxMultiplier);
}

void RepeatPov(PovChannel channel) {
  if (channel == kRotateChannel) {
    SpeedUp(RotationMultiplier, RotationAcceleration, RotationMaxMultiplier);
    if (!CurrentCamera) PassOn(PanView, PovChannels[channel]);
  } else if (CurrentCamera) {
    // These rates belong to the type, so moving and zooming share one multiplier, while rotation
    // has its own for all types.
    MotionRates& rates = CurrentCamera->type->rates;
    SpeedUp(rates.multiplier, rates.acceleration, rates.maxMultiplier);
  }
  if (CurrentCamera) OnCameraMoveEvent(PovChannels[channel], 0);
}

// The deflection of the other axis of the same stick.
int32_t PartnerValue(int axis) {
  // AxisValues counts from LeftRightAxis, hence the subtraction.
  const auto valueOf = [](int32_t function) { return AxisValues[function - LeftRightAxis]; };
  switch (LeftRightAxis + axis) {
    case LeftRightAxis: return valueOf(ForeBackAxis);
    case ForeBackAxis: return valueOf(LeftRightAxis);
    case PitchAxis: return valueOf(HeadingAxis);
    case HeadingAxis: return valueOf(PitchAxis);
    default: return 0;
  }
}

// The response curve acts on the stick as a whole, so that it does not bend the direction of a diagonal.
int32_t Magnitude(int axis) {
  // The caller has ruled out a deflection of 0, so the stick is never 0 in the division below.
  const double own = std::abs(AxisValues[axis]);
  const double stick = std::min<double>(std::hypot(own, PartnerValue(axis)), kFullDeflection);
  const double response = std::pow(stick / kFullDeflection, AxisResponseExponent);
  // With an exponent of 2, an axis at 16384 and its partner at rest give a response of 0.25 and a
  // result of 8192. The lower bound keeps a faint deflection from being read as a key, which would
  // move at the multiplier instead.
  return std::max(static_cast<int32_t>(response * own * kFullDeflection / stick), kLeastAxisMagnitude);
}

int32_t EventOf(int axis) {
  // The table is looked up at every repeat, so a modifier takes effect on an axis that is already
  // deflected. An axis mapped to NoAxis yields None either way.
  const auto& events = AxisEventPairs[AxisRemapTable[axis][ModifierBits] - NoAxis];
  // Only the sign of the product matters; 64 bits keep it from overflowing.
  return int64_t{AxisSigns[axis]} * AxisValues[axis] >= 0 ? events.positive : events.negative;
}

// The four main directions become angles for PanView; any other event goes to the simulator under
// its own id.
void PanSimulatorView(int32_t id) {
  switch (id) {
    case ViewForward: return PassOn(PanView, 0);
    case ViewRight: return PassOn(PanView, 90);
    case ViewRear: return PassOn(PanView, 180);
    case ViewLeft: return PassOn(PanView, 270);
    default: return PassOn(id, 0);
  }
}

void RepeatAxis(int axis) {
  const int32_t id = EventOf(axis);
  if (id == None) return;
  if (CurrentCamera) {
    OnCameraMoveEvent(id, Magnitude(axis));
  } else if (std::abs(AxisValues[axis]) >= kPanningDeflection) {
    PanSimulatorView(id);
  }
}

}

void UpdatePovChannel(int32_t povFunction, int32_t direction) {
  const PovChannel channel = PovChannelMap[ModifierBits][povFunction];
  // A negative direction means that the hat is centred. The multiplier goes back to 1 so that the
  // next press starts slowly.
  if (direction < 0 || direction >= kFullCircle) {
    PovChannels[channel] = None;
    if (CurrentCamera)
      (channel == kRotateChannel ? RotationMultiplier : CurrentCamera->type->rates.multiplier) = 1;
  } else if (channel == kRotateChannel && !CurrentCamera) {
    PovChannels[channel] = direction / 100;
  } else {
    PovChannels[channel] = PovDirectionEvents[direction / kOctant][channel];
  }
}

void UpdateAxisValue(int32_t axisFunction, int32_t position) {
  const int32_t nullZone = std::clamp(AxisNullZone, 0, kFullDeflection);
  position = std::clamp(position, -kFullDeflection, kFullDeflection);
  // What remains outside the null zone is stretched to the full range, so movement starts from
  // zero at its edge. With a null zone of 8192, position 20480 lies 12288 beyond and becomes 12288
  // * 32768 / 24576 = 16384. If the null zone takes up everything, beyond is 0 and the division is
  // skipped.
  const int32_t beyond = position - std::clamp(position, -nullZone, nullZone);
  AxisValues[axisFunction] = beyond == 0 ? 0 : beyond * kFullDeflection / (kFullDeflection - nullZone);
}

void UpdateModifier(ModifierBit modifier, bool held) {
  ModifierBits = held ? ModifierBits | modifier : ModifierBits & ~modifier;
  // The hat's release would be looked up under the new modifiers and might clear another channel,
  // leaving the old one repeating for good.
  PovChannels.fill(None);
  if (CurrentCamera) ResetMultipliers(*CurrentCamera->type);
}

void ProcessHeldCameraInput() {
  for (const PovChannel channel : {kRotateChannel, kMoveChannel, kUpDownAndZoomChannel}) {
    if (PovChannels[channel] != None) RepeatPov(channel);
  }
  for (int axis = 0; axis < kAxisFunctionCount; ++axis) {
    if (AxisValues[axis] != 0) RepeatAxis(axis);
  }
}

}
