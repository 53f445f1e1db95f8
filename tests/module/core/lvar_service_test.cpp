#include "tests/support/flight.h"

namespace {

using standin::BytesOf;

std::string Request(uint32_t cookie, std::string name) {
  name.resize(56);
  return BytesOf(cookie) + name;
}

std::string Reply(auto value, uint32_t cookie) {
  return BytesOf(value) + BytesOf(cookie) + std::string(4, '\0');
}

}

TEST_CASE_FIXTURE(Flight, "each request for a local variable is answered in turn with its cookie") {
  const std::string longestName(56, 'n');
  panels.Lvar("Flaps") = 2.5;
  panels.Lvar(longestName) = -1;
  Launch();

  for (const std::string& request : {Request(7, "Flaps"), Request(8, "Nothing"), Request(9, longestName)}) {
    simConnect.data.WriteArea("Ventrix.LvarRequest", request);
  }
  Deliver();

  constexpr uint64_t kQuietNan = 0x7FF8000000000000;
  CHECK(simConnect.data.areaWrites["Ventrix.LvarReply"] ==
        std::vector{Reply(2.5, 7), Reply(kQuietNan, 8), Reply(-1.0, 9)});
  CHECK(panels.FindVariable("Nothing") == fsx::kNoNamedVariable);
}
