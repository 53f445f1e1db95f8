// The records of the free cameras. Ventrix owns them; Dialmark reads and writes some of their fields in
// place, so both DLLs compile this one declaration.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace camera {

// Metres and radians. The position counts from the eyepoint for a cockpit camera and from the aircraft's
// reference point for an airframe camera. A spot plane camera uses z alone, as its distance. For a roaming
// camera it is the way east, up and north that the camera has still to go.
struct CameraPose {
  bool operator==(const CameraPose&) const = default;

  float x = 0;      // to the right
  float y = 0;      // up
  float z = 0;      // forward
  float pitch = 0;  // positive looks down
  float bank = 0;
  float heading = 0;  // positive turns right
  float zoom = 1;
};

// The pilot's sensitivities: four exponents, normally from -1 to 1, of which 0 leaves the default.
using MotionSettings = std::array<float, 4>;
enum MotionSetting { kSpeed, kMaxSpeed, kAcceleration, kInertia };

// The camera files hold these numbers.
enum class TypeId : int32_t { Cockpit, Airframe, Roaming, SpotPlane };
inline constexpr int kTypeCount = 4;

// How far one input moves a camera, and how that grows while the input is held.
struct MotionRates {
  float stepX, stepY, stepZ;  // metres
  float stepPitch, stepBank, stepHeading;
  float zoomFactor;
  float acceleration;  // by which the multiplier grows in a frame
  float maxMultiplier;
  float accelerateFactor;  // while the accelerate button is held
  float multiplier;
  float smoothingTime;  // seconds
};

// What all cameras of one type share.
struct CameraType {
  TypeId id;
  GUID definition;       // the simulator's camera definition that shows them
  MotionRates defaults;  // angles in degrees
  MotionSettings settings{};
  MotionRates rates{};         // from the defaults and the settings; angles in radians
  CameraPose applied{};        // what the simulator was last given
  char** titleSlot = nullptr;  // the view title that we last filled
};

struct Camera {
  // These three exist in Ventrix only. A type outside 0 to 3 gives a roaming camera.
  explicit Camera(int32_t typeId);
  // A clone or a mirror image: an aircraft camera without a shortcut that stands where the source is aiming.
  static Camera CopyFrom(const Camera& source, bool mirror);
  // For a copy that is to be a camera of its own.
  void TakeNewSerial();

  bool Is(TypeId id) const { return type->id == id; }

  std::string name;
  std::string shortcut;  // a SimConnect input; empty for none
  bool smoothTransition = true;
  bool headSimulation = false;
  bool limit180 = false;
  bool global = true;  // kept in the global file rather than in the aircraft's
  bool startUp = false;
  CameraPose target;    // where input moves it
  CameraPose saved;     // what its file holds
  CameraPose previous;  // where a second reset returns to
  CameraType* type;     // never null

  // Where a roaming camera is, in degrees and metres. Below -1000 m it has not been placed yet.
  double latitude = 0;
  double longitude = 0;
  double altitude = -1001;

  bool lastUsed = false;  // among the cameras of its type
  bool active = false;

  // Ventrix knows a camera by this through every change of its name, its place in the list or its file.
  uint32_t serial;
};
static_assert(sizeof(Camera) == 176);

using Cameras = std::vector<Camera>;

}
