/*
 * Turns an INI section into a camera and back, and compares or merges sections by the text of
 * their keys. Reading starts with the type bits, because they decide how the numbers of the pose
 * are understood; the pose in degrees is tried only when the one in radians gives no zoom. Writing
 * puts the known keys first and carries over the other lines of the former section. The list of
 * known keys is shared by writing, comparing and merging, so they have to agree on it.
 */
#include "module/camera/files/camera_section.h"

#include <algorithm>
#include <cmath>

#include "module/camera/model/aircraft_geometry.h"
#include "platform/scan.h"
#include "platform/text.h"

namespace camera {
namespace {

using platform::Format;
using platform::ScanNumbers;

constexpr char kTypeKey[] = "Type";
constexpr char kPoseKey[] = "Pos";
constexpr char kPoseInDegreesKey[] = "PAZ";  // only read
constexpr char kStartUpKey[] = "StartUp";
constexpr char kShortcutKey[] = "Cmd";
// A key added here becomes part of what ContentOf compares, and its former line is no longer
// carried over by SerializeCamera, which must then write it itself.
constexpr const char* kKeys[] = {kNameKey, kTypeKey, kPoseKey, kPoseInDegreesKey, kStartUpKey, kShortcutKey};

// The bits of the key "Type".
enum TypeBits : uint32_t {
  // A mask for the two lowest bits. A "Type" of 13 is 1 + 4 + 8: type 1 with the 180 degree limit
  // and smooth transition.
  kTypeIdBits = 3,
  kLimit180 = 4,
  kSmoothTransition = 8,
  kHeadSimulation = 16,
  kPolarPosition = 32,  // only read
};

// Any smaller zoom would be written as none.
constexpr float kSmallestZoom = 0.001f;

// By how much the written form of a value can exceed it.
constexpr float kAngleRounding = 0.00005f;
constexpr double kCoordinateRounding = 0.0000005;

constexpr double kRoamingRangeInDegrees = 0.5;

// A value at its limit stays there; one further out is what remains of it after division by the limit.
template <class Number>
Number Within(Number value, Number limit, Number rounding) {
  // Half a turn is written as 3.1416, slightly above pi. Without the rounding margin, fmod would
  // turn it into nearly 0 and the camera would face the other way. A longitude of 200 becomes 20.
  return std::abs(value) <= limit + rounding ? std::clamp(value, -limit, limit) : std::fmod(value, limit);
}

float AngleWithin(float angle, float limit) { return Within(angle, limit, kAngleRounding); }

void ScanPose(const std::string& text, CameraPose& pose) {
  // Zoom is the last number, so a 0 that survives the scan shows that the text was missing or too
  // short.
  pose.zoom = 0;
  ScanNumbers(text, pose.x, pose.y, pose.z, pose.pitch, pose.bank, pose.heading, pose.zoom);
}

void ScanPlace(const std::string& text, Camera& roaming) {
  CameraPose& pose = roaming.saved;
  pose.zoom = 0;
  ScanNumbers(text, roaming.latitude, roaming.longitude, roaming.altitude, pose.pitch, pose.bank,
              pose.heading, pose.zoom);
  roaming.latitude = Within(roaming.latitude, 90.0, kCoordinateRounding);
  roaming.longitude = Within(roaming.longitude, 180.0, kCoordinateRounding);
  roaming.altitude = std::clamp<double>(roaming.altitude, -kFarthest, kFarthest);
}

void ReadPose(const std::string& text, bool polar, Camera& camera) {
  CameraPose& pose = camera.saved;
  camera.Is(TypeId::Roaming) ? ScanPlace(text, camera) : ScanPose(text, pose);
  pose.pitch = AngleWithin(pose.pitch, kHalfPi);
  pose.bank = AngleWithin(pose.bank, kPi);
  pose.heading = AngleWithin(pose.heading, kPi);
  // In polar form x and y are angles and are limited as such, while z is passed on as it is.
  SetPosition(pose, polar ? PolarToOffset({AngleWithin(pose.x, kPi), AngleWithin(pose.y, kHalfPi), pose.z})
                          : PositionOf(pose));
}

// The pose will be written in radians, where a heading of 270 degrees would read back as one of 90. So each
// angle is given the form that reads back as it was meant.
void ReadPoseInDegrees(const std::string& text, bool polar, CameraPose& pose) {
  // 270 becomes -90 and 190 becomes -170.
  const auto radians = [](float degrees) { return std::remainder(degrees, 360.f) * kRadiansPerDegree; };
  ScanPose(text, pose);
  // Pitch stops at straight up or down: 100 degrees becomes 90, where bank and heading may go up
  // to 180 either way.
  pose.pitch = std::clamp(radians(pose.pitch), -kHalfPi, kHalfPi);
  pose.bank = radians(pose.bank);
  pose.heading = radians(pose.heading);
  SetPosition(pose, polar ? PolarToOffset({radians(pose.x), radians(pose.y), pose.z}) : PositionOf(pose));
}

bool IsFarFromAircraft(const Camera& roaming) {
  const AircraftPosition aircraft = ReadAircraftPosition();
  const double north = aircraft.latitude - roaming.latitude;
  // The difference is wrapped so that longitudes of 179.9 and -179.9 are 0.2 degrees apart and not
  // 359.8, then scaled so that it can be combined with the one in latitude.
  const double east =
      WrapLongitude(aircraft.longitude - roaming.longitude) * LongitudeScale(aircraft.latitude);
  return std::hypot(north, east) > kRoamingRangeInDegrees;
}

std::string TypeText(const Camera& camera) {
  // The polar bit is not written, since the position was converted to an offset on reading.
  uint32_t bits = static_cast<uint32_t>(camera.type->id);
  if (camera.limit180) bits |= kLimit180;
  if (camera.smoothTransition) bits |= kSmoothTransition;
  if (camera.headSimulation) bits |= kHeadSimulation;
  return std::to_string(bits);
}

std::string PoseText(const Camera& camera) {
  const bool roaming = camera.Is(TypeId::Roaming);
  const CameraPose& pose = roaming ? camera.target : camera.saved;
  const std::string position =
      roaming ? Format("%.6f,%.6f,%.2f", camera.latitude, camera.longitude, camera.altitude)
              : Format("%.4f,%.4f,%.4f", pose.x, pose.y, pose.z);
  return position + Format(",%.4f,%.4f,%.4f,%.3f", pose.pitch, pose.bank, pose.heading, pose.zoom);
}

bool IsCameraKey(std::string_view key) {
  return std::ranges::any_of(kKeys, [&](const char* ours) { return platform::EqualsNoCase(key, ours); });
}

}

bool IsCameraSection(const IniSection& section) {
  return platform::StartsWithNoCase(section.Name(), kCameraSectionPrefix);
}

std::optional<Camera> ParseCameraSection(const IniSection& section) {
  const uint32_t bits = IniInteger(section.Text(kTypeKey));
  Camera camera(bits & kTypeIdBits);
  camera.name = section.Text(kNameKey);
  camera.shortcut = section.Text(kShortcutKey);
  camera.startUp = IniInteger(section.Text(kStartUpKey)) != 0;
  camera.limit180 = bits & kLimit180;
  camera.smoothTransition = bits & kSmoothTransition;
  // On a camera of another type the bit is dropped, and the next write leaves it out.
  camera.headSimulation = (bits & kHeadSimulation) && camera.Is(TypeId::Cockpit);

  const bool polar = (bits & kPolarPosition) && camera.Is(TypeId::Airframe);
  ReadPose(section.Text(kPoseKey), polar, camera);
  if (camera.saved.zoom == 0) ReadPoseInDegrees(section.Text(kPoseInDegreesKey), polar, camera.saved);
  // Also catches a section in which neither pose gave a zoom, and a negative zoom.
  if (camera.saved.zoom < kSmallestZoom) return std::nullopt;
  camera.target = camera.previous = camera.saved;

  if (camera.Is(TypeId::Roaming) && IsPlaced(camera)) {
    // The section is passed over, not deleted: CameraFile holds no camera for it, so a rewrite
    // keeps it as it stands.
    if (IsFarFromAircraft(camera)) return std::nullopt;
    // Only its place is written, so a displacement has to become part of that.
    FoldDisplacement(camera);
  }
  return camera;
}

IniSection SerializeCamera(const Camera& camera, const IniSection& former) {
  IniSection section{former.header};
  const auto add = [&](const char* key, const std::string& value) {
    IniLine line = KeyLine(key, value);
    // In a UTF-16 file the former line may spell a name that ours only approximates.
    const IniLine* old = former.Find(key);
    // Only an unchanged value may keep the old spelling; otherwise the former text would hide the
    // new value.
    if (old && old->Value() == value) line.exact = old->exact;
    section.lines.push_back(std::move(line));
  };
  add(kNameKey, camera.name);
  add(kTypeKey, TypeText(camera));
  add(kPoseKey, PoseText(camera));
  if (camera.startUp) add(kStartUpKey, "1");
  if (!camera.shortcut.empty()) add(kShortcutKey, camera.shortcut);

  // Known keys of the former section are left behind, so a start-up mark or shortcut that was
  // cleared vanishes, as does a pose in degrees, now replaced by the one in radians.
  for (const IniLine& line : former.lines) {
    if (!IsCameraKey(line.Key())) section.lines.push_back(line);
  }
  return section;
}

// The header and foreign lines are left out, so renumbering does not make a section look changed.
// The line break keeps neighbouring values apart: "A1" and "2" must not equal "A" and "12".
std::string ContentOf(const IniSection& section) {
  std::string content;
  for (const char* key : kKeys) content += section.Text(key) + '\n';
  return content;
}

// Merges key by key, and the hand edit wins where both sides changed. If the shortcut was F1
// before and is F2 in ours, an untouched F1 on the disk becomes F2, but an F3 entered by hand
// stays.
IniSection WithHandEdit(const IniSection& ours, const IniSection& before, const IniSection& byHand) {
  const auto oursFor = [&](std::string_view key) {
    const std::string text = byHand.Text(key);
    return text == before.Text(key) && ours.Text(key) != text;
  };
  IniSection section{byHand.header};
  for (const IniLine& line : byHand.lines) {
    // Compares addresses, so only the line that Find returns for a key is merged; repeated lines
    // of that key stay as they are.
    const bool first = IsCameraKey(line.Key()) && byHand.Find(line.Key()) == &line;
    if (!first || !oursFor(line.Key())) {
      // When ours no longer has the key, neither branch adds a line, and so our removal takes
      // effect.
      section.lines.push_back(line);
    } else if (const IniLine* own = ours.Find(line.Key())) {
      section.lines.push_back(*own);
    }
  }
  // Adds keys that ours gained and the disk never had. One that was deleted by hand differs from
  // the text before, so it does not come back.
  for (const char* key : kKeys) {
    const IniLine* own = ours.Find(key);
    if (own && !byHand.Find(key) && oursFor(key)) section.lines.push_back(*own);
  }
  return section;
}

}
