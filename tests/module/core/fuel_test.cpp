#include "platform/files.h"
#include "platform/profile.h"
#include "tests/support/flight.h"

namespace {

constexpr char kCentre[] = "FUEL TANK CENTER LEVEL";
constexpr char kLeftMain[] = "FUEL TANK LEFT MAIN LEVEL";
constexpr char kLastExternal[] = "FUEL TANK EXTERNAL2 LEVEL";

struct FuelFlight : Flight {
  std::string StateFile(const std::string& folder) const {
    return folders.settings + "SimObjects\\" + folder + "\\state.cfg";
  }
  void PutLevels(const std::string& levels) {
    standin::PutFile(StateFile("Trainer"), "[Orvfuel]\nLevels=" + levels);
  }
};

}

TEST_CASE_FIXTURE(FuelFlight, "an aircraft gets back the fuel it ended its last flight with") {
  standin::PutFile(StateFile("Trainer"), "[Main]\nHours=12\n");
  Launch();
  aircraft[kCentre] = 100;
  aircraft[kLeftMain] = 75.5;
  aircraft[kLastExternal] = 0.125;
  SimStop();

  const platform::Profile state(StateFile("Trainer"));
  CHECK(state.ReadText("Orvfuel", "Levels", 200) ==
        "100.000,50.000,50.000,75.500,50.000,50.000,50.000,50.000,50.000,50.000,0.125");
  CHECK(state.ReadInt("Main", "Hours", 0) == 12);

  aircraft[kCentre] = aircraft[kLeftMain] = aircraft[kLastExternal] = 20;
  LoadAircraft("Jet");
  CHECK(aircraft[kLeftMain] == 20);
  LoadAircraft("Trainer");
  CHECK(aircraft[kCentre] == 100);
  CHECK(aircraft[kLeftMain] == 75.5);
  CHECK(aircraft[kLastExternal] == 0.125);
}

TEST_CASE_FIXTURE(FuelFlight, "anything but eleven finite levels restores nothing") {
  Launch();
  for (const char* levels : {"", "1,2,3,4,5,6,7,8,9,10", "1,2,3,4,5,6,7,8,9,10,x",
                             "1,2,3,4,nan,6,7,8,9,10,11", "1,2,3,4,5,6,7,8,9,10,1e99"}) {
    CAPTURE(levels);
    PutLevels(levels);
    LoadAircraft("Trainer");
    CHECK(aircraft[kCentre] == 50);
  }
}

TEST_CASE_FIXTURE(FuelFlight, "with restoring off the levels are still saved") {
  PutLevels("1,2,3,4,5,6,7,8,9,10,11");
  LaunchWith("[SimulatorTime]\nRestoreFuel=0\n");
  CHECK(aircraft[kCentre] == 50);
  SimStop();
  CHECK(platform::Profile(StateFile("Trainer")).ReadText("Orvfuel", "Levels", 6) == "50.000");
}

TEST_CASE_FIXTURE(FuelFlight, "without an aircraft folder nothing is saved or restored") {
  const std::string stray = folders.settings + "SimObjects\\state.cfg";
  const std::string content = "[Orvfuel]\nLevels=1,2,3,4,5,6,7,8,9,10,11";
  standin::PutFile(stray, content);
  aircraft.path = "model.air";
  Launch();
  SimStop();
  CHECK(aircraft[kCentre] == 50);
  CHECK(standin::FileContent(stray) == content);
  CHECK_FALSE(platform::Exists(folders.settings + "SimObjectsstate.cfg"));
}
