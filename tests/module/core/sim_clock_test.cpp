#include "standin/import_override.h"
#include "tests/support/flight.h"

namespace {

void WINAPI EndOfLeapYear(SYSTEMTIME* time) { *time = {2012, 12, 1, 31, 23, 59, 30, 0}; }

}

TEST_CASE("the simulator's clock is set from the PC's when the mode says so") {
  const KeyEvents set = {{0x1021E, 2012}, {0x1021D, 365}, {0x1021B, 23}, {0x1021C, 59}};
  const struct {
    int mode;
    KeyEvents atStart, atFlightLoad;
  } cases[] = {{0, {}, {}}, {1, set, {}}, {2, set, set}, {7, set, {}}, {8, {}, {}}};

  for (const auto& expected : cases) {
    CAPTURE(expected.mode);
    Flight flight;
    standin::PutFile(flight.SettingsFile(), "[SimulatorTime]\nTimeSetMode=" + std::to_string(expected.mode));
    flight.LoadVentrix();
    const standin::ImportOverride clock(flight.Ventrix(), "kernel32.dll", "GetSystemTime", EndOfLeapYear);
    flight.StartVentrix();
    CHECK(flight.TakeKeyEvents() == expected.atStart);
    flight.LoadFlight();
    CHECK(flight.TakeKeyEvents() == expected.atFlightLoad);
  }
}
