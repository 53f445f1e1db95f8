/*
 * Drives the cameras with joystick input, simulator events and frames, and checks the pose that
 * reaches the view. Input changes a camera's target and the view glides towards it, so a test runs
 * a known number of Frames to check a step, or calls Arrive before it compares an end pose. Poses
 * in the ini text have their angles in radians, while view.orientation is compared in degrees.
 */
#include <cmath>

#include "tests/module/camera/camera_flight.h"

namespace {

constexpr char kHat[] = "joystick:0:POV:0";
constexpr char kSlide[] = "joystick:0:XAxis";
// The hat rotates, the X axis moves sideways, and button 1 is the move mode.
constexpr char kJoystick[] = "[Common]\nJA0=257\nPOVm1=1\n";

const std::string kSeat = Section("Seat", 8, "Pos=0,0,0,0,0,0,1\nStartUp=1");

}

TEST_CASE_FIXTURE(CameraFlight, "a whole session, and all that was saved is there after a restart") {
  Fly(kSeat + Section("Panel", 8, "Pos=0,0,0.5,0,0,0,2\nCmd=Ctrl+P"), kJoystick);
  CHECK(view.Title() == "Seat");
  CHECK(view.definition == camera::CameraTypes[0].definition);

  Move(kSlide, 32768);
  Frames(2);
  Move(kSlide, 0);
  Send("VIEW_RIGHT");
  Move(kHat, 9000);
  Frames(2);
  Move(kHat, -1);
  Send("MOUSE_LOOK_TOGGLE");
  Arrive();
  CHECK(view.position.x == Near(2 * 0.005 * 10));
  // Three steps, each 1.06 times the last, one for VIEW_RIGHT and two for the frames with the hat
  // pushed: 0.9 + 0.954 + 1.011 = 2.865 degrees.
  CHECK(view.orientation.heading == Near(0.9 * (1 + 1.06 + 1.06 * 1.06)));
  CHECK(TakeEvents().empty());
  CHECK(simConnect.events.receivedInputs.empty());
  ChooseMenuItem("&Save camera position");

  Press("Ctrl+P");
  Frames();
  CHECK(view.Title() == "Panel");
  // The first frame covers 9.3 percent of the way to 0.5, about 0.047. After Arrive the view must
  // stand on 0.5 exactly.
  CHECK(view.position.z == Near(0.5 * 0.093));
  Arrive();
  CHECK(view.position.z == 0.5f);
  CHECK(view.zoom == 2);

  for (const char* title :
       {"Default airframe camera", "Default roaming camera", "Default spot plane camera", "Panel"}) {
    Send("VIEW_MODE");
    CHECK(view.Title() == title);
  }
  CHECK(view.spotHeight == Near(6 * 3.14159 * std::sin(0.2618)));
  CHECK(view.strings.size() == 4);
  Send("NEXT_SUB_VIEW");
  CHECK(view.Title() == "Seat");

  // Choosing the simulator's own camera hands the view over: later events pass through, the hat's
  // 27000 hundredths of a degree arrive as PAN_VIEW 270, and the frame subscription ends.
  Send("VIEW_CAMERA_SELECT_1");
  Send("VIEW_LEFT");
  Send("KNEEBOARD_VIEW");
  Move(kHat, 27000);
  Frames();
  CHECK(TakeEvents() ==
        Events{{"VIEW_CAMERA_SELECT_1", 0}, {"VIEW_LEFT", 0}, {"KNEEBOARD_VIEW", 0}, {"PAN_VIEW", 270}});
  CHECK(!simConnect.events.IsSubscribed("Frame"));

  Restart();
  CHECK(view.Title() == "Seat");
  CHECK(view.position.x == Near(0.1));
  CHECK(view.orientation.heading == Near(2.865));
  CHECK(Named("Default roaming camera").latitude == doctest::Approx(47.5 - 85.07 / 111120).epsilon(1e-7));
}

TEST_CASE_FIXTURE(CameraFlight, "view events go to the simulator unless our camera is in the active view") {
  SUBCASE("undocked view") {
    Fly(kSeat);
    view.undockedViewIsActive = true;
  }
  SUBCASE("another definition") {
    Fly(kSeat);
    view.Select({});
  }
  SUBCASE("no camera object") {
    view.mainWindow.camera = nullptr;
    Fly(kSeat);
  }
  SUBCASE("no api.dll") {
    RemoveModule("api.dll");
    Fly(kSeat);
  }
  Send("ZOOM_IN");
  Frames();
  CHECK(TakeEvents() == Events{{"ZOOM_IN", 0}});
  // An event that went to the simulator must not change our camera as well.
  CHECK(Named("Seat").target.zoom == 1);
}

TEST_CASE_FIXTURE(CameraFlight, "the move mode turns the hat into motion, which allocates nothing") {
  Fly(Section("Seat", 8, "Pos=0,0,0,0,0,1.5708,1\nStartUp=1"), kJoystick);
  Press("joystick:0:button:1");
  Move(kHat, 0);
  {
    // Counting starts here, so whatever the key press and the hat movement above allocate is left
    // out.
    const standin::AllocationCounter allocations(Ventrix());
    Frames(20);
    CHECK(allocations.Count() == 0);
  }
  Release("joystick:0:button:1");
  Arrive();
  CHECK(view.position.x > 20 * 0.005);
  CHECK(view.position.z == Near(0));

  const int writes = view.writes;
  Frames(5);
  CHECK(view.writes == writes);
  Send("EYEPOINT_RESET");
  CHECK(!Editor().IsModified());
  Send("EYEPOINT_RESET");
  // The first reset undid the move and the second brought it back. No frame ran in between, so the
  // view still stands at the moved place to compare with.
  CHECK(Named("Seat").target.x == view.position.x);
}

TEST_CASE_FIXTURE(CameraFlight,
                  "a glide takes the short way round, and ends even when frames outlast the inertia") {
  Fly(Section("Left", 8, "Pos=0,0,0,0,0,-3.1,1\nStartUp=1") + Section("Right", 8, "Pos=0,0,0,0,0,3.1,1") +
      Section("Ahead", 8, "Pos=0,0,0,0,0,0.1,1") + Section("Abrupt", 0));
  Show("Right");
  for (int frame = 0; frame < 100; ++frame) {
    Frames();
    // 3.1 radians are 177.6 degrees, so the short way from -3.1 crosses 180 and covers only 0.083
    // radians, while the long way would pass through 0.
    REQUIRE(std::abs(view.orientation.heading) > 177);
  }
  Editor().TypeSettings()[camera::kInertia] = -1;
  Editor().ApplyPreferences();
  Show("Ahead");
  world.ticks += 9;
  Frames();
  CHECK(view.orientation.heading == Near(5.7296));

  Editor().TypeSettings()[camera::kInertia] = 0;
  Editor().ApplyPreferences();
  Show("Abrupt");
  for (int step = 0; step < 30; ++step) Send("ZOOM_IN");
  Frames();
  CHECK(view.zoom == Near(std::pow(1.01, 30)));
}

TEST_CASE_FIXTURE(CameraFlight, "a roaming camera follows the aircraft over the date line, below the sea") {
  aircraft["PLANE LONGITUDE"] = 179.999;
  aircraft["PLANE ALTITUDE"] = -390;
  aircraft["PLANE HEADING DEGREES TRUE"] = 270;
  Fly("");
  Show("Default roaming camera");
  Restart();
  // The camera trails about 85 m east of an aircraft heading west, some 0.0011 degrees at this
  // latitude, and 179.999 + 0.0011 wraps to -179.9999.
  CHECK(Named("Default roaming camera").longitude == Near(-179.9999));
  CHECK(Named("Default roaming camera").saved.heading == Near(-1.5708));

  clock.emplace(Ventrix(), "KERNEL32.dll", "QueryPerformanceCounter", FrameClock);
  Show("Default roaming camera");
  aircraft["PLANE LONGITUDE"] = 179.99;
  Send("EYEPOINT_RESET");
  Arrive();
  // Metres east of the aircraft: 111120 to a degree, shrunk by the cosine of the latitude.
  const double east = (view.worldPosition.longitude - 179.99) * 111120 * std::cos(47.5 * 0.0174533);
  CHECK(std::hypot(east, view.worldPosition.altitude + 390) == doctest::Approx(6 * 6).epsilon(0.01));
}

TEST_CASE_FIXTURE(CameraFlight, "cockpit cameras mirror and synchronise about the centre line") {
  PutFile(AircraftFolder() + "sim.cfg", "[Views]\neyepoint = 2.5, -1, 1.2\n");
  Fly(Section("Seat", 24, "Pos=0,0,0,0,0,0.5,1\nStartUp=1") + Section("Near", 8, "Pos=0.1,0.1,0,0,0,0,1") +
      Section("Cabin", 8, "Pos=0,0,-2,0,0,0,1"));
  CHECK(view.position.x == Near(0.02725));
  CHECK(view.position.z == Near(-0.05515));

  Editor().AddCamera("Copilot", /*mirror*/ true);
  // The eye point lies 1 foot to one side of the centre line, so the mirrored seat is 2 feet,
  // 0.6096 m, away from it.
  CHECK(Named("Copilot").target.x == Near(0.6096));
  CHECK(Named("Copilot").target.heading == -0.5f);
  Command(25);
  // Near takes the place across the centre line from Copilot, x = 0 and y = 0, while Cabin, 2 m
  // behind, is left alone.
  CHECK(Named("Near").target.x == Near(0));
  CHECK(Named("Near").target.y == 0);
  CHECK(Named("Cabin").target.z == -2);
}

TEST_CASE_FIXTURE(CameraFlight, "no number in a file puts anything but finite numbers into the view") {
  std::string cameras;
  for (const char* pose :
       {"Pos=3e38,-3e38,3e38,1e30,1e30,1e30,3e38", "PAZ=3e38,3e38,-3e38,1e30,1e30,1e30,0.001",
        "Pos=47.5,8.5,1e300,0,0,0,1", "Pos=nan,0,0,0,0,0,1", "Pos=0,0,0,0,0,0,-1"}) {
    for (const int type : {24, 9, 41, 10, 11}) cameras += Section("Wild", type, pose);
  }
  Fly(cameras,
      "[Common]\nJA0=257\nANZ=-2147483648\nANL=-1\nASens=-2147483648\nKAFdist=3e38\nRP=1e30,1e30,1e30\n"
      "CCP=1e30,1e30,1e30,-1e30\nACP=inf,nan\nWCP=9,9,9,-9\nSCP=-1e30,-1e30,-1e30,1e30\n");
  for (size_t index = 0; index < Editor().GetCameras()->size(); ++index) {
    Editor().Select(index, false, false);
    Move(kHat, 4500);
    Move(kSlide, INT32_MIN);
    for (const char* event : {"EYEPOINT_UP", "ZOOM_IN", "EYEPOINT_RESET", "PAN_RESET", "ZOOM_OUT"}) {
      Send(event, INT32_MAX);
      Frames(2);
      const auto [latitude, longitude, altitude] = view.worldPosition;
      // One sum covers all the values: an infinity or NaN cannot cancel out in it, as infinity
      // minus infinity is NaN.
      REQUIRE(std::isfinite(latitude + longitude + altitude + view.position.x + view.position.y +
                            view.position.z + view.orientation.pitch + view.orientation.bank +
                            view.orientation.heading + view.spotDistance + view.spotHeight + view.zoom));
    }
  }
}
