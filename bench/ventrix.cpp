#include "bench/ventrix.h"

#include <algorithm>

#include "platform/text.h"
#include "shared/camera_interface.h"
#include "standin/import_override.h"
#include "standin/simulator.h"
#include "standin/test_gauge.h"

namespace bench {
namespace {

using platform::Format;
using standin::Simulator;

constexpr int kManyBindings = 1000, kFewBindings = 100, kManyCameras = 100;
constexpr int32_t kReloadBindings = 99;

// A joystick has 32 buttons here, so binding 999 is button 7 of joystick 31.
std::string ButtonOf(int binding) { return Format("joystick:%d:button:%d", binding / 32, binding % 32); }

// Clicks on the test gauge, commands to its DLL and key events in turn, each on a button of its own.
void PutBindings(const Simulator& simulator, int count) {
  constexpr const char* kActions[] = {"TestGauge;1;1;0;2000", "TestGauge;-1;7;ffff;0", "Any;-2;80;ffff;0"};
  std::string text = "[WTControls]\r\n";
  for (int binding = 0; binding < count; ++binding) {
    // The actions repeat every three bindings. As 999 % 3 is 0, the last of 1,000 is a click on
    // the test gauge, and Fly presses that button to see a call arrive.
    text += Format("%s;%s;0\r\n", kActions[binding % std::size(kActions)], ButtonOf(binding).c_str());
  }
  standin::PutFile(simulator.folders.settings + "Ventrix.cfg", text);
}

// The number also goes into the position as two decimals, which sets 100 cameras apart: 7 gives
// 0.07. Camera 100 would give 0.100, the same place as camera 10.
void PutCameras(const Simulator& simulator, int count) {
  std::string text;
  for (int camera = 0; camera < count; ++camera) {
    text += Format("[Camera.%03d]\r\nName=Seat %d\r\nType=8\r\nPos=0,0,0.%02d,0,0,0,1\r\n", camera, camera,
                   camera);
  }
  standin::PutFile(simulator.AircraftFolder() + "Orvcameras.cfg", text);
}

// Shows the last camera. Without any of the pilot's own, that is one of the defaults.
void ShowLastCamera(Simulator& simulator, int ownCameras) {
  camera::Gyrovane* editor = nullptr;
  // The address of the local pointer travels as a 32-bit number, and the answer is written through
  // it. This needs a 32-bit build.
  simulator.Command(camera::kGetInterfaceCommand, reinterpret_cast<int32_t>(&editor));
  const camera::Cameras& cameras = *editor->GetCameras();
  const auto isOwn = [](const camera::Camera& camera) { return camera.name.starts_with("Seat"); };
  Require(std::ranges::count_if(cameras, isOwn) == ownCameras, "all cameras are loaded");

  const int32_t last = cameras.size() - 1;
  editor->Select(last, false, false);
  simulator.Deliver();
  Require(last >= 0 && editor->CurrentIndex() == last, "a camera is current");

  constexpr int kFramesAtRest = 10;
  // Runs ten frames at a time until a batch leaves the count of view writes unchanged. Starting
  // from -1 makes sure of at least one batch. Fly depends on this rest, for it requires that no
  // write happens while it measures.
  for (int writes = -1; writes != simulator.view.writes; simulator.Frames(kFramesAtRest)) {
    writes = simulator.view.writes;
  }
}

// Makes the two calls that Ventrix gets in a frame, with none of the stand-in's queues in between.
double SecondsPerFrame(Simulator& simulator) {
  constexpr int kFrames = 2000;
  struct FrameMessage {
    fsx::EventMessage event;
    float rate, speed;
  };
  const FrameMessage message{{{sizeof message, 4, fsx::MessageId::EventFrame}, 0, 0, 0}, 18, 1};
  const auto* header = reinterpret_cast<const fsx::Message*>(&message);
  const standin::Connection& connection = simulator.simConnect.connection;

  const auto& callbacks = simulator.panels.callbacks;
  // The callback below is taken from the front of the list, so it has to be the sole one.
  Require(callbacks.size() == 1 && callbacks.begin()->second.aircraft, "Ventrix asks for frame updates");
  fsx::IAircraftCCallback& aircraft = *callbacks.begin()->second.aircraft;

  const double seconds = SecondsOf([&] {
    for (int frame = 0; frame < kFrames; ++frame) {
      aircraft.Update();
      connection.dispatch(header, sizeof message, connection.context);
    }
  });
  return seconds / kFrames;
}

struct IdleFlights {
  double Fly(int bindings, int cameras, bool withCameraInView) {
    constexpr int kBatches = 15;
    // Both files are written before the launch, so that the flight starts with them.
    PutBindings(simulator, bindings);
    PutCameras(simulator, cameras);
    simulator.Launch();
    if (withCameraInView) ShowLastCamera(simulator, cameras);

    const int writes = simulator.view.writes;
    // Counting starts after the launch and the choice of a camera, so the allocations of loading
    // are left out.
    const standin::AllocationCounter counter(simulator.Ventrix());
    const double seconds = Least(kBatches, [&] { return SecondsPerFrame(simulator); });
    allocations += counter.Count();
    Require(simulator.view.writes == writes, "the camera is at rest");

    simulator.Press(ButtonOf(kManyBindings - 1));
    // Without bindings the press must reach nothing, and with them it must reach the gauge. The
    // button belongs to the last of 1,000 bindings, so a flight with 100 would fail here.
    Require(gauge.TakeCalls().empty() == (bindings == 0), "the last button works if it is bound");
    simulator.Exit();
    return seconds;
  }

  Simulator simulator;
  standin::TestGauge gauge;
  size_t allocations = 0;
};

// What the stand-in's SimConnect takes to note that many bindings, which is no part of Ventrix's work.
double SecondsToNote(int bindings) {
  standin::Connection connection;
  standin::Events events(connection);
  const std::string button = ButtonOf(0);
  return SecondsOf([&] {
    for (DWORD event = 0; event < static_cast<DWORD>(bindings); ++event) {
      events.Map(event, "");
      events.AddToGroup(0, event, true);
      events.MapInput(0, {button, event, 1, event, 0, true});
    }
  });
}

// Each time into a new Ventrix, which knows none of the triggers, and from a file that is new to Windows.
double SecondsToLoad(Simulator& simulator, int bindings) {
  PutBindings(simulator, 0);
  simulator.Launch();
  PutBindings(simulator, bindings);
  const double seconds = SecondsOf([&] { simulator.Command(kReloadBindings); });

  // A press that no binding claims ends up in receivedInputs, so one unbound button is enough to
  // fail the check.
  for (int binding = 0; binding < bindings; ++binding) simulator.Press(ButtonOf(binding));
  Require(simulator.simConnect.events.receivedInputs.empty(), "every button is bound");
  simulator.Exit();
  return seconds - SecondsToNote(bindings);
}

}

Figures IdleFrame() {
  constexpr int kRounds = 15;
  IdleFlights flights;
  const Sample crowded = [&] { return flights.Fly(kManyBindings, kManyCameras, true); };
  const Comparison withCamera = Interleave(kRounds, crowded, [&] { return flights.Fly(0, 0, true); });
  const Comparison withoutCamera = Interleave(kRounds, crowded, [&] { return flights.Fly(0, 0, false); });
  // The total is read after both comparisons and so covers the flights of each, with and without
  // bindings.
  return {{"idle frame, 1,000 bindings and 100 cameras : none", withCamera, 1.2, Unit::Seconds,
           flights.allocations},
          {"  the same : not even a default camera in view", withoutCamera, std::nullopt}};
}

Figures LoadingBindings() {
  constexpr int kRounds = 21;
  Simulator simulator;
  const standin::TestGauge gauge;
  const Comparison comparison = Interleave(
      kRounds, [&] { return SecondsToLoad(simulator, kManyBindings); },
      [&] { return SecondsToLoad(simulator, kFewBindings); });
  // Ten times the bindings should take about ten times as long if the cost grows in proportion. A
  // limit of 12 leaves little room for steeper growth.
  return {{"loading 1,000 bindings : 100", comparison, 12}};
}

}
