#include "tests/support/flight.h"

namespace {

enum { kReverserOn = 1, kReverserOff = 2, kToggleLever = 8, kOneButton = 9 };
enum Engine { kPiston = 0, kJet = 1, kTurboprop = 5 };

constexpr int32_t kIdle = -16383;
constexpr int32_t kFull = 16383;

standin::Received Thrust(int32_t value) { return {"AXIS_THROTTLE_SET", value}; }
standin::Received Reverse(int32_t value) { return {"THROTTLE_SET", value}; }

struct ThrottleFlight : Flight {
  // With a null zone below -15723 and a quarter of full thrust in reverse.
  void LaunchWithReverser(Engine engine, const std::string& moreSettings = "") {
    aircraft["ENGINE TYPE"] = engine;
    aircraft["THROTTLE LOWER LIMIT"] = -25.9;
    LaunchWith("[ThrustReverser]\nNullZone=10\n" + moreSettings);
  }

  // What the engines get when the lever moves there.
  Events Lever(int32_t position) {
    TakeEvents();
    Send("AXIS_THROTTLE_SET", position);
    return TakeEvents();
  }

  Events AfterFrames(int count) {
    Frames(count);
    return TakeEvents();
  }
};

}

TEST_CASE_FIXTURE(ThrottleFlight, "on the ground an armed lever reverses until it is back in the null zone") {
  LaunchWithReverser(kJet);
  CHECK(Lever(-16000) == Events{Thrust(-16000)});
  Command(kReverserOn);
  CHECK(Lever(-16384) == Events{Reverse(0)});
  CHECK(Lever(kFull) == Events{Reverse(-4095)});

  Command(kReverserOff);  // not while the lever is up
  Command(kToggleLever);  // nor this while reversing
  CHECK(Lever(1) == Events{Reverse(-2048)});
  CHECK(AfterFrames(3).empty());

  Lever(-16000);
  CHECK(Lever(5000) == Events{Thrust(5000)});
}

TEST_CASE_FIXTURE(ThrottleFlight, "the reverser's settings and a turboprop's idle band") {
  LaunchWithReverser(kTurboprop, "ReverseAutoOff=0\nFullScaleAxis=1\n");
  Command(kOneButton);
  CHECK(Lever(-14336) == Events{Reverse(2)});
  CHECK(Lever(-14335) == Events{Reverse(-1024)});
  CHECK(Lever(kFull) == Events{Reverse(-16383)});
  CHECK(Lever(kIdle) == Events{Reverse(2)});

  Command(kReverserOff);
  CHECK(Lever(0) == Events{Thrust(0)});
}

TEST_CASE_FIXTURE(ThrottleFlight, "no reverse thrust comes where it must not") {
  SUBCASE("in the air") {
    LaunchWithReverser(kJet);
    Command(kReverserOn);
    SetOnGround(false);
  }
  SUBCASE("after the flight has stopped") {
    LaunchWithReverser(kJet);
    Command(kReverserOn);
    SimStop();
    SimStart();
  }
  SUBCASE("in an aircraft without a reverser") {
    LaunchWith("[ThrustReverser]\nNullZone=10\nFullScaleAxis=1\n");
    Command(kReverserOn);
  }
  SUBCASE("without a null zone") {
    aircraft["THROTTLE LOWER LIMIT"] = -25;
    Launch();
    Command(kReverserOn);
  }
  CHECK(Lever(8000) == Events{Thrust(8000)});
}

TEST_CASE_FIXTURE(ThrottleFlight, "a reconnected lever is followed at the engine's pace, once it moves") {
  LaunchWithReverser(kJet);
  Lever(0);
  Command(kToggleLever);
  CHECK(Lever(1000).empty());
  CHECK(AfterFrames(2).empty());

  Command(kOneButton);
  CHECK(AfterFrames(2) == Events{Thrust(0), Thrust(0)});

  // The engines climb only past where the last movement began, and wait there for the next.
  CHECK(Lever(1600).empty());
  CHECK(AfterFrames(4) == Events{Thrust(455), Thrust(910), Thrust(1365), Thrust(1365)});
  Lever(1700);
  CHECK(AfterFrames(3) == Events{Thrust(1700)});
  CHECK(Lever(9000) == Events{Thrust(9000)});
}

TEST_CASE_FIXTURE(ThrottleFlight, "the null zone reconnects the lever, and the engines come down after it") {
  Events expected;
  SUBCASE("jet") {
    LaunchWithReverser(kJet);
    expected = {Thrust(-13910), Thrust(-14820), Thrust(-15730), Thrust(-16000)};
  }
  SUBCASE("piston") {
    LaunchWithReverser(kPiston);
    expected = {Thrust(-14213), Thrust(-15426), Thrust(-16000)};
  }
  Lever(-13000);
  Command(kToggleLever);
  Lever(-15000);
  Lever(-15900);
  Lever(-16000);
  CHECK(AfterFrames(6) == expected);
}
