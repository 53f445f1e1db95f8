#include "module/core/aids/autotrim.h"

#include <algorithm>

#include "module/core/aircraft.h"
#include "module/core/ids.h"
#include "module/core/settings.h"
#include "module/core/simconnect_api.h"
#include "module/core/simulator.h"

namespace autotrim {
namespace {

struct AutoTrimAxis {
  void Reset() {
    offset = pending = 0;
    core::SendAxisValue(eventId, value);
  }

  void SetInput(int32_t input) {
    value = input;
    // What remains pending is the part of it that the control still holds.
    const int32_t held = std::clamp(input, std::min(pending, 0), std::max(pending, 0));
    offset += pending - held;
    pending = held;
    core::SendAxisValue(eventId, std::clamp(offset + value, -core::kAxisLimit, core::kAxisLimit));
  }

  // Tells whether any offset is left.
  bool UnwindStep() {
    if (offset == 0) return false;
    const int32_t step = core::ModuleSettings.TrimUnwindStep;
    offset -= std::clamp(offset, -step, step);
    core::SendAxisValue(eventId, value + offset);
    return offset != 0;
  }

  DWORD eventId;
  int32_t offset = 0;
  int32_t pending = 0;  // deflection taken as trim that has not yet become offset
  int32_t value = 0;    // where the control is
};

// In the order in which they unwind.
AutoTrimAxis axes[] = {
    {core::event::AxisElevatorSet}, {core::event::AxisAileronsSet}, {core::event::AxisRudderSet}};

bool TrimUnwinding = false;

}

void OnAxisEvent(DWORD event, int32_t value) {
  for (AutoTrimAxis& axis : axes) {
    if (axis.eventId == event) axis.SetInput(value);
  }
}

void AutoTrim() {
  if (!core::SimRunning) return;
  if (core::OnGround) return Reset();
  for (AutoTrimAxis& axis : axes) axis.pending = axis.value;
  TrimUnwinding = false;
}

void ResetAutoTrim() {
  if (core::OnGround) return Reset();
  for (AutoTrimAxis& axis : axes) axis.pending = 0;
  TrimUnwinding = true;
}

void Reset() {
  for (AutoTrimAxis& axis : axes) axis.Reset();
  TrimUnwinding = false;
}

void Unwind() {
  // An axis gets its turn only when those before it have nothing left.
  if (TrimUnwinding) TrimUnwinding = std::ranges::any_of(axes, &AutoTrimAxis::UnwindStep);
}

}
