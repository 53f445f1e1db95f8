// A flight with camera files, in which Ventrix's clock follows the frames.
#pragma once

#include <algorithm>
#include <optional>

#include "module/camera/model/camera_types.h"
#include "platform/handle.h"
#include "shared/camera_interface.h"
#include "standin/import_override.h"
#include "tests/support/flight.h"

using Names = std::vector<std::string>;
using standin::FileContent;
using standin::PutFile;

inline doctest::Approx Near(double value) { return doctest::Approx(value).epsilon(0.001); }

inline std::string Section(const std::string& name, int type, const std::string& rest = "Pos=0,0,0,0,0,0,1") {
  return "[Camera.000]\nName=" + name + "\nType=" + std::to_string(type) + '\n' + rest + '\n';
}

inline bool Contains(const std::string& text, std::string_view part) { return text.find(part) != text.npos; }

// The names of the cameras in a file's text.
inline Names NamesInText(const std::string& text) {
  Names names;
  // The line break in the pattern keeps keys that merely end in "Name=" out, and the 6 skips the
  // pattern itself. A last name without a line end is taken to the end of the text.
  for (size_t at = 0; (at = text.find("\nName=", at)) != text.npos;) {
    at += 6;
    names.push_back(text.substr(at, text.find_first_of("\r\n", at) - at));
  }
  return names;
}

// The names of the cameras in a file.
inline Names NamesIn(const std::string& path) { return NamesInText(FileContent(path)); }

struct CameraFlight : Flight {
  // Scales the real frequency by the simulated ticks, so time stands still between frames. At a
  // frequency of 10,000,000, half of kTicksPerSecond gives 5,000,000, half a second. Multiplying
  // first keeps the fraction.
  static BOOL WINAPI FrameClock(LARGE_INTEGER* counter) {
    QueryPerformanceFrequency(counter);
    counter->QuadPart = counter->QuadPart * standin::World::Get().ticks / fsx::kTicksPerSecond;
    return TRUE;
  }

  std::string GlobalFile() const { return folders.settings + "Orvcameras.cfg"; }
  std::string FileOf(const std::string& folder) const {
    return folders.airplanes + folder + "\\Orvcameras.cfg";
  }
  std::string OwnFile() const { return FileOf("Trainer"); }

  void Fly(const std::string& ownFile, const std::string& globalFile = "") {
    PutFile(OwnFile(), ownFile);
    PutFile(GlobalFile(), globalFile);
    Launch();
    // The override patches Ventrix's imports, so it has to follow Launch, while the files have to
    // be there before it.
    clock.emplace(Ventrix(), "KERNEL32.dll", "QueryPerformanceCounter", FrameClock);
    Frames();
  }

  camera::Gyrovane& Editor() {
    camera::Gyrovane* editor = nullptr;
    // The command writes the interface pointer through the address it is given. The address
    // travels as an int32_t, which holds it in a 32-bit process.
    Command(camera::kGetInterfaceCommand, reinterpret_cast<int32_t>(&editor));
    return *editor;
  }

  camera::Camera& Named(const std::string& name) {
    camera::Cameras& cameras = *Editor().GetCameras();
    // An unknown name gives an index equal to the size, and at() then throws.
    return cameras.at(std::ranges::find(cameras, name, &camera::Camera::name) - cameras.begin());
  }

  // Without the default cameras.
  Names Loaded() {
    Names names;
    for (const camera::Camera& camera : *Editor().GetCameras()) {
      if (!camera.name.starts_with("Default")) names.push_back(camera.name);
    }
    return names;
  }

  void Show(const std::string& name) {
    // The difference of the two addresses is the index, as Named returns an element of this same
    // vector.
    Editor().Select(&Named(name) - Editor().GetCameras()->data(), false, false);
  }

  // Long enough for the view to reach its target.
  void Arrive() { Frames(150); }

  std::optional<standin::ImportOverride> clock;
};
