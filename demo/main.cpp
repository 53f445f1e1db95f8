// The demonstration: both DLLs in the stand-in, flown by the user or, with --scripted, by a script.
#include <cstdio>
#include <exception>
#include <string_view>

#include "demo/live/live_flight.h"
#include "demo/sample_flight.h"
#include "demo/scripted/scripted_flight.h"

int main(int count, char** arguments) try {
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  std::puts("Drawing the charts and plates of the Alder Coast...");
  demo::SampleFlight flight;
  if (count > 1 && arguments[1] == std::string_view("--scripted")) {
    demo::FlyScript(flight);
  } else {
    demo::FlyLive(flight);
  }
  return 0;
} catch (const std::exception& failure) {
  std::fprintf(stderr, "The demonstration failed: %s\n", failure.what());
  return 1;
}
