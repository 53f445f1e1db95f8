/*
 * Finds the dialog's panel window, places it, and carries its position to and from the camera
 * file. The position passes through GaugePosX and GaugePosY: loading or noting fills them, placing
 * and saving read them. Both stay at kNoPosition until then.
 */
#include "gauges/cameradialog/window.h"

#include <algorithm>
#include <cstdio>

#include "gauges/frame/panel_window.h"
#include "gauges/frame/services.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "platform/text.h"
#include "shared/panel_windows.h"

namespace cameradialog {
namespace {

constexpr char kSection[] = "Common";
constexpr char kKey[] = "GaugePos";
constexpr size_t kLongestValue = 259;
constexpr float kNoPosition = -1;

float GaugePosX = kNoPosition;
float GaugePosY = kNoPosition;

platform::Profile CameraFile() { return platform::Profile(platform::SettingsPath("Orvcameras.cfg")); }

// A start of 900 with a length of 300 in a room of 1000 becomes 700. A window longer than the room
// starts at 0, so its far end is cut off.
LONG KeptInView(LONG start, LONG length, LONG room) { return std::max(std::min(start, room - length), 0L); }

}

gg::Size DialogWindowSize;

void LoadGaugePos() {
  // Text that does not parse leaves the variables as they were. If only the first number is read,
  // PlaceWindow still ignores the pair, because it needs both.
  std::sscanf(CameraFile().ReadText(kSection, kKey, kLongestValue).c_str(), "%f ,%f", &GaugePosX, &GaugePosY);
}

void SaveGaugePos() {
  if (GaugePosX > 0 && GaugePosY > 0) {
    CameraFile().WriteText(kSection, kKey, platform::Format("%.4f,%.4f", GaugePosX, GaugePosY));
  }
}

void PlaceWindow() {
  const auto window = frame::FindPanelWindow(shared::kCameraDialogGauge);
  if (!window) return;
  const SIZE room = window->referenceSize;
  POINT place = window->offset;
  if (GaugePosX > kNoPosition && GaugePosY > kNoPosition) {
    place = {platform::Truncate(room.cx * GaugePosX), platform::Truncate(room.cy * GaugePosY)};
  }
  const auto [width, height] = DialogWindowSize;
  MoveWindow(window->handle, KeptInView(place.x, width, room.cx), KeptInView(place.y, height, room.cy), width,
             height, FALSE);
}

void NoteWindowPosition() {
  if (const auto window = frame::FindPanelWindow(shared::kCameraDialogGauge)) {
    GaugePosX = window->X();
    GaugePosY = window->Y();
  }
}

void OnCloseClicked(uint32_t) {
  // Looked up at the first click and kept for later ones.
  static const int32_t ident =
      shared::FindPanelWindowIdent(shared::kCameraDialogGauge, shared::kDefaultCameraDialogIdent);
  frame::PanelServices().panel_window_close_ident(ident);
}

}
