/*
 * Takes the chart gauge through its pages in one sitting, opening and closing it with the same key
 * chord. Each helper starts on the page where the one before it stopped, so they cannot be
 * reordered freely. The plate chosen in the search, for one, is expected again when the last step
 * turns the page. Clicks go to fixed points on the maps and to texts on the other pages.
 */
#include "demo/scripted/chart_chapters.h"

#include "demo/scripted/narration.h"
#include "demo/scripted/pilot.h"

namespace demo {
namespace {

using standin::Button;

constexpr POINT kMiddle{300, 200};

void BrowseCharts(GaugeUser& gauge) {
  for (const POINT place : {POINT{470, 340}, POINT{540, 185}, POINT{285, 192}}) {
    gauge.ClickWithKey(VK_SHIFT, place);
  }
  Step("Open it with Ctrl+Shift+M, and draw a route with Shift and three clicks", gauge.Read("Terminal"),
       "Port Alder Terminal");
  gauge.KeepPicture("chart");

  gauge.ClickAt(kMiddle, Button::Middle);
  Step("A middle click opens the chart folder", gauge.Read("Selwick"), "Selwick.png");
  gauge.KeepPicture("chart-browser");
}

void UseIndexMap(SampleFlight& flight, GaugeUser& gauge) {
  constexpr POINT kSouthWest{120, 290};
  gauge.ClickMenu("Idx");
  // The pointer is moved on the window itself, past GaugeUser, so the waiting that its clicks
  // include has to be done here.
  flight.gauges.Chart().Move(kSouthWest.x, kSouthWest.y);
  flight.Settle();
  Step("Click \"Idx\" and point at a sheet", gauge.Read("@"), "@Alder Coast");
  gauge.KeepPicture("index-map");

  gauge.ClickAt(kSouthWest, Button::Right);
  Step("A right click opens it", gauge.Read("Kestle"), "Kestle");
}

void FindPlate(GaugeUser& gauge) {
  gauge.ClickMenu("IAP");
  gauge.ClickMenu("IAP");
  // The right click goes back from the plates to the airports, where "XPAL" can be found.
  gauge.Click("ILS", Button::Right);
  Step("Click \"IAP\" twice for the plate search, and go back to its airports", gauge.Read("XPAL"),
       "XPAL [2]");
  gauge.KeepPicture("plate-search");

  gauge.Click("XPAL");
  gauge.Click("ILS RWY 27");
  Step("Choose the airport and a plate", gauge.Read("ILS"), "ILS RWY 27");
  gauge.KeepPicture("plate");

  gauge.ClickAt(kMiddle, Button::Middle);
  gauge.Click("XPAL");
  Step("A middle click opens the plate folder", gauge.Read("RWY 18"), "ILS RWY 18.png");
  gauge.KeepPicture("plate-browser");
}

void TuneRadios(SampleFlight& flight, GaugeUser& gauge) {
  gauge.ClickMenu("Apt");
  // Two clicks are enough for 127.85 to become active on COM1. The ILS gets a third, and its
  // course of 268 is expected in OBS1 as well.
  for (int click = 0; click < 3; ++click) gauge.Click("110.30");
  for (int click = 0; click < 2; ++click) gauge.Click("127.85");
  Step("Click \"Apt\", then the ILS three times and the ATIS twice", flight.DescribeRadios(),
       "COM1 127.85 (standby 122.80), NAV1 110.30 (standby 108.00), OBS1 268");
  gauge.KeepPicture("airports");

  // Throws away what the earlier clicks have sent, so that the next step sees the VOR's event
  // alone.
  flight.TakeReceived();
  gauge.ClickMenu("NAV");
  gauge.Click("114.30");
  // 0x1430 is 114.30 without its leading 1, packed as the radios' codes are.
  Step("Click \"NAV\", then a VOR", flight.TakeReceived(), "key event 66447 (0x1430)");
  gauge.KeepPicture("navaids");

  Tap(flight, "Ctrl+Shift+N");
  flight.Settle();
  Step("Ctrl+Shift+N turns to the next page", gauge.Read("ILS"), "ILS RWY 27");
}

}

void UseChartGauge(SampleFlight& flight) {
  Chapter("The chart gauge");
  // Made before the gauge is opened, because the menu strip is prepared once and ClickMenu looks
  // for its captions among the prepared texts.
  GaugeUser gauge(flight, flight.gauges.Chart());
  Tap(flight, "Ctrl+Shift+M");
  flight.Settle();
  BrowseCharts(gauge);
  UseIndexMap(flight, gauge);
  FindPlate(gauge);
  TuneRadios(flight, gauge);
  Tap(flight, "Ctrl+Shift+M");
}

}
