// The fixture of the camera dialog's tests: both built DLLs, a few cameras, and the pilot's mouse.
// The widgets named here are this program's own copies, and only tell where the DLL's are.
#pragma once

#include <algorithm>

#include "gauges/cameradialog/widgets.h"
#include "platform/profile.h"
#include "shared/camera_interface.h"
#include "tests/support/flight.h"

using namespace cameradialog;

using Names = std::vector<std::string>;

inline constexpr char kDefaultRoaming[] = "Default roaming camera";
inline constexpr char kDefaultSpot[] = "Default spot plane camera";

struct Editor : Flight {
  // The Trainer has "Pilot", its start-up camera, and "Wing". The Jet has "Captain", "Overhead", "Pedestal"
  // and "Tail". The roaming and spot plane cameras are Ventrix's defaults.
  Editor();

  // Launches both DLLs and opens the dialog, or does so again after a restart.
  void Start();
  void Reopen();
  void Open();

  standin::GaugeWindow& Window() { return gauges.CameraDialog(); }
  std::string GlobalFile() const { return folders.settings + "Orvcameras.cfg"; }
  std::string FileOf(const std::string& aircraft) const {
    return folders.airplanes + aircraft + "\\Orvcameras.cfg";
  }

  // Each click is followed by a frame.
  void Click(const gg::GUIbase& widget) { ClickAt(PointOn(widget)); }
  void ClickRow(int row) { ClickAt(PointOnRow(row)); }
  void ClickAt(POINT point);
  void Slide(const gg::Slider& slider, int position);

  // In pixels of the window.
  RECT AreaOf(const gg::GUIbase& widget);
  POINT PointOn(const gg::GUIbase& widget);
  POINT PointOnRow(int row);

  // What the pilot sees.
  std::vector<Gdiplus::ARGB> LookAt(const gg::GUIbase& widget);
  bool Shows(const gg::GUIbase& widget, gg::Argb color) {
    return std::ranges::count(LookAt(widget), color) > 0;
  }
  bool IsEnabled(const gg::Button& button) {
    return Shows(button, gg::kDarkGrey) && !Shows(button, gg::kGrey);
  }
  bool IsPrompting();
  int SelectedRow();

  // What Ventrix has.
  camera::Gyrovane& Gyrovane();
  camera::Camera& Camera(int index) { return Gyrovane().GetCameras()->at(index); }
  Names CameraNames();
  std::string Shown();

  static Names NamesIn(const std::string& file);
};
