// Where the aircraft is, how large it is, and where its pilot sits.
#pragma once

#include <string_view>

#include "module/camera/model/geometry.h"

namespace camera {

struct AircraftPosition {
  double latitude, longitude, heading;  // degrees
  double altitude;                      // metres
};

// Looks up the simulator's variables that ReadAircraftPosition needs.
void FindAircraftVariables();
AircraftPosition ReadAircraftPosition();

// Of its visual model, in metres; 0 while it is not known.
float AircraftRadius();

// How far from the aircraft the cameras around it stand.
float ViewingDistance();

// From the aircraft's reference point.
extern Offset AircraftEyepoint;

// From the configuration in the folder of that file.
Offset ReadAircraftEyepoint(std::string_view path);

// The place of a cockpit camera's x on the other side of the aircraft's centre line.
inline float MirrorInCockpit(float x) { return -x - 2 * AircraftEyepoint.x; }

}
