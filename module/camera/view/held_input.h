// POV hats and axes, which act for as long as they are held. Without a camera they pan the simulator's view.
#pragma once

#include "module/camera/view/motion_state.h"

namespace camera {

// Both count their function from 0. A hat's direction is in hundredths of a degree, or negative at its
// centre.
void UpdatePovChannel(int32_t povFunction, int32_t direction);
void UpdateAxisValue(int32_t axisFunction, int32_t position);

// A modifier changes what the hats mean, so it lets go of them.
void UpdateModifier(ModifierBit modifier, bool held);

// For every gauge frame.
void ProcessHeldCameraInput();

}
