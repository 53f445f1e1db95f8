// Settings, page commands, and the gauge's start and end.
#include "gauges/chart/state/settings.h"
#include "tests/gauges/chart/chart_flight.h"

using namespace samples;

namespace {

struct WithBoth : ChartFlight {
  WithBoth() {
    WriteImage(charts + "Coast.bmp", 2000, 1000, Quadrants(2000, 1000));
    WriteImage(plates + "ILS.bmp", 300, 200, Quadrants(300, 200));
    Recent("MapSlot.", charts + "Coast.bmp");
    Recent("IapSlot.", plates + "ILS.bmp");
  }

  // The gauge saves its main page when it is disconnected, and goes on from there when it is opened again.
  void Reconnect() {
    Gauge().Close();
    Gauge().Serve(fsx::GaugeService::Disconnect);
    Gauge().Open();
    Settle();
  }

  // ChartMode is written at the disconnect, hence the reconnect before it is read. The answer is
  // one digit, 0 to 3.
  std::string Mode() {
    Reconnect();
    return Saved("Viewer", "ChartMode");
  }
};

}

TEST_CASE_FIXTURE(ChartFlight, "settings beyond their limits are replaced") {
  const chart::Settings& read = chart::ViewerSettings;
  // Writes one text under eleven keys, loads, and turns the fields back into the units of the
  // file: the radius is held in degrees of 60 miles, the period in ticks, 18 to the second.
  const auto load = [&](const char* value) {
    settings.WriteText("Controls", "WheelSensivity", value);
    settings.WriteText("Navaids", "RangeExt", value);
    for (const char* key : {"Radius", "UpdatePeriod"}) settings.WriteText("Airports", key, value);
    for (const char* key :
         {"FontSize", "Interpolation", "MRUsize", "ChartMode", "MenuAlpha", "CaptionAlpha", "RouteWidth"}) {
      settings.WriteText("Viewer", key, value);
    }
    chart::LoadSettings();
    return std::vector<double>{1.0 * read.wheelSensitivity,
                               read.AirportRadius * 60,
                               read.ListRefreshTicks / 18.0,
                               read.rangeExt,
                               1.0 * read.fontSize,
                               1.0 * read.interpolation,
                               1.0 * read.mruSize,
                               1.0 * read.chartMode,
                               std::round(read.menuOpacity * 100),
                               1.0 * (read.captionColor >> 24),
                               read.routeWidth};
  };
  using Row = std::vector<double>;
  CHECK(load("") == Row{20, 60, 60, 0, 15, 3, 10, 0, 50, 127, 3});
  // A value out of range is either moved to the nearest limit, as the font size is to 6, or
  // replaced by the default, as the wheel's is by 20. A period of 0 or -1 becomes 3600 seconds.
  CHECK(load("-1") == Row{20, 60, 3600, 0, 6, 0, 2, 0, 50, 127, 3});
  CHECK(load("0") == Row{0, 60, 3600, 0, 6, 0, 2, 0, 0, 0, 3});
  CHECK(load("10") == Row{10, 10, 10, 10, 10, 7, 10, 3, 10, 25, 10});
  // The period stops at INT_MAX / 18 = 119304647 seconds, since 1500000000 times 18 would not fit
  // in an int.
  CHECK(load("1500000000") == Row{15e8, 15e8, INT_MAX / 18, 100, 18, 7, 1000, 3, 50, 127, 3});

  // The text is hexadecimal ARGB. Neither an unreadable colour nor 0, which would be fully
  // transparent, is taken; both give opaque blue.
  for (const auto& [text, colour] :
       {std::pair{"80FF0000", 0x80FF0000}, {"zz", 0xFF0000FF}, {"0", 0xFF0000FF}}) {
    settings.WriteText("Viewer", "RouteColor", text);
    chart::LoadSettings();
    CHECK(read.routeColor == colour);
  }
}

TEST_CASE_FIXTURE(WithBoth, "each page command leads from each main page to its own") {
  constexpr int kCommandFor[] = {5, 6, 8, 7};  // Map, Plate, Airports, Navaids
  // The place in the text is the page set out from, and the digit there is the page reached. For
  // command 1, 1023 means that Map and Plate change places while Airports and Navaids stay.
  const std::pair<int, std::string> cases[] = {
      {1, "1023"}, {2, "3210"}, {3, "0132"}, {4, "3201"}, {9, "0123"}};
  WriteImage(charts + "Coast.bmp", 8, 8, Plain(kTopLeft));
  Start();
  for (const auto& [command, expected] : cases) {
    std::string reached;
    for (const int from : kCommandFor) {
      gauges.Command(from);
      gauges.Command(command);
      reached += Mode();
    }
    INFO("command ", command);
    CHECK(reached == expected);
  }

  PageCommand(6);
  CHECK(Shown() == Texts{"ILS"});
  // A command to a closed window is ignored: the plate, mode 1, is still the page after reopening.
  Gauge().Close();
  gauges.Command(5);
  CHECK(Mode() == "1");
}

TEST_CASE_FIXTURE(WithBoth, "a joystick button that Ventrix has bound turns the page") {
  constexpr char kButton[] = "joystick:0:button:3";
  Start();
  LaunchWith(std::string("[WTControls]\nDialmark;-1;1;ffff;0;") + kButton + ";0\n");
  Press(kButton);
  Release(kButton);
  Settle();
  CHECK(Shown() == Texts{"ILS"});

  // The binding outlives the gauges.
  Stop();
  // No check follows: it is enough that the button gets through with the gauges gone.
  Press(kButton);
  Release(kButton);
}

TEST_CASE_FIXTURE(WithBoth, "a command in the chart browser does not take the plate for a chart") {
  Start();
  Menu(kIap);
  Menu(kRecentCharts);
  Click("Loading image...");
  PageCommand(1);
  CHECK(Shows("Coast.bmp"));

  // Nor do the browser's lines stay behind as a list of airports.
  PageCommand(2);
  CHECK(Shown() == Texts{"Any click - Close"});
  Stop();
  // Had the plate been taken for a chart, ILS would stand in this list too.
  CHECK(SavedList("MapSlot.") == Texts{"Coast"});
}

TEST_CASE_FIXTURE(WithBoth, "a gauge that is started again after a disconnect goes on where it was") {
  Start();
  Click(kMiddle, Button::Right);
  const std::vector<Gdiplus::ARGB> chart = Gauge().Pixels();
  Menu(kIap);
  Click(Spot{550, 5});
  const std::vector<Gdiplus::ARGB> plate = Gauge().Pixels();

  Reconnect();
  // The second pair of parentheses hands doctest a plain bool, so a failure does not print two
  // whole pictures.
  CHECK((Gauge().Pixels() == plate));
  PageCommand(5);
  CHECK((Gauge().Pixels() == chart));

  // With the panel open a disconnect takes only the font.
  Gauge().Serve(fsx::GaugeService::Disconnect);
  // The 1 is left from the reconnect above. The chart, page 0, is open by now, so this disconnect
  // has not saved the page.
  CHECK(Saved("Viewer", "ChartMode") == "1");
  Click(kMiddle);
  CHECK((Gauge().Pixels() == chart));
  Stop();
  CHECK(SavedList("MapSlot.") == Texts{"Coast"});
}

TEST_CASE_FIXTURE(WithBoth, "the window comes back where the pilot left it") {
  Start();
  Gauge().MoveTo(250, 100);
  Gauge().Resize(500, 300);
  Start();
  const platform::Profile windows(folders.simulator + "Gauges\\missionpanels.cfg");
  // Fractions of a screen of 1000 by 800: 250/1000 and 100/800, then 500/1000 and 300/800.
  CHECK(windows.ReadText("Window00", "window_pos", 99) == "0.250,0.125");
  CHECK(windows.ReadText("Window00", "window_size", 99) == "0.500,0.375");
  CHECK(Gauge().Size().cx == 500);
}

TEST_CASE_FIXTURE(WithBoth, "the menu strip lets the chart through until the pointer enters it") {
  Start();
  constexpr Spot kOnStrip{2, 2};
  // The strip's solid grey has a red of 128, so more than 180 must come from the chart below it.
  CHECK(Gdiplus::Color(Pixel(kOnStrip)).GetR() > 180);
  Move(kOnStrip);
  CHECK(Pixel(kOnStrip) == 0xFF808080);
  Move(kMiddle);
  PageCommand(7);
  // On a list page there is no chart to let through, and the strip is solid even with the pointer
  // away from it.
  CHECK(Pixel(kOnStrip) == 0xFF808080);
}
