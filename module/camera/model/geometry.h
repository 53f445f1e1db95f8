// Angles, polar positions, and positions on the globe.
#pragma once

#include "shared/camera_records.h"

namespace camera {

inline constexpr float kPi = 3.1415925f;
inline constexpr float kHalfPi = 1.5707963f;
inline constexpr float kTwoPi = 6.283185f;
inline constexpr float kRadiansPerDegree = 0.017453292f;
inline constexpr float kDegreesPerRadian = 57.29578f;

// Of latitude: a minute of arc is 1852 m.
inline constexpr double kMetresPerDegree = 111120;

// A roaming camera below this altitude has not been placed yet.
inline constexpr double kLowestAltitude = -1000;

// No coordinate of a camera goes beyond this many metres, so no sum of them overflows.
inline constexpr float kFarthest = 1e8f;

struct Offset {
  float x, y, z;
};

struct Polar {
  float azimuth, elevation, distance;
};

Offset PolarToOffset(const Polar& polar);
Polar OffsetToPolar(const Offset& offset);

inline Offset PositionOf(const CameraPose& pose) { return {pose.x, pose.y, pose.z}; }

// Holds it within kFarthest.
void SetPosition(CameraPose& pose, const Offset& position);

// The same direction, from -kPi to kPi and from -180 to 180.
float WrapAngle(float radians);
double WrapLongitude(double degrees);

// How long a degree of longitude is there, in degrees of latitude.
float LongitudeScale(double latitude);

inline bool IsPlaced(const Camera& roaming) { return roaming.altitude >= kLowestAltitude; }

// Moves a roaming camera east, up and north. It stays on the globe, and so stays fit for its file.
void MoveOnGlobe(Camera& roaming, const Offset& way);

// Takes a roaming camera at once where its target would lead it. One that is not placed stays so.
void FoldDisplacement(Camera& roaming);

}
