/*
 * Reads the aircraft's position from the simulator, its size from the loaded model and its
 * eyepoint from the configuration files. FindAircraftVariables has to run before
 * ReadAircraftPosition, which uses the ids that it stores.
 */
#include "module/camera/model/aircraft_geometry.h"

#include <algorithm>

#include "module/camera/model/preferences.h"
#include "module/core/aircraft.h"
#include "module/core/simulator.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "platform/scan.h"

namespace camera {
namespace {

using core::PanelServices;

constexpr float kMetresPerFoot = 0.30480093f;
constexpr size_t kEyepointLength = 63;

int32_t PlaneLatitudeVar, PlaneLongitudeVar, PlaneAltitudeVar, PlaneHeadingVar;
int32_t DegreesUnit, MetersUnit;

double Read(int32_t variable, int32_t unit) { return PanelServices().aircraft_varget(variable, unit, 0); }

}

Offset AircraftEyepoint{};

void FindAircraftVariables() {
  PlaneLatitudeVar = PanelServices().get_aircraft_var_enum("PLANE LATITUDE");
  PlaneLongitudeVar = PanelServices().get_aircraft_var_enum("PLANE LONGITUDE");
  PlaneAltitudeVar = PanelServices().get_aircraft_var_enum("PLANE ALTITUDE");
  PlaneHeadingVar = PanelServices().get_aircraft_var_enum("PLANE HEADING DEGREES TRUE");
  DegreesUnit = PanelServices().get_units_enum("degrees");
  MetersUnit = PanelServices().get_units_enum("meters");
}

AircraftPosition ReadAircraftPosition() {
  return {Read(PlaneLatitudeVar, DegreesUnit), Read(PlaneLongitudeVar, DegreesUnit),
          Read(PlaneHeadingVar, DegreesUnit), Read(PlaneAltitudeVar, MetersUnit)};
}

float AircraftRadius() {
  const float radius = core::AircraftData.visualModelRadius;
  // ViewingDistance passes this 0 on, and ScaleGlobalCamerasToAircraft takes it as a sign to leave
  // the cameras alone.
  return radius > 0 ? std::min(radius, kFarthest) : 0;
}

float ViewingDistance() { return std::min(AircraftRadius() * DistanceFactor, kFarthest); }

Offset ReadAircraftEyepoint(std::string_view path) {
  std::string text;
  for (const char* name : {"Aircraft.cfg", "Sim.cfg"}) {
    // Sim.cfg is read only if Aircraft.cfg gave no eyepoint.
    if (!text.empty()) break;
    text = platform::Profile(platform::FolderOf(path) + name).ReadText("Views", "Eyepoint", kEyepointLength);
  }
  float longitudinal = 0, lateral = 0, vertical = 0;
  platform::ScanNumbers(text, longitudinal, lateral, vertical);
  // The file has feet, in the order longitudinal, lateral, vertical: "10, -2, 5" becomes -0.61
  // across, 1.52 up and 3.05 along. The caller has to store the result, as AircraftEyepoint is not
  // set here.
  return {lateral * kMetresPerFoot, vertical * kMetresPerFoot, longitudinal * kMetresPerFoot};
}

}
