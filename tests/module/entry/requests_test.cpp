// A request from end to end: the pilot's input, a binding, a command entry, and what comes of it.
#include "platform/profile.h"
#include "tests/module/camera/camera_flight.h"

namespace {

constexpr char kButton[] = "joystick:0:button:3";

struct Requests : CameraFlight {
  void Bind(const std::string& lines) { PutFile(SettingsFile(), "[WTControls]\n" + lines); }

  void Tap(const std::string& input) {
    Press(input);
    Release(input);
  }

  std::string SavedPose() const { return platform::Profile(OwnFile()).ReadText("Camera.000", "Pos", 99); }
};

}

TEST_CASE_FIXTURE(Requests, "a button turns the kneeboard's page, and goes on turning while it is held") {
  Bind("Ventrix;-1;4;ffff;0;joystick:0:button:3;3\n[KneeBoard]\nPageMask=1000000000000101\n");
  Launch();
  Press(kButton);
  CHECK(TakeEvents() == Events{{"KNEEBOARD_VIEW", 3}});
  Frames(9 + 3 + 3);
  CHECK(TakeEvents() == Events{{"KNEEBOARD_VIEW", 16}, {"KNEEBOARD_VIEW", 1}});
  Release(kButton);
  Frames(20);
  CHECK(TakeEvents().empty());
  CHECK(simConnect.events.receivedInputs.empty());
}

TEST_CASE_FIXTURE(Requests,
                  "keys save the shown camera's pose and turn it forward, in a running flight only") {
  Bind("Ventrix;-1;20;ffff;0;Ctrl+S\nVentrix;-1;24;ffff;0;Ctrl+F\n");
  Fly(Section("Seat", 0, "Pos=0.1,0,0,0.2,0.3,0.4,2\nStartUp=1"));

  SimStop();
  Tap("Ctrl+F");
  SimStart();
  view.undockedViewIsActive = true;
  Tap("Ctrl+F");
  view.undockedViewIsActive = false;
  Tap("Ctrl+S");
  CHECK(SavedPose() == "0.1000,0.0000,0.0000,0.2000,0.3000,0.4000,2.000");

  Tap("Ctrl+F");
  Frames();
  CHECK(view.orientation.heading == 0);
  Tap("Ctrl+S");
  CHECK(SavedPose() == "0.1000,0.0000,0.0000,0.0000,0.0000,0.0000,2.000");
}

TEST_CASE_FIXTURE(Requests, "a camera shortcut works beside the bindings, through reloads of either") {
  Bind("Ventrix;-1;3;ffff;0;Ctrl+K\n");
  Fly(Section("Seat", 0, "Pos=0,0,0,0,0,0,1\nCmd=Ctrl+P"));
  SUBCASE("the bindings") { Command(99); }
  SUBCASE("the cameras") { Editor().Select(1, /*remapInputs*/ true, false); }
  SUBCASE("the aircraft") { LoadAircraft("Trainer"); }
  TakeEvents();
  Tap("Ctrl+P");
  Tap("Ctrl+K");
  CHECK(view.Title() == "Seat");
  CHECK(TakeEvents() == Events{{"KNEEBOARD_VIEW", 1}});
}
