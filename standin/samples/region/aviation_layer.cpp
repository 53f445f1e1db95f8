/*
 * Draws the aviation data of a chart in two passes over ground that has already been painted. One
 * pass lays down zones, restricted areas, airways and roses; the other sets beacons and then
 * airfields with their data, so a caller can put other layers between the two. Places arrive in
 * miles, go through the projection, and are handled in pixels after that; only radii given in
 * miles are still multiplied by the scale. Nothing is left out for lying beyond the sheet, as the
 * canvas cuts it off.
 */
#include "standin/samples/region/aviation_layer.h"

#include "platform/text.h"
#include "standin/samples/region/symbols.h"

namespace samples {
namespace {

using platform::Format;

constexpr Colour kAirwayInk = 0x86B0D2;
constexpr double kRoseRadius = 96;  // pixels

// In hundreds of feet.
void DrawLimits(Canvas& canvas, Point at, const std::string& ceiling, const std::string& floor) {
  // The bar lies on the given point, with one figure on either side. The first line is centred 8
  // pixels above it and the second follows 1.15 * 14 = 16.1 pixels lower, about 8 below the bar. A
  // new text size needs a new offset.
  canvas.Text(at - Point{0, 8}, ceiling + '\n' + floor, {.size = 14, .colour = kChartMagenta, .bold = true});
  canvas.Stroke({at - Point{13, 0}, at + Point{13, 0}}, kChartMagenta, 1.5);
}

void DrawControlZone(Canvas& canvas, const Airfield& airfield, const Projection& to) {
  const Point at = to(airfield.place);
  const double mile = to.pixelsPerMile;
  // Radar fields return early, so they get neither the tint nor the dashed ring below, even when
  // they have a weather frequency. The label 2.2 miles south falls inside the 5 mile ring and the
  // one at 7.5 miles between the two rings, so each stands in the part it describes.
  if (airfield.control == Control::Radar) {
    for (const int miles : {5, 10}) canvas.Stroke(Arc(at, miles * mile), Mix(kChartMagenta, kWhite, 70), 3.5);
    DrawLimits(canvas, at + Towards(180, 2.2 * mile), "45", "SFC");
    DrawLimits(canvas, at + Towards(325, 7.5 * mile), "45", "15");
    return;
  }
  // The tint depends on weather and the dashed ring on the tower, independently: a field with both
  // gets both, and an uncontrolled field with weather gets the tint alone.
  if (airfield.weather) canvas.Vignette(at, 7 * mile, 14, kChartMagenta);
  if (airfield.control == Control::Tower) canvas.Stroke(Arc(at, 4.3 * mile), kChartBlue, 1.5, 7);
}

// The border is hatched on its inner side, given that it runs clockwise.
void DrawRestrictedArea(Canvas& canvas, const RestrictedArea& area, const Projection& to) {
  // The border must repeat its first point at the end. The loop takes sides as pairs of
  // neighbours, and the label's place relies on the repeat too.
  const Path border = to(area.border);
  canvas.Stroke(border, kChartBlue);
  Point sum{};
  for (size_t side = 0; side + 1 < border.size(); ++side) {
    const Point way = border[side + 1] - border[side];
    // Hatching keeps off the corners: a side of 20 pixels gets strokes at 4, 8, 12 and 16. Bearing
    // + 90 is to the right of the direction of travel, so a side running east is hatched
    // southwards.
    for (double along = 4; along < LengthOf(way) - 2; along += 4) {
      const Point foot = border[side] + Towards(BearingOf(way), along);
      canvas.Stroke({foot, foot + Towards(BearingOf(way) + 90, 7)}, kChartBlue, 0.5);
    }
    sum = sum + border[side];
  }
  // The mean of the corners. The repeated last point is neither summed nor counted, or it would
  // pull the label towards the first corner.
  canvas.Text(sum * (1.0 / (border.size() - 1)) - Point{0, 6}, area.label,
              {.colour = kChartBlue, .bold = true});
}

void DrawAirway(Canvas& canvas, const char* name, Point from, Point to) {
  const double bearing = BearingOf(to - from), turn = ReadableAlong(bearing);
  // The line stops 14 pixels short of each beacon, leaving room for its symbol. Bearings stand 96
  // + 22 = 118 pixels out, just beyond the rose. The lift of 9 pixels follows the turn of the text
  // rather than the airway, so that it is upwards as one reads.
  const Point clear = Towards(bearing, 14), above = Towards(turn, 9),
              radial = Towards(bearing, kRoseRadius + 22);
  const TextStyle style{.colour = kChartBlue, .turn = turn};
  canvas.Stroke({from + clear, to - clear}, kAirwayInk, 3);
  canvas.Text((from + to) * 0.5 + above, name,
              {.size = 12, .colour = kChartBlue, .bold = true, .turn = turn});
  canvas.Text(from + radial + above, Format("%03.0f\xB0", bearing), style);
  // Each end shows the bearing for leaving that beacon, so an airway marked 090 at one end has 270
  // at the other.
  canvas.Text(to - radial + above, Format("%03.0f\xB0", BearingOf(from - to)), style);
}

void DrawCompassRose(Canvas& canvas, Point at) {
  canvas.Stroke(Arc(at, kRoseRadius), kChartBlue);
  // The arrow ends 68 pixels from the centre, short of the figures, which are centred at 77.
  canvas.Arrow({at + Towards(0, 12), at + Towards(0, kRoseRadius - 28)}, kChartBlue, 0.5);
  for (int bearing = 0; bearing < 360; bearing += 5) {
    // The test for 30 has to come first, since multiples of 30 are also multiples of 10.
    const double length = bearing % 30 == 0 ? 11 : bearing % 10 == 0 ? 8 : 4;
    canvas.Stroke({at + Towards(bearing, kRoseRadius), at + Towards(bearing, kRoseRadius - length)},
                  kChartBlue);
    if (bearing % 30 != 0) continue;
    canvas.Text(at + Towards(bearing, kRoseRadius - 19), Format("%d", bearing / 10),
                {.colour = kChartBlue, .turn = 1.0 * bearing});
  }
}

void DrawAirfield(Canvas& canvas, const Airfield& airfield, int elevation, Point at) {
  constexpr int kLongestInACircle = 8000;
  const Colour ink = airfield.control == Control::None ? kChartMagenta : kChartBlue;
  // The first strip sets the scale for all strips of the field and chooses the symbol, so there
  // must be at least one and the longest belongs first.
  const int length = airfield.strips.front().length;
  if (length > kLongestInACircle) {
    // The order matters: the smaller white pass goes over the larger inked one and leaves a rim of
    // ink.
    DrawStrips(canvas, at, airfield, 34.0 / length, 7, ink);
    DrawStrips(canvas, at, airfield, 30.0 / length, 3, kWhite);
  } else {
    for (const int bearing : {0, 90})
      canvas.Stroke({at - Towards(bearing, 12), at + Towards(bearing, 12)}, ink, 4);
    // The disc covers the middle of the cross, so only 12 - 9 = 3 pixels of each arm stick out as
    // ticks.
    canvas.Fill(Arc(at, 9), ink);
    DrawStrips(canvas, at, airfield, 15.0 / length, 3, kWhite);
  }

  std::string data = Format("%s (%s)\n", Capitals(airfield.name).c_str(), airfield.icao);
  if (airfield.control != Control::None) data += "CT - " + Megahertz(airfield.radio) + "  ";
  if (airfield.weather) data += Format("%s %s\n", airfield.weatherKind, Megahertz(airfield.weather).c_str());
  data += Format("%d  L %d", elevation, length / 100);
  if (airfield.control == Control::None) data += "  " + Megahertz(airfield.radio);
  // Weather adds a line to the data, so the text starts 13 pixels higher, about one line of 11 *
  // 1.15 pixels, and its end stays equally far from the symbol.
  canvas.Text(at - Point{0, airfield.weather ? 47.0 : 34.0}, data,
              {.colour = ink, .bold = true, .halo = true});
}

}

void DrawAirspace(Canvas& canvas, const Geography& geography, const Projection& to) {
  for (const Airfield& airfield : geography.airfields) DrawControlZone(canvas, airfield, to);
  for (const RestrictedArea& area : geography.restrictedAreas) DrawRestrictedArea(canvas, area, to);
  for (const Airway& airway : geography.airways) {
    // Both ends of an airway must be idents of known beacons, as the lookup has no answer for
    // others.
    DrawAirway(canvas, airway.name, to(geography.BeaconNamed(airway.from).place),
               to(geography.BeaconNamed(airway.to).place));
  }
  for (const Beacon& beacon : geography.beacons) {
    if (beacon.type == "VOR") DrawCompassRose(canvas, to(beacon.place));
  }
}

void DrawFacilities(Canvas& canvas, const Geography& geography, const Projection& to) {
  for (const Beacon& beacon : geography.beacons) {
    if (beacon.type == "DME") continue;  // part of an airport's ILS
    const Colour ink = beacon.IsNdb() ? kChartMagenta : kChartBlue;
    DrawBeacon(canvas, to(beacon.place), beacon, ink);
    DrawFrequencyBox(canvas, to(beacon.place) + Point{0, 34}, beacon.name, beacon.Frequency(), beacon.ident,
                     ink);
  }
  for (const Airfield& airfield : geography.airfields) {
    DrawAirfield(canvas, airfield, geography.ElevationOf(airfield), to(airfield.place));
  }
}

}
