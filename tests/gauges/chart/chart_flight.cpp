/*
 * Performs the pilot's gestures on the chart gauge and reads back its texts, pixels and saved
 * settings. A gesture goes to the gauge's window and then settles, so tests see the finished
 * result; one that needs the moment before has to call Gauge() itself. The text watch is tied to
 * the loaded Dialmark, so Start() creates it after loading and Stop() drops it before unloading.
 */
#include "tests/gauges/chart/chart_flight.h"

#include <algorithm>
#include <filesystem>

#include "platform/text.h"

ChartFlight::ChartFlight() {
  for (const char* key : {"Start", "Last"}) {
    settings.WriteText("ChartFolder", key, charts);
    settings.WriteText("PlateFolder", key, plates);
  }
}

void ChartFlight::Recent(const std::string& prefix, const std::string& file, const Texts& lines) {
  // The length of the saved list is the next free number: after MapSlot.0 and MapSlot.1 comes
  // MapSlot.2.
  const std::string section = prefix + std::to_string(SavedList(prefix).size());
  settings.WriteSection(section, lines);
  settings.WriteText(section, "File", file);
}

void ChartFlight::Start(bool holdWorkers) {
  Stop();
  gauges.Load();
  texts.emplace(gauges.Dialmark());
  // The workers are held before the gauge opens, so that not even its first job gets through.
  if (holdWorkers) gauges.workers->Hold();
  Gauge().Open();
  Settle();
}

void ChartFlight::Stop() {
  // There are no workers to wait for when Start() calls this the first time. Otherwise they finish
  // before their DLL is let go.
  if (gauges.workers) gauges.workers->Wait();
  texts.reset();
  gauges.Unload();
}

void ChartFlight::Click(Spot at, Button button) {
  Gauge().Click(at.x, at.y, button);
  Settle();
}

void ChartFlight::Click(const std::string& text, Button button) { Click(Find(text), button); }

// An item's number is the index of its text in the strip, so MenuItem has to keep the strip's
// order.
void ChartFlight::Menu(MenuItem item, Button button) {
  // The strip is the first picture that the gauge prepares.
  const POINT at = texts->prepared.at(item).at;
  Click(Spot{at.x, at.y}, button);
}

void ChartFlight::Move(Spot to) {
  Gauge().Move(to.x, to.y);
  Settle();
}

void ChartFlight::Drag(Spot from, Spot to) {
  Gauge().Drag(from.x, from.y, to.x, to.y);
  Settle();
}

void ChartFlight::Wheel(Spot at, int notchesUp) {
  Gauge().Wheel(at.x, at.y, notchesUp);
  Settle();
}

void ChartFlight::PageCommand(int command) {
  gauges.Command(command);
  Settle();
}

Texts ChartFlight::Shown() const {
  Texts shown;
  for (const standin::DrawnText& drawn : texts->shown) shown.push_back(platform::Narrow(drawn.text));
  return shown;
}

bool ChartFlight::Shows(const std::string& text) const { return std::ranges::count(Shown(), text) != 0; }

Spot ChartFlight::Find(const std::string& text) const {
  // From the back, since what is drawn last lies on top.
  const auto& shown = texts->shown;
  const auto found =
      std::ranges::find(shown.rbegin(), shown.rend(), platform::Widen(text), &standin::DrawnText::text);
  INFO("looking for ", text, " in ", Shown());
  // A missing text ends the test here, with the shown texts in the message. The extra parentheses
  // keep doctest from trying to print the iterators.
  REQUIRE((found != shown.rend()));
  return {found->at.x, found->at.y};
}

Spot ChartFlight::ImageAt(Spot at) {
  const POINT place = samples::PlaceOf(Pixel(at));
  return {place.x, place.y};
}

std::string ChartFlight::Saved(const std::string& section, const std::string& key) const {
  return settings.ReadText(section, key, 4096, "(none)");
}

Texts ChartFlight::SavedList(const std::string& prefix) const {
  Texts titles;
  // Stops at the first number without a File, so entries behind a gap are not seen. Coast.bmp
  // yields the title Coast.
  for (;;) {
    const std::string file = settings.ReadText(prefix + std::to_string(titles.size()), "File", MAX_PATH);
    if (file.empty()) return titles;
    titles.push_back(std::filesystem::path(file).stem().string());
  }
}
