// Finds out which key chord, joystick button, POV or axis the pilot means, as the text by which SimConnect
// knows that input. The owner asks again and again: each Capture gives an empty text until something is
// found or while that kind of capture is off, and a find ends that kind of capture.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "shared/input/input_devices.h"
#include "shared/input/joystick_inputs.h"
#include "shared/input/key_chord.h"

namespace shared {

struct KeyCaptureOptions {
  bool swallowKeys = false;   // install the keyboard hook meanwhile; a focused text box has its own
  bool allowTwoKeys = false;  // wait for a second key while the first is held
};

class InputCapture {
 public:
  InputCapture() = default;
  ~InputCapture() { Close(); }
  InputCapture(const InputCapture&) = delete;
  InputCapture& operator=(const InputCapture&) = delete;

  // Ends every capture and lets go of the devices; nothing can be captured afterwards. DirectInput has a
  // thread of its own, so this must have happened before the DLL is unloaded.
  void Close();

  void StartJoystickPolling();
  void StopJoystickPolling() { joystickPolling_ = false; }
  bool IsJoystickPolling() const { return joystickPolling_; }

  // The first button that is down, or POV that is off its centre.
  std::string CaptureJoystickButton();
  std::string CaptureJoystickPov();

  // The axis that moved most since the last call, if that was an eighth of its travel or more. A snapshot
  // only notes where the axes stand.
  std::string CaptureJoystickAxis(bool snapshot);

  void BeginKeyCapture(KeyCaptureOptions options = {});
  void EndKeyCapture();
  bool IsKeyCapturing() const { return chord_.has_value(); }

  // A chord that the simulator cannot name ends the capture with an empty text.
  std::string CaptureKeyChord();

 private:
  using AxisValues = std::array<LONG, kJoystickAxisCount>;

  JoystickStates PollJoysticks();
  std::string EndPollingWith(std::string text);

  std::shared_ptr<InputDevices> devices_ = InputDevices::Share();
  bool joystickPolling_ = false;
  std::map<unsigned, AxisValues> lastAxes_;  // by joystick
  std::optional<KeyChord> chord_;
  bool hookInstalled_ = false;
};

// Null when memory is short.
std::unique_ptr<InputCapture> NewInputCapture();

}
