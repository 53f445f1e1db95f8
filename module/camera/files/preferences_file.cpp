/*
 * Ties each preference to a key of the INI file through a pair of functions, one that parses the
 * text into a global variable and one that formats the variable again. Beside them it remembers
 * the text last seen in the file and the text last formatted from memory. Comparing both with the
 * present state tells who changed a preference: loading skips those changed in memory, and saving
 * leaves alone those changed only in the file. Loading has to come first, since it builds the list
 * that the other functions use.
 */
#include "module/camera/files/preferences_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "module/camera/files/camera_section.h"
#include "module/camera/files/camera_store.h"
#include "module/camera/model/axis_remap.h"
#include "module/camera/model/camera_types.h"
#include "platform/scan.h"
#include "platform/text.h"
#include "shared/input/joystick_inputs.h"

namespace camera {
namespace {

using platform::Format;
using platform::ScanNumbers;

// What a key holds; none when it is absent.
using Value = std::optional<std::string>;

constexpr const char* kMotionKeys[kTypeCount] = {"CCP", "ACP", "WCP", "SCP"};
constexpr const char* kModifierKeys[kModifierCount] = {"POVm1", "POVm2", "Accel"};
constexpr unsigned kButtonsPerJoystick = 100;

// One key of the section "Common".
struct Preference {
  // Compares formatted text, so a change too small to be written does not count: 1.0004 and 1 are
  // both "1.000".
  bool IsUnsaved() const { return format() != inMemory; }

  std::string key;
  std::function<void(const std::string&)> parse;  // gets an empty text for an absent key
  // None removes the key from the file, while an empty text keeps the key without a value.
  std::function<Value()> format;

  // As of the last time that it was read or saved.
  Value inFile = {};
  Value inMemory = {};
};

// In the order in which they are written. Empty while nothing is loaded.
std::vector<Preference> preferences;

Value UnlessZero(uint32_t number) { return number ? Value(std::to_string(number)) : std::nullopt; }

Preference Disable() {
  return {"Disable", [](const std::string& text) { CameraSystemDisabled = IniInteger(text) != 0; },
          [] { return UnlessZero(CameraSystemDisabled); }};
}

Preference Motion(const char* key, MotionSettings& s) {
  return {key,
          [&s](const std::string& text) {
            // Starts from zeros, so that no setting of an earlier read remains where the text
            // gives no number.
            s = {};
            ScanNumbers(text, s[0], s[1], s[2], s[3]);
          },
          [&s] { return Format("%.3f,%.3f,%.3f,%.3f", s[0], s[1], s[2], s[3]); }};
}

Preference Modifier(const char* key, std::string& input) {
  // The fallback of -1 turns an absent or empty key into no button, since 0 is button 0 of
  // joystick 0.
  return {key, [&input](const std::string& text) { input = ButtonNumberToText(IniInteger(text, -1)); },
          [&input] { return ButtonTextToNumber(input); }};
}

Preference Assignments(int joystick) {
  uint32_t& bits = JoystickAssignments[joystick];
  // The number in the key is hexadecimal: joystick 10 would have "JAA".
  return {Format("JA%X", joystick), [&bits](const std::string& text) { bits = IniInteger(text); },
          [&bits] { return UnlessZero(bits); }};
}

Preference Signs() {
  auto& s = AxisSigns;
  return {"ASens",
          [&s](const std::string& text) { ScanNumbers(text, s[0], s[1], s[2], s[3], s[4], s[5], s[6]); },
          [&s] { return Format("%d,%d,%d,%d,%d,%d,%d", s[0], s[1], s[2], s[3], s[4], s[5], s[6]); }};
}

Preference NullZone() {
  return {"ANZ", [](const std::string& text) { AxisNullZone = IniInteger(text); },
          [] { return std::to_string(static_cast<uint32_t>(AxisNullZone)); }};
}

// In tenths. They are rounded, since a tenth in single precision may fall short and lose one with each save.
Preference Response() {
  return {"ANL",
          [](const std::string& text) {
            AxisResponseExponent = static_cast<uint32_t>(IniInteger(text, 10)) * 0.1f;
          },
          [] { return Format("%.0f", std::min<double>(AxisResponseExponent * 10.0, UINT32_MAX)); }};
}

Preference Remapping() {
  return {"AxisRemap", [](const std::string& text) { ParseAxisRemap(text); },
          [] { return ParseAxisRemap(); }};
}

std::vector<Preference> AllPreferences() {
  std::vector<Preference> all = {Disable()};
  for (int i = 0; i < kTypeCount; ++i) all.push_back(Motion(kMotionKeys[i], CameraTypes[i].settings));
  all.push_back(Motion("RP", RotationSettings));
  for (int i = 0; i < kModifierCount; ++i) all.push_back(Modifier(kModifierKeys[i], ModifierShortcuts[i]));
  for (int i = 0; i < kJoystickCount; ++i) all.push_back(Assignments(i));
  all.insert(all.end(), {Signs(), NullZone(), Response(), Remapping()});
  // Without this every preference would look unsaved, and Read would skip it.
  for (Preference& preference : all) preference.inMemory = preference.format();
  return all;
}

void Read(const IniDocument& document) {
  for (Preference& preference : preferences) {
    if (preference.IsUnsaved()) continue;
    preference.inFile = document.Find(kCommonSection, preference.key);
    preference.parse(preference.inFile.value_or(""));
    // Formatted anew rather than copied from the file, where "1" may stand for what is written as
    // "1.000".
    preference.inMemory = preference.format();
  }

  // These two are never written.
  AllowTwoKeys = IniInteger(document.Find("Vantorel", "AllowTwoKeys").value_or("")) != 0;
  float factor = 0;
  ScanNumbers(document.Find(kCommonSection, "KAFdist").value_or(""), factor);
  // A factor of 1 or less, or none, leaves DistanceFactor as it is.
  if (factor > 1) DistanceFactor = factor;
}

}

void LoadCameraCommonSettings() {
  if (preferences.empty()) {
    preferences = AllPreferences();
    // An empty document gives each preference what it has for an absent key, in case the file
    // cannot be read below.
    Read(IniDocument());
  }
  // A file that is locked just now is no reason to fall back on the defaults.
  if (const std::optional<IniDocument> document = IniDocument::Load(GlobalCameraFile)) Read(*document);
  DeriveCameraSpeedTables();
}

bool SaveCameraCommonSettings() {
  std::optional<IniDocument> document = IniDocument::Load(GlobalCameraFile);
  if (preferences.empty() || !document) return false;

  // Works on a copy, so that after a failed save the changes still count as unsaved.
  std::vector<Preference> saved = preferences;
  for (Preference& preference : saved) {
    const bool editedByHand = document->Find(kCommonSection, preference.key) != preference.inFile;
    // If the file went from "1" to "2" and memory is untouched, "2" stays. If both have changed,
    // memory wins.
    if (editedByHand && !preference.IsUnsaved()) continue;
    preference.inMemory = preference.format();
    document->Set(kCommonSection, preference.key, preference.inMemory);
    // Read back because Find trims: the text of AxisRemap ends in a blank that would otherwise
    // pass for an edit by hand at the next save.
    preference.inFile = document->Find(kCommonSection, preference.key);
  }
  if (!document->Save(platform::Backup::None)) return false;
  preferences = std::move(saved);
  return true;
}

bool HasUnsavedCommonSettings() { return std::ranges::any_of(preferences, &Preference::IsUnsaved); }

// The variables keep their values, but the next load builds the list anew and reads over unsaved
// changes.
void CloseCameraCommonSettings() { preferences.clear(); }

std::string ButtonNumberToText(int32_t number) {
  // Has to come before the division, which is unsigned and would make a negative number huge. 205
  // is button 5 of joystick 2.
  if (number < 0) return {};
  return shared::JoystickButtonText(number / kButtonsPerJoystick, number % kButtonsPerJoystick);
}

std::string ButtonTextToNumber(const std::string& input) {
  unsigned joystick = 0, button = 0;
  const bool isButton = std::sscanf(input.c_str(), "joystick:%u:button:%u", &joystick, &button) == 2;
  // Button 100 of joystick 1 would give 200, which is button 0 of joystick 2.
  return isButton && button < kButtonsPerJoystick ? std::to_string(joystick * kButtonsPerJoystick + button)
                                                  : "";
}

}
