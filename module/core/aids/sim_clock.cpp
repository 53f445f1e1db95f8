/*
 * Reads the PC's clock once, in UTC, and sends the year, day of year, hour and minute to the
 * simulator as key events.
 */
#include "module/core/aids/sim_clock.h"

#include <chrono>

#include "module/core/simulator.h"

namespace sim_clock {
namespace {

enum KeyEvent : uint32_t {
  ZuluHours = 0x1021B,
  ZuluMinutes = 0x1021C,
  ZuluDay = 0x1021D,
  ZuluYear = 0x1021E
};

// Counted from 0.
uint32_t DayOfYear(const SYSTEMTIME& time) {
  using namespace std::chrono;
  const year thisYear(time.wYear);
  // 1 March gives 59, or 60 in a leap year.
  return (sys_days(thisYear / time.wMonth / time.wDay) - sys_days(thisYear / January / 1)).count();
}

}

void SetSimTimeFromClock() {
  SYSTEMTIME now;
  GetSystemTime(&now);

  const auto& send = core::PanelServices().trigger_key_event;
  send(ZuluYear, now.wYear);
  send(ZuluDay, DayOfYear(now));
  send(ZuluHours, now.wHour);
  send(ZuluMinutes, now.wMinute);
}

}
