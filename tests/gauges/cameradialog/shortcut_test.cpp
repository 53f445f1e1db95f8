/*
 * Captures shortcuts from joystick buttons and typed chords, and checks which camera gets them,
 * what ends a capture and which keys the simulator still hears. A click on ShortcutBox starts a
 * capture for the selected camera, a second leaves it running and a third clears the shortcut.
 * Joystick input is simulated frame by frame, while the tests that type carry NeedsDesktop().
 */
#include "standin/desktop/keyboard.h"
#include "tests/gauges/cameradialog/editor.h"

namespace {

struct WithJoysticks : Editor {
  WithJoysticks() {
    joysticks.Attach();
    joysticks.Attach();
    Start();
  }

  void TapButton(int button) {
    // The frames before the release let the button be seen while it is down.
    joysticks.attached[1].Press(button);
    Frames();
    joysticks.attached[1].Release(button);
    Frames();
  }
};

}

TEST_CASE_FIXTURE(WithJoysticks, "a captured button switches to its camera at once, and after a restart") {
  ClickRow(1);
  Click(ShortcutBox);
  CHECK(IsPrompting());
  Window().SavePicture("camera_dialog_capture");
  // Ctrl+P belongs to Pilot. Pressing it amid Wing's capture must not keep button 3 from going to
  // Wing, and button 4 comes too late to replace it.
  Press("Ctrl+P");
  TapButton(3);
  CHECK_FALSE(IsPrompting());
  CHECK(Shown() == "Wing");
  TapButton(4);

  for (int run = 0; run < 2; ++run) {
    ClickRow(0);
    Press("joystick:1:button:3");
    CHECK(Shown() == "Wing");
    Reopen();
  }
  CHECK(joysticks.openDevices == 0);
}

TEST_CASE_FIXTURE(WithJoysticks,
                  "a click elsewhere cancels the capture, and the third click clears the shortcut") {
  const auto before = LookAt(ShortcutBox);
  Click(ShortcutBox);
  Click(ResetButton);
  TapButton(3);
  CHECK(Camera(0).shortcut == "Ctrl+P");
  CHECK((LookAt(ShortcutBox) == before));

  for (int click = 0; click < 3; ++click) Click(ShortcutBox);
  CHECK_FALSE(IsPrompting());
  CHECK(Camera(0).shortcut == "");
}

TEST_CASE_FIXTURE(WithJoysticks, "a capture belongs to its camera, wherever that moves, and ends with it") {
  const auto captureWithoutFocus = [&] {
    Click(ShortcutBox);
    Click(ShortcutBox);
  };
  captureWithoutFocus();
  // After a single click on the box, a click elsewhere would cancel the capture, as Reset does in
  // the test above. After two it goes on, and follows Pilot to row 1.
  Click(MoveDownButton);
  TapButton(1);
  CHECK(Camera(0).shortcut == "");
  CHECK(Camera(1).shortcut == "joystick:1:button:1");

  captureWithoutFocus();
  Window().Close();
  Open();
  CHECK_FALSE(IsPrompting());

  // Row 3 is the spot plane camera here but Tail in the Jet, so a capture remembered by its row
  // would give button 2 to the wrong camera.
  ClickRow(3);
  captureWithoutFocus();
  LoadAircraft("Jet");
  TapButton(2);
  CHECK_FALSE(IsPrompting());
  CHECK(std::ranges::count(*Gyrovane().GetCameras(), "joystick:1:button:2", &camera::Camera::shortcut) == 0);
}

TEST_CASE_FIXTURE(Editor, "a name is typed and a chord captured, unheard by the simulator" * NeedsDesktop()) {
  Start();
  standin::Keyboard keyboard;
  ClickRow(1);
  Click(NameBox);
  // Home puts the caret in front of "Wing", wherever the click has set it.
  keyboard.Tap({VK_HOME});
  keyboard.Type("Left ");
  Frames();
  // No frame runs between this character and the click that leaves the box, yet the name must keep
  // it.
  keyboard.Type("-");
  Click(ShortcutBox);
  keyboard.Hold({VK_CONTROL, 'K'});
  Frames();
  keyboard.ReleaseAll();
  CHECK(keyboard.TakeHostKeys().empty());

  Reopen();
  Press("Ctrl+K");
  CHECK(Shown() == "Left -Wing");
}

TEST_CASE_FIXTURE(Editor, "closing or disconnecting gives the keys back to the simulator" * NeedsDesktop()) {
  Start();
  standin::Keyboard keyboard;
  for (const auto service : {fsx::GaugeService::PanelClose, fsx::GaugeService::Disconnect}) {
    for (const gg::TextBox* box : {&NameBox, &ShortcutBox}) {
      Click(*box);
      keyboard.Tap({VK_F2});
      // F2 must reach neither the simulator nor the shortcut. G is pressed after the service call
      // and so belongs to the simulator, even though no click has left the box.
      Window().Serve(service);
      keyboard.Hold({'G'});
      Frames();
      keyboard.ReleaseAll();
      CHECK(keyboard.TakeHostKeys() == std::vector<int>{'G'});
      CHECK(Camera(0).shortcut == "Ctrl+P");
      Window().Close();
      Open();
    }
  }
}
