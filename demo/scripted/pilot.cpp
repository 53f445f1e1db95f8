/*
 * Gives the script its input and its reading of the screen. A click on a text looks it up among
 * the texts that the watch has recorded, takes its place and presses there. It then lets the
 * flight settle, so the next reading finds the outcome. Reading a missing text gives an empty
 * string, whereas clicking one throws.
 */
#include "demo/scripted/pilot.h"

#include <ranges>
#include <stdexcept>

#include "demo/scripted/narration.h"
#include "platform/text.h"
#include "standin/desktop/messages.h"

namespace demo {
namespace {

using standin::DrawnText;

const DrawnText* Find(const std::vector<DrawnText>& texts, const std::string& piece) {
  // Searched from the last drawn to the first, as later texts lie on top. The result points into
  // the list and does not outlast a change to it.
  for (const DrawnText& drawn : texts | std::views::reverse) {
    if (drawn.text.find(platform::Widen(piece)) != drawn.text.npos) return &drawn;
  }
  return nullptr;
}

POINT PlaceOf(const std::vector<DrawnText>& texts, const std::string& piece) {
  const DrawnText* drawn = Find(texts, piece);
  if (!drawn) throw std::runtime_error("the gauge does not show " + piece);
  return drawn->at;
}

}

void Tap(SampleFlight& flight, const std::string& input) {
  flight.Press(input);
  flight.Release(input);
}

// The cameras glide in real time, so frames alone would not get them there.
std::string ViewAtRest(SampleFlight& flight) {
  constexpr int kStillFrames = 3;
  // Counts frames in a row that wrote no view. One write sets it back to 0, so a glide that pauses
  // for two frames is not taken for its end.
  int still = 0;
  standin::PumpUntil([&] {
    const int writes = flight.view.writes;
    flight.Frames();
    still = flight.view.writes == writes ? still + 1 : 0;
    return still == kStillFrames;
  });
  return flight.DescribeView();
}

std::string GaugeUser::Read(const std::string& piece) const {
  const DrawnText* drawn = Find(texts_.shown, piece);
  if (!drawn) return {};
  std::string text = platform::Narrow(drawn->text);
  // For a text of blanks alone the search gives npos, and adding 1 makes it 0, so everything is
  // erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text.erase(0, text.find_first_not_of(' '));
}

void GaugeUser::Click(const std::string& piece, standin::Button button) {
  ClickAt(PlaceOf(texts_.shown, piece), button);
}

// The menu strip is prepared once, and then lies in the gauge's corner.
void GaugeUser::ClickMenu(const std::string& caption) { ClickAt(PlaceOf(texts_.prepared, caption)); }

void GaugeUser::ClickAt(POINT place, standin::Button button) {
  window_.Click(place.x, place.y, button);
  flight_.Settle();
}

void GaugeUser::ClickWithKey(int key, POINT place) {
  // Held until ClickAt has settled, so that whatever the click sets off still finds the key down.
  flight_.gauges.heldKeys = {key};
  ClickAt(place);
  flight_.gauges.heldKeys.clear();
}

void GaugeUser::KeepPicture(const std::string& name) const { demo::KeepPicture(*window_.Picture(), name); }

}
