/*
 * Runs all chapters in a fixed order on one flight, then looks for complaints that gathered along
 * the way. The chapters here cover bindings, flight aids and a restart. Most of their steps read
 * the events received, and each reading empties the record, so a step is held to what came since
 * the last one. A step that fails throws, which skips the rest.
 */
#include "demo/scripted/scripted_flight.h"

#include <fstream>
#include <stdexcept>

#include "demo/scripted/camera_chapters.h"
#include "demo/scripted/chart_chapters.h"
#include "demo/scripted/narration.h"
#include "demo/scripted/pilot.h"
#include "platform/text.h"
#include "standin/test_gauge.h"

namespace demo {
namespace {

using platform::Format;

constexpr int kSecond = fsx::kTicksPerSecond;

void UseBindings(SampleFlight& flight) {
  Chapter("Bindings");
  Tap(flight, "Ctrl+Shift+K");
  Step("Ctrl+Shift+K turns to the next kneeboard page on offer", flight.TakeReceived(), "KNEEBOARD_VIEW 3");
  Tap(flight, "Ctrl+Shift+S");
  Step("Ctrl+Shift+S swaps the frequencies of NAV 1", flight.TakeReceived(), "key event 66448 (0x0)");
  Tap(flight, "Ctrl+Shift+L");
  Step("Ctrl+Shift+L runs a script", Format("L:CabinLight = %g", flight.panels.Lvar("CabinLight")),
       "L:CabinLight = 1");
}

void ClickForeignGauge(SampleFlight& flight) {
  constexpr int32_t kReloadBindings = 99;
  // Has to exist before the bindings are reloaded, since a binding to a DLL that is not loaded is
  // dropped.
  standin::TestGauge gauge;
  // The bindings are the last section of the sample.
  std::ofstream(flight.folders.settings + "Ventrix.cfg", std::ios::app)
      << "TestGauge;1;1;0;2002;joystick:0:button:3\n";
  // The stream above was a temporary, closed at the end of its statement, so the new line is in
  // the file by now.
  flight.Command(kReloadBindings);

  Tap(flight, "joystick:0:button:3");
  std::string calls = "gauge/area and mouse flags:";
  for (const std::string& call : gauge.TakeCalls()) calls += " [" + call + ']';
  Step("A newly bound joystick button presses and releases a knob of somebody else's gauge", calls,
       "gauge/area and mouse flags: [Radio/1 20000000] [Radio/1 20000]");
}

void FlyApproach(SampleFlight& flight) {
  Chapter("Flight aids");
  flight.Send("AXIS_ELEVATOR_SET", 3000);
  // Autotrim takes over the 3000 that the yoke holds at this moment. The 0 sent afterwards
  // therefore arrives as 3000 again, which is why the step expects the same event twice.
  Tap(flight, "Ctrl+Shift+T");
  flight.Send("AXIS_ELEVATOR_SET", 0);
  Step("Hold the yoke at 3000, press Ctrl+Shift+T for autotrim, and let go", flight.TakeReceived(),
       "AXIS_ELEVATOR_SET 3000, AXIS_ELEVATOR_SET 3000");

  // Gives the smoothing a wind to start from. One second later 25 m/s is asked for, but 6.0 comes
  // back, a gain of 1 m/s.
  flight.world.Blow(5, 270);
  flight.Frames(kSecond);
  Step("The weather jumps from 5 to 25 m/s within a second",
       Format("wind %.1f m/s", flight.world.Blow(25, 270).speed), "wind 6.0 m/s");

  flight.SetOnGround(true);
  flight.Send("AXIS_THROTTLE_SET", -16383);
  Tap(flight, "Ctrl+Shift+R");
  // Drops the events of the idle lever and of the arming, leaving just the push to be checked.
  flight.TakeReceived();
  flight.Send("AXIS_THROTTLE_SET", 16383);
  // The full lever, 16383, comes out as a quarter of itself with the sign turned, which agrees
  // with the lower throttle limit of -25 set for the sample aircraft.
  Step("Touch down, arm the reverser with Ctrl+Shift+R, and push the lever forward", flight.TakeReceived(),
       "THROTTLE_SET -4095");
}

void ComeBackTomorrow(SampleFlight& flight) {
  Chapter("The next day");
  // A reference, so that the last reading shows what the launch has put into the tank.
  double& fuel = flight.aircraft["FUEL TANK LEFT MAIN LEVEL"];
  fuel = 31;
  flight.Exit();
  // Plays the simulator filling the tanks between two sessions. Without it, 31% after the launch
  // would prove nothing.
  fuel = 100;
  flight.Launch();
  Step("Start the simulator again; it fills the tanks", Format("left tank %.0f%%", fuel), "left tank 31%");
  Step("The start-up camera is where it was saved", ViewAtRest(flight), kSavedCaptainView);
}

}

void FlyScript(SampleFlight& flight) {
  FlyCameras(flight);
  EditCameras(flight);
  OpenCameraDialogs(flight);
  UseChartGauge(flight);
  UseBindings(flight);
  ClickForeignGauge(flight);
  FlyApproach(flight);
  ComeBackTomorrow(flight);

  // Looked at last, so that it covers the whole flight. The first complaint is the one reported.
  const auto& complaints = flight.simConnect.connection.complaints;
  if (!complaints.empty()) throw std::runtime_error("SimConnect would have refused: " + complaints.front());
  if (flight.view.unknownDefinitions > 0) throw std::runtime_error("the package lacks a camera definition");
  Chapter("Every step had its effect.");
}

}
