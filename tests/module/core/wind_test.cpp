#include <cmath>
#include <numbers>

#include "standin/import_override.h"
#include "tests/support/flight.h"

namespace {

using doctest::Approx;

// In a tick the speed moves by kSpeedStep. At that speed a turn is noticed from 4 degrees and then runs at 2.
constexpr char kLimits[] =
    "[Weather]\nWindSpeedChangeLimit=350\nWindSpeedChangeRate=70\n"
    "WindDirectionChangeLimit=72\nWindDirectionChangeRate=36\n";
constexpr double kSpeedStep = 350 * 0.002858024691358032;

struct WindyFlight : Flight {
  void TakeOff(const std::string& settings, double speed, double direction) {
    LaunchWith(settings);
    SetOnGround(false);
    world.Blow(speed, direction);
  }

  fsx::WindRecord After(int ticks, double speed, double direction) {
    world.ticks += ticks;
    return world.Blow(speed, direction);
  }
};

HANDLE WINAPI RefuseToOpen(DWORD, BOOL, DWORD) { return nullptr; }
BOOL WINAPI RefuseToWrite(HANDLE, void*, const void*, SIZE_T, SIZE_T*) { return FALSE; }

}

TEST_CASE_FIXTURE(WindyFlight, "a gust builds up tick by tick") {
  world.weather.y = 0.5;
  TakeOff(kLimits, 10, 90);
  CHECK(After(1, 10.9, 90).speed == 10.9);

  const fsx::WindRecord wind = After(2, 30, 90);
  CHECK(wind.speed == Approx(10.9 + 2 * kSpeedStep));
  CHECK(wind.x == Approx(-wind.speed));
  CHECK(wind.y == 0.5);
  CHECK(wind.z == Approx(0));

  CHECK(After(0, 0, 0).speed == wind.speed);
  // While it is rising, a smaller change than the limit keeps it rising.
  CHECK(After(1, wind.speed + 0.5, 90).speed == Approx(wind.speed + kSpeedStep));
  CHECK(After(1, 0, 90).speed == Approx(wind.speed));
  CHECK(world.Blow(40, 0, /*atUser*/ false).speed == 40);
}

TEST_CASE_FIXTURE(WindyFlight, "the wind turns the short way round, and the slower the stronger it is") {
  TakeOff(kLimits, kSpeedStep, 356);
  CHECK(After(1, kSpeedStep, 359).direction == 359);
  CHECK(After(1, kSpeedStep, 40).direction == Approx(1));
  CHECK(After(1, kSpeedStep, 4).direction == Approx(3));
  const fsx::WindRecord wind = After(3, kSpeedStep, 300);
  CHECK(wind.direction == Approx(357));
  CHECK(wind.z == Approx(-std::cos(3 * std::numbers::pi / 180) * kSpeedStep));

  SetOnGround(true);
  CHECK(After(1, 4 * kSpeedStep, 180).direction == 180);
  SetOnGround(false);
  CHECK(After(1, 4 * kSpeedStep, 100).direction == 100);
  CHECK(After(1, 4 * kSpeedStep, 140).direction == Approx(100.5));
}

TEST_CASE_FIXTURE(WindyFlight, "the wind is left alone unless smoothing is wanted") {
  SUBCASE("no limits given") { TakeOff("", 5, 0); }
  SUBCASE("switched off") { TakeOff(std::string(kLimits) + "WindSmooth=0\n", 5, 0); }
  const fsx::WindRecord wind = After(1, 60, 170);
  CHECK(wind.speed == 60);
  CHECK(wind.direction == 170);
}

TEST_CASE_FIXTURE(WindyFlight, "the import slot is ours only while a flight runs") {
  Launch();
  CHECK(world.WeatherIsRedirected());
  SimStart();
  SimStop();
  CHECK_FALSE(world.WeatherIsRedirected());

  SimStart();
  CHECK(world.WeatherIsRedirected());
  StopVentrix();
  UnloadVentrix();
  CHECK_FALSE(world.WeatherIsRedirected());
  CHECK(world.Blow(7, 0).speed == 7);
}

TEST_CASE_FIXTURE(WindyFlight, "nothing is redirected without limits or a usable simulation") {
  std::string settings = kLimits;
  SUBCASE("both limits 0") { settings = "[Weather]\nWindSpeedChangeLimit=0\nWindDirectionChangeLimit=0\n"; }
  SUBCASE("not usable") { world.simulation.usable = 0; }
  SUBCASE("no wind block") { world.simulation.userWind = nullptr; }
  LaunchWith(settings);
  CHECK_FALSE(world.WeatherIsRedirected());
}

TEST_CASE_FIXTURE(WindyFlight, "an install that could not write the slot is tried again at the next start") {
  LoadVentrix();
  StartVentrix();
  SUBCASE("the process does not open") {
    const standin::ImportOverride refusal(Ventrix(), "kernel32.dll", "OpenProcess", RefuseToOpen);
    SimStart();
  }
  SUBCASE("the write fails") {
    const standin::ImportOverride refusal(Ventrix(), "kernel32.dll", "WriteProcessMemory", RefuseToWrite);
    SimStart();
  }
  CHECK_FALSE(world.WeatherIsRedirected());
  SimStart();
  CHECK(world.WeatherIsRedirected());
}
