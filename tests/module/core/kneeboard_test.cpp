#include "platform/profile.h"
#include "tests/support/flight.h"

namespace {

enum { kToggle = 3, kNext = 4, kPrevious = 5 };

Events Pages(std::initializer_list<int32_t> pages) {
  Events events;
  for (const int32_t page : pages) events.push_back({"KNEEBOARD_VIEW", page});
  return events;
}

}

TEST_CASE_FIXTURE(Flight, "paging visits the offered pages, wraps, and is remembered") {
  LaunchWith("[KneeBoard]\nPageMask=1000000000000101\nStartPage=1\n");
  for (const int command : {kToggle, kNext, kNext, kNext, kPrevious, kPrevious}) Command(command);
  CHECK(TakeEvents() == Pages({2, 3, 16, 1, 16, 3}));

  Restart();
  CHECK(platform::Profile(SettingsFile()).ReadInt("KneeBoard", "StartPage", -1) == 2);
  Command(kToggle);
  CHECK(TakeEvents() == Pages({3}));
}

TEST_CASE_FIXTURE(Flight, "with no page offered, paging stays and sends nothing") {
  LaunchWith("[KneeBoard]\nStartPage=4\n");
  Command(kNext);
  Command(kPrevious);
  Command(kPrevious);
  CHECK(TakeEvents().empty());
  Command(kToggle);
  CHECK(TakeEvents() == Pages({5}));
}

TEST_CASE_FIXTURE(Flight, "the pilot's own kneeboard key reaches the simulator once") {
  Launch();
  Send("KNEEBOARD_VIEW");
  CHECK(TakeEvents() == Pages({0}));
}
