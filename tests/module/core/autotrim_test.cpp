#include "tests/support/flight.h"

namespace {

enum { kAutoTrim = 6, kResetAutoTrim = 7 };

constexpr char kElevator[] = "AXIS_ELEVATOR_SET";
constexpr char kAilerons[] = "AXIS_AILERONS_SET";
constexpr char kRudder[] = "AXIS_RUDDER_SET";

struct Airborne : Flight {
  Airborne() {
    Launch();
    SetOnGround(false);
  }

  // Where the surface goes when the control moves there.
  int32_t Surface(const char* axis, int32_t control) {
    TakeEvents();
    Send(axis, control);
    const Events events = TakeEvents();
    REQUIRE(events.size() == 1);
    CHECK(events[0].name == axis);
    return events[0].data;
  }

  void TrimTo(const char* axis, int32_t offset) {
    Surface(axis, offset);
    Command(kAutoTrim);
    Surface(axis, 0);
  }
};

}

TEST_CASE_FIXTURE(Airborne, "a trimmed surface stays while its control returns to the centre") {
  for (const auto& [axis, side] : {std::pair{kElevator, 1}, {kAilerons, -1}, {kRudder, 1}}) {
    CAPTURE(axis);
    CHECK(Surface(axis, side * 5000) == side * 5000);
    Command(kAutoTrim);
    CHECK(Surface(axis, side * 6000) == side * 6000);
    CHECK(Surface(axis, side * 3000) == side * 5000);
    CHECK(Surface(axis, side * -1000) == side * 4000);
    CHECK(Surface(axis, side * 16000) == side * 16383);
    CHECK(Surface(axis, 0) == side * 5000);
  }
}

TEST_CASE_FIXTURE(Airborne, "the offsets unwind one axis after another") {
  TrimTo(kElevator, 400);
  TrimTo(kRudder, -300);
  Surface(kElevator, 16300);

  Command(kResetAutoTrim);
  Frames(2);
  CHECK(TakeEvents() == Events{{kElevator, 16518}, {kElevator, 16336}});
  Frames(1);
  CHECK(TakeEvents() == Events{{kElevator, 16300}, {kRudder, -118}});
  Frames(5);
  CHECK(TakeEvents() == Events{{kRudder, 0}});
}

TEST_CASE_FIXTURE(Airborne, "trimming anew stops the unwinding, but only in a running flight") {
  TrimTo(kElevator, 1000);
  Command(kResetAutoTrim);
  SimStop();
  Command(kAutoTrim);
  Frames(1);
  SimStart();
  Command(kAutoTrim);
  Frames(9);
  CHECK(Surface(kElevator, 0) == 818);
}

TEST_CASE_FIXTURE(Airborne, "the trim is dropped at once on the ground and with each load") {
  TrimTo(kAilerons, 2000);
  Surface(kAilerons, 70);

  SUBCASE("trimming on the ground") {
    SetOnGround(true);
    Command(kAutoTrim);
  }
  SUBCASE("resetting on the ground") {
    SetOnGround(true);
    Command(kResetAutoTrim);
  }
  SUBCASE("another flight") { LoadFlight(); }
  SUBCASE("another aircraft") { LoadAircraft("Jet"); }

  CHECK(TakeEvents() == Events{{kElevator, 0}, {kAilerons, 70}, {kRudder, 0}});
  CHECK(Surface(kAilerons, 0) == 0);
}
