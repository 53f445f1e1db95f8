#include "shared/input/input_capture.h"

#include "platform/modules.h"
#include "shared/input/keyboard_hook.h"
#include "standin/desktop/keyboard.h"
#include "standin/desktop/messages.h"
#include "standin/import_override.h"
#include "tests/support/flight.h"

namespace {

using shared::InputCapture;
using standin::Joystick;

std::string AwaitChord(InputCapture& capture) {
  std::string text;
  standin::PumpUntil([&] {
    text = capture.CaptureKeyChord();
    return !capture.IsKeyCapturing();
  });
  return text;
}

HRESULT WINAPI NoDirectInput(HINSTANCE, DWORD, REFIID, void**, IUnknown*) {
  return DIERR_OLDDIRECTINPUTVERSION;
}

}

TEST_CASE_FIXTURE(Flight, "buttons and POVs give their texts, once, and only while polling") {
  Joystick& broken = joysticks.Attach();
  Joystick& stick = joysticks.Attach();
  InputCapture capture;
  capture.StartJoystickPolling();
  CHECK(capture.CaptureJoystickButton() == "");
  CHECK(capture.CaptureJoystickPov() == "");

  broken.unplugged = true;
  broken.Press(0);
  stick.Press(31);
  stick.Press(3);
  stick.PushPov(2, 0);
  CHECK(capture.CaptureJoystickButton() == "joystick:1:button:3");
  CHECK(capture.CaptureJoystickButton() == "");
  CHECK(capture.CaptureJoystickPov() == "");

  capture.StartJoystickPolling();
  CHECK(capture.CaptureJoystickPov() == "joystick:1:POV:2");
  CHECK(!capture.IsJoystickPolling());
}

TEST_CASE_FIXTURE(Flight, "the axis that moved most wins, if it moved far enough") {
  struct Movement {
    int joystick, axis, by;
  };
  const struct {
    std::vector<Movement> movements;
    std::string text;
  } cases[] = {
      {{{0, 6, 10000}}, "joystick:0:Slider"},
      {{{0, 6, 8191}}, ""},
      {{{1, 5, -8192}}, "joystick:1:RzAxis"},
      {{{0, 0, 9000}, {1, 7, 9001}}, "joystick:1:NULL"},
      {{{1, 0, 9000}, {0, 2, 9000}, {0, 1, -9000}}, "joystick:0:YAxis"},
  };
  joysticks.Attach();
  joysticks.Attach();
  InputCapture capture;
  for (const auto& [movements, text] : cases) {
    for (Joystick& joystick : joysticks.attached) joystick = {};
    capture.StartJoystickPolling();
    CHECK(capture.CaptureJoystickAxis(true) == "");
    for (const auto& [joystick, axis, by] : movements) {
      joysticks.attached[joystick].MoveAxis(axis, Joystick::kAxisCentre + by);
    }
    CHECK(capture.CaptureJoystickAxis(false) == text);
    CHECK(capture.IsJoystickPolling() == text.empty());
  }
}

TEST_CASE_FIXTURE(Flight, "captures share the devices, and after the last one they are listed anew") {
  joysticks.Attach();
  auto outer = shared::NewInputCapture();
  auto inner = shared::NewInputCapture();
  CHECK(joysticks.openDevices == 1);
  inner.reset();
  CHECK(joysticks.openDevices == 1);
  outer->Close();
  CHECK(joysticks.openDevices == 0);

  joysticks.Attach().Press(7);
  InputCapture later;
  later.StartJoystickPolling();
  CHECK(later.CaptureJoystickButton() == "joystick:1:button:7");
}

TEST_CASE_FIXTURE(Flight, "without DirectInput nothing is found" * NeedsDesktop()) {
  standin::Keyboard keyboard;
  joysticks.Attach().Press(0);
  const standin::ImportOverride failure(platform::ThisModule(), "dinput8.dll", "DirectInput8Create",
                                        NoDirectInput);
  InputCapture capture;
  capture.StartJoystickPolling();
  capture.BeginKeyCapture();
  CHECK(capture.CaptureJoystickButton() == "");
  CHECK(capture.CaptureJoystickAxis(false) == "");

  // With a keyboard to read, this key would be a chord at the first look.
  keyboard.Hold({'G'});
  standin::PumpMessages();
  CHECK(capture.CaptureKeyChord() == "");
}

TEST_CASE_FIXTURE(Flight, "a chord is complete at the right look at the keyboard") {
  const struct {
    bool allowTwoKeys;
    std::vector<std::vector<int>> looks;
    std::string text;
  } cases[] = {
      {false, {{}, {DIK_RCONTROL}, {DIK_RCONTROL, DIK_LSHIFT, DIK_A}}, "Ctrl+Shift+A"},
      {false, {{DIK_A, DIK_B}}, "A+B"},
      {false, {{DIK_LMENU, DIK_F}, {DIK_LMENU, DIK_F, DIK_RSHIFT}}, "Shift+Alt+F"},
      {false, {{DIK_RMENU, DIK_F}, {DIK_F}}, "F"},
      {false, {{DIK_SYSRQ}, {DIK_NUMPADENTER}}, "VK_0x87"},
      {false, {{DIK_DIVIDE}}, "VK_0x6F"},
      {true, {{DIK_LCONTROL, DIK_B}, {DIK_LCONTROL, DIK_B, DIK_A}}, "Ctrl+B+A"},
      {true, {{DIK_F5}, {DIK_F5}, {}}, "F5"},
      {true, {{DIK_LCONTROL, DIK_K}, {DIK_K}, {}}, "Ctrl+K"},
      {true, {{DIK_LSHIFT}, {}, {DIK_K}, {}}, "K"},
  };
  for (const auto& row : cases) {
    CAPTURE(row.text);
    shared::KeyChord chord(row.allowTwoKeys);
    for (const std::vector<int>& look : row.looks) {
      shared::KeyboardState keyboard{};
      for (const int key : look) keyboard[key] = 0x80;
      REQUIRE(chord.Observe(keyboard) == (&look == &row.looks.back()));
    }
    CHECK(chord.Text() == row.text);
  }
}

TEST_CASE_FIXTURE(Flight, "a real chord is kept from the host only when the caller asks" * NeedsDesktop()) {
  standin::Keyboard keyboard;
  InputCapture capture;
  capture.BeginKeyCapture({.swallowKeys = true});
  keyboard.Hold({VK_CONTROL, 'K'});
  CHECK(AwaitChord(capture) == "Ctrl+K");
  keyboard.ReleaseAll();
  CHECK(keyboard.TakeHostKeys().empty());

  capture.BeginKeyCapture();
  keyboard.Hold({'G'});
  CHECK(AwaitChord(capture) == "G");
  keyboard.ReleaseAll();
  CHECK(keyboard.TakeHostKeys() == std::vector<int>{'G'});

  // A text box's hook outlasts a capture, also one that ends because the simulator names no keys.
  RemoveModule("Controls.dll");
  shared::InstallKeyboardHook(nullptr);
  capture.BeginKeyCapture();
  keyboard.Hold({'G'});
  CHECK(AwaitChord(capture) == "");
  keyboard.Type("h");
  CHECK(keyboard.TakeHostKeys().empty());
}
