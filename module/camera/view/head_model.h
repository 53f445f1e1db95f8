// How a pilot's head moves when it turns: it leans and swings about the neck rather than spinning in place.
#pragma once

#include "shared/camera_records.h"

namespace camera {

// Where the eyes are, and how they look, for that pose of a cockpit camera. eyeX is the eyepoint's distance
// from the aircraft's centre line.
CameraPose SimulateHead(const CameraPose& pose, float eyeX);

}
