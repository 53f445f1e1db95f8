// The fixture of the chart gauge's tests: a pilot with a mouse, who sees the gauge's pixels and reads its
// texts.
#pragma once

#include <optional>
#include <ostream>

#include "platform/profile.h"
#include "standin/gauges/text_watch.h"
#include "standin/samples/test_images.h"
#include "tests/support/flight.h"

using standin::Button;
using Texts = std::vector<std::string>;

struct Spot {
  bool operator==(const Spot&) const = default;
  friend std::ostream& operator<<(std::ostream& out, Spot spot) { return out << spot.x << ',' << spot.y; }

  int x, y;
};

// Every gesture is followed by frames until the gauge has settled, unless the workers are held.
struct ChartFlight : Flight {
  enum MenuItem { kMap, kRecentCharts, kIdx, kIndexMaps, kIap, kRecentPlates, kNextPlate, kNav, kApt };

  static constexpr Spot kMiddle{300, 200};  // of a gauge of 600 by 400
  static constexpr Gdiplus::ARGB kBlack = 0xFF000000;
  static constexpr char kError[] = "No chart selected or insufficient memory to load image.";

  // Points both kinds of folder at `charts` and `plates`.
  ChartFlight();

  // Adds a file, which need not exist, as the next entry of a recent list.
  void Recent(const std::string& prefix, const std::string& file, const std::vector<std::string>& lines = {});

  // Loads Dialmark, anew if it is loaded, and opens the gauge.
  void Start(bool holdWorkers = false);
  void Stop();

  standin::GaugeWindow& Gauge() { return gauges.Chart(); }
  void Click(Spot at, Button button = Button::Left);
  void Click(const std::string& text, Button button = Button::Left);
  void Menu(MenuItem item, Button button = Button::Left);
  void Move(Spot to);
  void Drag(Spot from, Spot to);
  void Wheel(Spot at, int notchesUp);
  void PageCommand(int command);

  // The texts of the last repaint, the menu strip's aside, with each character cut to eight bits.
  Texts Shown() const;
  bool Shows(const std::string& text) const;
  Spot Find(const std::string& text) const;

  Gdiplus::ARGB Pixel(Spot at) { return Gauge().Pixel(at.x, at.y); }

  // The pixel of an image of samples::Coordinates that is shown there.
  Spot ImageAt(Spot at = kMiddle);

  std::string Saved(const std::string& section, const std::string& key) const;

  // The file titles of a recent list as it was saved.
  Texts SavedList(const std::string& prefix) const;

  const std::string charts = folders.user + "Charts\\";
  const std::string plates = folders.user + "Plates\\";
  const platform::Profile settings{folders.settings + "Folioscope.cfg"};
  std::optional<standin::TextWatch> texts;
};
