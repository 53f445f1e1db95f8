// The commands by which keys and joystick buttons switch the chart gauge's pages.
#pragma once

#include <cstdint>

namespace chart {

// The numbers are those of Dialmark's command catalogue.
enum class PageCommand : int32_t {
  ToggleMapAndPlate = 1,
  ToggleImageAndList,
  ToggleLists,
  Cycle,
  ShowMap,
  ShowPlate,
  ShowNavaids,
  ShowAirports,
};

// Does nothing while the panel is closed, or for a number that is no command.
void RunPageCommand(PageCommand command);

}
