#include "platform/modules.h"
#include "standin/import_override.h"
#include "tests/support/flight.h"

namespace {

constexpr int kLastSimpleCommand = 11;

// Everything that a pilot and the simulator can do without further set-up.
void Exercise(Flight& flight) {
  flight.LoadFlight();
  flight.LoadAircraft("Jet");
  flight.SimStart();
  for (int command = 1; command <= kLastSimpleCommand; ++command) flight.Command(command);
  flight.Command(99);
  flight.Frames(3);
  flight.SimStop();
}

}

TEST_CASE_FIXTURE(Flight, "without SimConnect the commands still work and the controls are the simulator's") {
  SUBCASE("no library") { RemoveModule("SimConnect.dll"); }
  SUBCASE("no connection") { simConnect.connection.refusesToOpen = true; }
  LaunchWith("[KneeBoard]\nPageMask=110\nStartPage=1\n");
  Exercise(*this);
  Command(4);
  Send("AXIS_RUDDER_SET", 9);
  CHECK(TakeEvents() == Events{{"AXIS_RUDDER_SET", 9}});
  Exit();
  CHECK(standin::FileContent(SettingsFile()).find("StartPage=2") != std::string::npos);
}

TEST_CASE_FIXTURE(Flight, "the aids work whatever else is missing") {
  bool withPanels = true;
  standin::PutFile(SettingsFile(), "[SimulatorTime]\nTimeSetMode=2\n");
  SUBCASE("the panel services") { withPanels = false; }
  SUBCASE("the settings folder") { SetEnvironmentVariableA("APPDATA", nullptr); }
  SUBCASE("the simulator's modules") {
    for (const char* name : {"SIM1.dll", "Main.dll", "window.dll", "api.dll"}) RemoveModule(name);
  }
  LoadVentrix();
  StartVentrix(withPanels);
  Exercise(*this);
  TakeEvents();
  Command(3);
  CHECK(TakeEvents() == Events{{"KNEEBOARD_VIEW", 1}});
}

TEST_CASE_FIXTURE(Flight, "after the simulator has quit, SimConnect is called no more") {
  Launch();
  simConnect.connection.Post(fsx::MessageId::Quit, fsx::Message{});
  Deliver();
  CHECK_FALSE(simConnect.connection.open);
  Exercise(*this);
}

TEST_CASE_FIXTURE(Flight, "a frame or message that comes after DLLStop does nothing") {
  Launch();
  fsx::IAircraftCCallback* frames = panels.callbacks.at("Ventrix").aircraft;
  fsx::DispatchRoutine* dispatch = simConnect.connection.dispatch;
  CHECK(frames->AddRef() == 2);
  SimStop();
  StopVentrix();
  CHECK(panels.callbacks.empty());
  CHECK_FALSE(simConnect.connection.open);

  frames->Update();
  constexpr DWORD kSimStart = 2001;
  const fsx::EventMessage late{{sizeof late, 0, fsx::MessageId::Event}, 0, kSimStart, 0};
  dispatch(&late.header, sizeof late, nullptr);
  CHECK_FALSE(world.WeatherIsRedirected());
  CHECK(frames->Release() == 0);

  UnloadVentrix();
  CHECK(GetModuleHandleA("Ventrix") == nullptr);
}

TEST_CASE_FIXTURE(Flight, "an aircraft of no known class is asked for again at each start") {
  double expectedFuel = 50;
  SUBCASE("a piston") {}
  SUBCASE("an unknown engine") {
    aircraft["ENGINE TYPE"] = 4;
    expectedFuel = 1;
  }
  LoadVentrix();
  StartVentrix();
  standin::PutFile(folders.settings + "SimObjects\\Trainer\\state.cfg",
                   "[Orvfuel]\nLevels=1,2,3,4,5,6,7,8,9,10,11");
  SimStart();
  CHECK(aircraft["FUEL TANK CENTER LEVEL"] == expectedFuel);
}

TEST_CASE_FIXTURE(Flight, "commands 10 and 11 toggle the windows that the panel configuration names") {
  standin::PutFile(folders.simulator + "Gauges\\missionpanels.cfg",
                   "[Window03]\ngauge00=Dialmark!Folioscope, 0, 0, 400, 300\nident=12000\n");
  Launch();
  Command(10);
  Command(11);
  CHECK(panels.openWindows == std::set<uint32_t>{12000, 10194});
  Command(10);
  CHECK(panels.openWindows == std::set<uint32_t>{10194});
}

TEST_CASE_FIXTURE(Flight, "running out of memory never reaches the simulator") {
  Launch();
  void* (*noMemory)(size_t) = [](size_t) -> void* { return nullptr; };
  {
    const standin::ImportOverride failing(Ventrix(), "msvcrt.dll", "malloc", noMemory);
    Exercise(*this);
  }
  TakeEvents();
  Send("AXIS_ELEVATOR_SET", 12);
  CHECK(TakeEvents() == Events{{"AXIS_ELEVATOR_SET", 12}});
}
