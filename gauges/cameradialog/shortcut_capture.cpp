#include "gauges/cameradialog/shortcut_capture.h"

#include <algorithm>

#include "gauges/cameradialog/binding.h"
#include "gauges/cameradialog/camera_list.h"
#include "gauges/cameradialog/widgets.h"
#include "shared/input/input_capture.h"

namespace cameradialog {
namespace {

std::unique_ptr<shared::InputCapture> CaptureObject;

// Capturing and the shortcut box's prompt (ShowShortcutPrompt) go on and off together: only
// BeginShortcutCapture turns them on, and every end of a capture, taken or not, turns them off through
// AbandonShortcutCapture. The camera list relies on it: whatever is selected or refreshed meanwhile, the box
// asks for a key exactly while one is awaited, and shows the selected camera's shortcut otherwise. The
// capture follows its camera by serial, since the rows may change under it.
bool Capturing = false;
uint32_t capturedSerial = 0;

// Where the camera stands by now, or -1 when it is gone: the list may change while the capture waits.
int32_t CaptureIndex() {
  const std::span<camera::Camera> cameras = DialogCameraList();
  const auto found = std::ranges::find(cameras, capturedSerial, &camera::Camera::serial);
  return found == cameras.end() ? -1 : found - cameras.begin();
}

void FinishShortcutCapture(const std::string& shortcut) {
  AbandonShortcutCapture();
  const int32_t index = CaptureIndex();
  if (index < 0) return;

  // The very input that was captured may have been another camera's shortcut, and have switched to that.
  camera::Gyrovane& gyrovane = *CameraInterface();
  gyrovane.Select(index, false, false);
  gyrovane.SetCommand(shortcut.c_str());
  EditsUnsaved = true;
  ShowShortcutPrompt(false);
  gyrovane.Select(index, true, true);
}

}

void BeginShortcutCapture(uint32_t) {
  const auto selected = SelectedCamera();
  if (!selected) return;
  if (Capturing) return FinishShortcutCapture("");

  if (!CaptureObject) CaptureObject = shared::NewInputCapture();
  if (!CaptureObject) return;
  CaptureObject->StartJoystickPolling();
  CaptureObject->BeginKeyCapture();
  Capturing = true;
  capturedSerial = selected->camera.serial;
  ShowShortcutPrompt(true);
}

void CancelShortcutCapture() {
  if (!ShortcutBox.focused) AbandonShortcutCapture();
}

void PollShortcutCapture() {
  if (!Capturing) return;
  if (CaptureIndex() < 0) return AbandonShortcutCapture();

  std::string shortcut = CaptureObject->CaptureJoystickButton();
  if (shortcut.empty()) shortcut = CaptureObject->CaptureKeyChord();
  if (!shortcut.empty()) FinishShortcutCapture(shortcut);
}

void AbandonShortcutCapture() {
  if (!Capturing) return;
  Capturing = false;
  CaptureObject->StopJoystickPolling();
  CaptureObject->EndKeyCapture();
  ShowShortcutPrompt(false);
}

void CloseCaptureObject() {
  AbandonShortcutCapture();
  CaptureObject.reset();
}

}
