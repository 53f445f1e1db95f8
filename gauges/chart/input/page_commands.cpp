/*
 * Works out the page that a command leads to from the current one, goes there, and loads the
 * current slot's image if that page shows one. A toggle between two pages does nothing from a
 * third.
 */
#include "gauges/chart/input/page_commands.h"

#include <optional>

#include "gauges/chart/display/loading.h"
#include "gauges/chart/state/pages.h"
#include "gauges/chart/state/settings.h"
#include "gauges/chart/state/view.h"

namespace chart {
namespace {

// Where each main page leads: from Map, Plate, Airports and Navaids.
constexpr Page kCounterpart[] = {Page::Navaids, Page::Airports, Page::Plate, Page::Map};
// Same order as above: Map leads to Navaids, then Plate, Airports and back to Map.
constexpr Page kNextInCycle[] = {Page::Navaids, Page::Airports, Page::Map, Page::Plate};

std::optional<Page> OtherOf(Page a, Page b) {
  if (Pages.page != a && Pages.page != b) return std::nullopt;
  return Pages.page == a ? b : a;
}

std::optional<Page> TargetOf(PageCommand command) {
  switch (command) {
    case PageCommand::ToggleMapAndPlate: return OtherOf(Page::Map, Page::Plate);
    // The mode is an index here without a check, so both tables need an entry for each value it
    // can take.
    case PageCommand::ToggleImageAndList: return kCounterpart[static_cast<int>(Pages.mode)];
    case PageCommand::ToggleLists: return OtherOf(Page::Airports, Page::Navaids);
    case PageCommand::Cycle: return kNextInCycle[static_cast<int>(Pages.mode)];
    case PageCommand::ShowMap: return Page::Map;
    case PageCommand::ShowPlate: return Page::Plate;
    case PageCommand::ShowNavaids: return Page::Navaids;
    case PageCommand::ShowAirports: return Page::Airports;
  }
  // Reached by a number that is no command.
  return std::nullopt;
}

}

void RunPageCommand(PageCommand command) {
  // The panel may be opened before the gauge is initialised.
  if (!View.panelOpen || !SettingsLoaded) return;
  const std::optional<Page> target = TargetOf(command);
  if (target && ShowsImage(Pages.SetPage(*target))) LoadChart(CurrentSlot());
}

}
