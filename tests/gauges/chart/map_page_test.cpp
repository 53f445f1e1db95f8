// Panning, zooming and marking a chart.
#include "gauges/chart/display/markings.h"
#include "platform/text.h"
#include "tests/gauges/chart/chart_flight.h"

using namespace samples;

namespace {

constexpr Gdiplus::ARGB kRouteColor = 0xFFFF00FF;

struct MapPage : ChartFlight {
  MapPage() { settings.WriteText("Viewer", "RouteColor", "FFFF00FF"); }

  // The chart starts at its middle, unless the lines say otherwise.
  void StartWith(int width, int height, const Pattern& pattern, Texts lines = {}) {
    WriteImage(charts + "Coast.bmp", width, height, pattern);
    // Lines passed in replace the middle position as well, so a test that gives only a scale
    // leaves X and Y to the gauge.
    if (lines.empty()) lines = {"X=" + std::to_string(width / 2), "Y=" + std::to_string(height / 2)};
    Recent("MapSlot.", charts + "Coast.bmp", lines);
    Start();
  }

  // The route reaches the settings when the gauge stops, so a test must Start again before it goes
  // on.
  std::string SavedRoute() {
    Stop();
    return Saved("MapSlot.0", "Route");
  }
};

}

TEST_CASE_FIXTURE(MapPage, "dragging and the wheel move the chart as far as its edges") {
  StartWith(1000, 800, Coordinates);
  CHECK(ImageAt() == Spot{500, 400});
  CHECK(Shown() == Texts{"Coast"});

  // The chart goes with the pointer: 37 to the left and 50 down brings 500 + 37, 400 - 50 to the
  // middle.
  Drag({300, 200}, {263, 250});
  CHECK(ImageAt() == Spot{537, 350});
  // A notch moves the chart by 20 percent, the default sensitivity, of the pointer's distance from
  // the middle: 100, -50 gives 20, -10. Turning the other way reverses it.
  Wheel({400, 150}, -1);
  CHECK(ImageAt() == Spot{557, 340});
  Wheel({400, 150}, 2);
  CHECK(ImageAt() == Spot{517, 360});

  Drag({10, 30}, {590, 370});
  CHECK(ImageAt() == Spot{300, 200});
  // The middle can go down from 200 to 600 and one drag covers 340, so it takes two to reach the
  // bottom edge. There 700 + 298 and 600 + 198 make 998, 798.
  Drag({590, 370}, {10, 30});
  Drag({590, 370}, {10, 30});
  CHECK(ImageAt({598, 398}) == Spot{998, 798});
  CHECK(std::vector{Pixel({0, 399}), Pixel({599, 0}), Pixel({599, 399})} ==
        std::vector<Gdiplus::ARGB>(3, 0xFF808080));
}

TEST_CASE_FIXTURE(MapPage, "a chart smaller than the view stays in its middle, on black") {
  // The stored position is as far off as an int allows, and neither it nor the drag may shift a
  // chart that fits: (600 - 201) / 2 = 199.5 puts the left edge at 200.
  StartWith(201, 100, Coordinates, {"X=-2147483648", "Y=2147483647"});
  Drag({300, 200}, {100, 100});
  CHECK(ImageAt({201, 151}) == Spot{1, 1});
  CHECK(ImageAt({400, 249}) == Spot{200, 99});
  CHECK(std::vector{Pixel({199, 200}), Pixel({401, 200}), Pixel({300, 149}), Pixel({300, 250})} ==
        std::vector(4, kBlack));
}

TEST_CASE_FIXTURE(MapPage, "Ctrl and the wheel scale the chart about the middle of the view") {
  StartWith(1400, 1000, Quadrants(1400, 1000), {"X=650", "Y=500", "Route=650 480;"});
  const auto borderIsAt = [&](int x) {
    return Pixel({x - 3, 100}) == kTopLeft && Pixel({x + 3, 100}) == kTopRight;
  };
  // The quadrants meet at 700, which with 650 in the middle of the view is at 300 + 50.
  CHECK(borderIsAt(350));

  gauges.heldKeys = {VK_CONTROL};
  Wheel(kMiddle, 1);
  CHECK(Shows("105%"));
  Wheel(kMiddle, 30);
  CHECK(Shows("200%"));
  Wheel(kMiddle, -40);
  CHECK(Shown() == Texts{"Coast", "50%"});
  Stop();
  CHECK(Saved("MapSlot.0", "Scale") == "50");
  // Route points are stored in pixels of the current scale, so halving the scale halves 650 480.
  CHECK(Saved("MapSlot.0", "Route") == "325.0 240.0;");
}

TEST_CASE_FIXTURE(MapPage, "with Shift as well, the wheel in the strip's band picks the interpolation") {
  StartWith(700, 500, Plain(kTopLeft), {"Scale=150"});
  gauges.heldKeys = {VK_CONTROL, VK_SHIFT};
  // From the default 3 two notches lead to 5, which GDI+ calls NearestNeighbor. The turns stop at
  // 0 and 7 and do not wrap round.
  Wheel({500, 5}, 2);
  CHECK(Shows("NearestNeighbor 150%"));
  Wheel({500, 5}, -9);
  CHECK(Shows("Default 150%"));
  Wheel({500, 100}, 1);
  CHECK(Shows("150%"));
  Gauge().Wheel(500, 5, 9);
  Stop();
  CHECK(Saved("Viewer", "Interpolation") == "7");
}

TEST_CASE_FIXTURE(MapPage, "the right button fits the chart and goes back to the spot under the pointer") {
  StartWith(2400, 1200, Coordinates);
  Click(kMiddle, Button::Right);
  CHECK(Shows("2/2"));  // 33 percent: 792 by 396
  CHECK(Pixel({300, 1}) != Pixel({300, 2}));

  // The fitted chart starts at (600 - 792) / 2 = -96 and at 2, so the pointer is over (402 + 96) /
  // 0.33 = 1509 and 99 / 0.33 = 300. That spot must stay under it at full size.
  Click(Spot{402, 101}, Button::Right);
  CHECK(Shown() == Texts{"Coast"});
  CHECK(ImageAt({402, 101}) == Spot{1509, 300});
}

TEST_CASE_FIXTURE(MapPage, "Ctrl and the wheel go round the four ways of fitting") {
  StartWith(2000, 1000, Quadrants(2000, 1000), {"Zoomed=1", "X=500", "Y=250"});
  gauges.heldKeys = {VK_CONTROL};
  for (const char* name : {"2/3", "2/4", "Fit"}) {
    Wheel(kMiddle, 1);
    CHECK(Shown() == Texts{"Coast", name});
  }
  // 30 percent: 600 by 300.
  CHECK(std::vector{Pixel({5, 48}), Pixel({5, 51}), Pixel({594, 348}), Pixel({594, 351})} ==
        std::vector{kBlack, kTopLeft, kBottomRight, kBlack});
  Wheel(kMiddle, -1);
  Stop();
  CHECK(Saved("Viewer", "ZoomMode") == "4");
}

TEST_CASE_FIXTURE(MapPage, "a fitted chart follows the size of the gauge, whatever that is") {
  settings.WriteInt("Viewer", "ZoomMode", 1);
  StartWith(1600, 1600, Quadrants(1600, 1600), {"Zoomed=1", "Route=400 200;"});
  // A size of 0 leaves no room for any scale, and the route must come through it unchanged.
  for (const int size : {8, 0, 200}) {
    Gauge().Resize(size, size);
    Settle();
  }
  CHECK(std::vector{Pixel({10, 30}), Pixel({190, 170})} == std::vector{kTopLeft, kBottomRight});
  CHECK(SavedRoute() == "400.0 200.0;");
}

TEST_CASE_FIXTURE(MapPage, "Shift and the buttons add to a route, shorten it and clear it") {
  StartWith(1000, 800, Plain(kTopLeft));
  gauges.heldKeys = {VK_SHIFT};
  Click(Spot{50, 50});
  Click(kMiddle, Button::Middle);
  for (const Spot point : {Spot{100, 100}, {300, 100}, {300, 300}}) Click(point);
  CHECK(Pixel({200, 100}) == kRouteColor);
  CHECK(Pixel({300, 200}) == kRouteColor);

  // The right button takes back the last point only, and a drag with Shift moves the chart without
  // adding one: the line at 100 is then at 150.
  Click(kMiddle, Button::Right);
  CHECK(Pixel({300, 200}) == kTopLeft);
  Drag({300, 200}, {300, 250});
  CHECK(Pixel({200, 150}) == kRouteColor);
  CHECK(SavedRoute() == "300.0 300.0;500.0 300.0;");
}

TEST_CASE_FIXTURE(MapPage, "the route of a fitted chart is in the same place after a restart") {
  StartWith(2400, 1600, Quadrants(2400, 1600));
  Click(kMiddle, Button::Right);  // 25 percent
  gauges.heldKeys = {VK_SHIFT};
  Click(Spot{100, 120});
  Click(Spot{500, 120});
  const std::vector<Gdiplus::ARGB> before = Gauge().Pixels();
  // 100 / 0.25 is 400 on the full chart but is stored as 200: a fitted chart keeps its route as at
  // 50 percent.
  CHECK(SavedRoute() == "200.0 240.0;1000.0 240.0;");

  Start();
  CHECK(Pixel({250, 120}) == kRouteColor);
  CHECK((Gauge().Pixels() == before));
}

TEST_CASE_FIXTURE(MapPage, "a stored route is read to its sixteenth point or its first fault") {
  std::string sixteen;
  for (int i = 0; i < 16; ++i) sixteen += platform::Format("%d.5 -%d.5;", 100000 + i, 100000 + i);
  // A point counts only with its closing semicolon, and the first one that is not a number or is
  // too large ends the reading, so 5 6 is lost after nan. A seventeenth is dropped.
  const std::pair<std::string, std::string> cases[] = {
      {sixteen + "1 2;", sixteen}, {"1 2;3 4", "1.0 2.0;"}, {"1 2;nan 4;5 6;", "1.0 2.0;"}, {"1e30 2;", ""}};
  StartWith(100, 100, Plain(kTopLeft));
  Stop();
  for (const auto& [stored, kept] : cases) {
    settings.WriteText("MapSlot.0", "Route", stored);
    Start();
    if (kept == sixteen) {
      // A full route takes no further point from a click either.
      gauges.heldKeys = {VK_SHIFT};
      Click(kMiddle);
    }
    CHECK(SavedRoute() == kept);
  }
}

TEST_CASE_FIXTURE(MapPage, "the ruler follows the pointer, is fixed, and goes") {
  StartWith(1000, 800, Plain(kTopLeft));
  const std::vector<Gdiplus::ARGB> bare = Gauge().Pixels();
  const auto ctrlClick = [&](Spot at) {
    gauges.heldKeys = {VK_CONTROL};
    Click(at);
    gauges.heldKeys = {};
  };

  // Three clicks with Ctrl set the start, fix the end and remove the ruler. The key is let go in
  // between, as the ruler follows the pointer without it. 100 pixels / 96 is 1.04 inches.
  ctrlClick({200, 300});
  Move({200, 200});
  CHECK(Shows("0.0\xBA <1.04\" 26mm>"));
  ctrlClick({400, 300});
  Move({100, 100});
  CHECK(Shown() == Texts{"Coast"});
  CHECK(Pixel({300, 300}) != kTopLeft);
  CHECK(Pixel({200, 250}) == kTopLeft);
  ctrlClick(kMiddle);
  CHECK((Gauge().Pixels() == bare));

  // With both buttons; and a change of page takes it away.
  Gauge().Press(200, 300);
  Click(Spot{200, 300}, Button::Right);
  Gauge().Release(200, 300);
  Move({100, 300});
  CHECK(Shows("270.0\xBA <1.04\" 26mm>"));
  PageCommand(5);
  CHECK((Gauge().Pixels() == bare));
}

TEST_CASE_FIXTURE(MapPage, "the ruler measures inches of the chart, whatever the scale it is shown at") {
  // 96 dots to the inch. A chart of 2400 by 1600 fits the gauge at 25 percent.
  const struct {
    Texts slot;
    Spot from, to;
    const char* label;
  } cases[] = {
      {{"Scale=200"}, {100, 300}, {100, 108}, "0.0\xBA <1.00\" 25mm>"},
      {{"Scale=50"}, {100, 300}, {196, 300}, "90.0\xBA <2.00\" 51mm>"},
      {{"Zoomed=1"}, {100, 300}, {292, 300}, "90.0\xBA <8.00\" 203mm>"},
  };
  settings.WriteInt("Viewer", "ZoomMode", 1);
  WriteImage(charts + "Coast.bmp", 2400, 1600, Plain(kTopLeft));
  // Screen pixels are divided by the scale: 192 / 2 / 96 is 1 inch, 96 / 0.5 / 96 is 2, and 192 /
  // 0.25 / 96 is 8.
  for (const auto& [slot, from, to, label] : cases) {
    CAPTURE(label);
    settings.WriteSection("MapSlot.0", slot);
    settings.WriteText("MapSlot.0", "File", charts + "Coast.bmp");
    Start();
    gauges.heldKeys = {VK_CONTROL};
    Click(from);
    gauges.heldKeys = {};
    Move(to);
    CHECK(Shows(label));
    Stop();
  }
}

TEST_CASE("the ruler's bearing runs clockwise from the top, and its length goes by the chart's resolution") {
  const auto label = [](int dx, int dy) { return platform::Narrow(chart::RulerLabel(dx, dy, 300)); };
  CHECK(label(0, 0) == "0.0\xBA <0.00\" 0mm>");
  // dy grows downwards, so this points down and to the right: 180 less atan(300/400) = 36.9
  // degrees. The length is 500 / 300.
  CHECK(label(300, 400) == "143.1\xBA <1.67\" 42mm>");
  CHECK(label(-300, -300) == "315.0\xBA <1.41\" 36mm>");
}

TEST_CASE_FIXTURE(MapPage, "a gauge with nothing to do neither repaints nor allocates") {
  StartWith(1000, 800, Coordinates);
  const int repaints = Gauge().repaints;
  const standin::AllocationCounter allocations(gauges.Dialmark());
  // The counting starts before this move, so even a pointer moving over the chart must cost
  // nothing.
  Gauge().Move(200, 200);
  Frames(100);
  CHECK(Gauge().repaints == repaints);
  CHECK(allocations.Count() == 0);
}
