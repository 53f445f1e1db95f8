/*
 * Composes whole charts by painting layers from back to front on one canvas, where later paint
 * covers earlier. A chart takes ground, airspace, graticule, names, facilities and legend in that
 * order, while the index map reuses the ground at a small scale and frames each sheet on it.
 * Places are in miles until the sheet's projection makes them pixels. The graticule counts instead
 * in whole minutes of latitude and longitude, west being negative, and PlaceAtMinutes leads from
 * there to miles.
 */
#include "standin/samples/region/charts.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "platform/text.h"
#include "standin/folders.h"
#include "standin/samples/region/aviation_layer.h"
#include "standin/samples/region/symbols.h"

namespace samples {
namespace {

using platform::Format;

constexpr Colour kTints[] = {0xE0EBC4, 0xCDE0AE, 0xF4EFBE, 0xF2E0A6, 0xEBCB90, 0xE0B378, 0xD09C66};
constexpr TerrainColours kChartColours{.sea = 0xB8DCEE, .coast = 0x5C9CC0, .tints = kTints, .relief = 60};
constexpr Colour kWaterInk = 0x3C82B4, kRoadInk = 0x8A8078, kTownFill = 0xFFEE58, kInk = 0x282828;

// The graticule has a line every half degree.
constexpr int kMinutesPerLine = 30;

Path Outline(const Town& town) {
  // Seeding from the town's place gives it the same outline on each chart, so overlapping sheets
  // agree. The fraction is dropped, so 85.5 seeds with 85.
  std::mt19937 random(town.place.x);
  Path outline;
  for (int bearing = 0; bearing<360; bearing += town.radius> 1.2 ? 15 : 36) {
    // Corners lie at 60 to 99 percent of the radius. A town of radius 2.6 gets 24 corners between
    // about 1.56 and 2.57 miles out, and one of radius 1.2 or less gets 10.
    const Point corner = town.place + Towards(bearing, town.radius * (60 + random() % 40) / 100);
    if (!outline.empty()) outline.push_back({corner.x, outline.back().y});  // streets meet at right angles
    outline.push_back(corner);
  }
  outline.push_back(outline.front());
  return outline;
}

void DrawGround(Canvas& canvas, const Geography& geography, const Projection& to) {
  geography.terrain.Draw(canvas, to, kChartColours);
  // Outlines are made in miles and then projected, so a town keeps its shape at any scale. Rivers
  // and roads follow and so run visibly across the towns.
  for (const Town& town : geography.towns) canvas.Shape(to(Outline(town)), kTownFill, kRoadInk, 0.5);
  for (const Path& river : geography.rivers) canvas.Stroke(to(river), kWaterInk);
  for (const Path& road : geography.roads)
    canvas.Stroke(to(road), kRoadInk, to.pixelsPerMile > 5 ? 1.5 : 0.5);
}

void DrawNames(Canvas& canvas, const Geography& geography, const Projection& to) {
  for (const Town& town : geography.towns) {
    // The radius is added in miles before projecting and the 7 in pixels after it, so the name
    // keeps the same gap below the town at each scale.
    const Point below = to(town.place + Point{0, town.radius}) + Point{0, 7};
    canvas.Text(below, town.name, {.size = town.radius > 1.3 ? 12.0 : 11.0, .colour = kInk, .halo = true});
  }
  for (const WaterName& water : geography.waterNames) {
    canvas.Text(to(water.place), water.name, {.size = 14, .colour = kWaterInk, .italic = true});
  }
}

Point PlaceAtMinutes(int north, int east) { return PlaceAt(north / 60.0, east / 60.0); }

std::string DegreesAndMinutes(int minutes, char side) {
  // The sign is dropped because the letter stands for it: -1890 minutes with 'W' reads 31 degrees
  // 30 minutes.
  return Format("%d\xB0%02d'%c", std::abs(minutes) / 60, std::abs(minutes) % 60, side);
}

// The lines along the south and the west of one quadrangle, ticked at every minute.
void DrawQuadrangle(Canvas& canvas, const Projection& to, int north, int east) {
  const Point corner = to(PlaceAtMinutes(north, east));
  // The corner is the south-west one. The north and east sides are left to the neighbouring
  // quadrangles, so no line is drawn twice.
  canvas.Stroke({to(PlaceAtMinutes(north + kMinutesPerLine, east)), corner,
                 to(PlaceAtMinutes(north, east + kMinutesPerLine))},
                kInk, 0.5);
  for (int minute = 1; minute < kMinutesPerLine; ++minute) {
    // Ticks are 3 pixels long, 6 at each fifth minute, and at each tenth they also cross the line
    // by 6 pixels.
    const double length = minute % 5 ? 3 : 6, overhang = minute % 10 ? 0 : 6;
    const Point up = to(PlaceAtMinutes(north + minute, east)),
                along = to(PlaceAtMinutes(north, east + minute));
    canvas.Stroke({up + Point{overhang, 0}, up - Point{length, 0}}, kInk, 0.5);
    canvas.Stroke({along + Point{0, overhang}, along - Point{0, length}}, kInk, 0.5);
  }
  // Labels alternate like the squares of a chessboard: 2700 and -1860 add up to 840 and are
  // labelled, while 2730 and -1860 give 870 and are not.
  if ((north + east) % 60 != 0) return;
  canvas.Text(corner + Point{4, 8}, DegreesAndMinutes(north, 'N'),
              {.size = 10, .colour = kInk, .align = Align::Left});
  canvas.Text(corner + Point{-13, -6}, DegreesAndMinutes(east, 'W'),
              {.size = 10, .colour = kInk, .align = Align::Left, .turn = -90});
}

// Of a few places in a quadrangle, the one that is farthest from every label and well inside the region.
Point FreePlaceIn(const Geography& geography, Point corner, Point size) {
  const auto room = [&](Point place) {
    const Point toFarEdges = kRegionSize - place;
    // The distance to the region's edge counts threefold, so it decides only near the edge: 2
    // miles from it counts as 6, the same as a label 6 miles away. A place outside the region
    // comes out negative and loses to those inside.
    double miles = 3 * std::min({place.x, place.y, toFarEdges.x, toFarEdges.y});
    const auto keepOff = [&](const auto& things) {
      for (const auto& thing : things) miles = std::min(miles, LengthOf(thing.place - place));
    };
    keepOff(geography.towns);
    keepOff(geography.beacons);
    keepOff(geography.airfields);
    return miles;
  };
  Path places;
  for (const double down : {0.5, 0.3, 0.7}) {
    for (const double across : {0.5, 0.25, 0.75})
      places.push_back(corner + Point{size.x * across, size.y * down});
  }
  // The first of equal places wins, so the middle of the quadrangle, which heads the list, is
  // preferred.
  return std::ranges::max(places, {}, room);
}

// The quadrangle's highest point, and in large figures the thousands and hundreds of feet that clear it.
void DrawHeights(Canvas& canvas, const Geography& geography, const Projection& to, int north, int east) {
  constexpr int kClearance = 300, kLowestNamedSummit = 1500;
  // This is the north-west corner, unlike DrawQuadrangle's, so that size comes out positive: about
  // 21.2 by 30 miles.
  const Point corner = PlaceAtMinutes(north + kMinutesPerLine, east);
  const Point size = PlaceAtMinutes(north, east + kMinutesPerLine) - corner;
  const Summit summit = geography.terrain.HighestIn(corner, size);
  if (summit.feet == 0) return;

  // Adding 99 rounds up to the next hundred. A summit of 1530 feet needs 1830 and gives 19, drawn
  // as a large 1 and a small 9; one of 1500 gives exactly 18.
  const int hundreds = (summit.feet + kClearance + 99) / 100;
  // The choice depends on the region and not on the sheet, so overlapping sheets show the figure
  // at the same place on the ground.
  const Point at = to(FreePlaceIn(geography, corner, size));
  // The large figure ends at the point where the small one begins, so the two join whatever their
  // widths.
  canvas.Text(at, Format("%d", hundreds / 10),
              {.size = 26, .colour = kChartBlue, .align = Align::Right, .bold = true});
  canvas.Text(at - Point{0, 5}, Format("%d", hundreds % 10),
              {.size = 17, .colour = kChartBlue, .align = Align::Left, .bold = true});

  // On the quadrangle's edge it is only the flank of a neighbour's summit.
  const Point inside = summit.place - corner;
  // A summit less than a mile inside the edge gets no dot or height of its own, though it still
  // counts for the large figures.
  if (summit.feet < kLowestNamedSummit ||
      std::min({inside.x, inside.y, size.x - inside.x, size.y - inside.y}) < 1)
    return;
  canvas.Fill(Arc(to(summit.place), 1.5), kInk);
  canvas.Text(to(summit.place) + Point{4, -5}, Format("%d", summit.feet),
              {.size = 10, .colour = kInk, .align = Align::Left, .italic = true});
}

void DrawGraticule(Canvas& canvas, const Geography& geography, const Sheet& sheet) {
  const Point topLeft = sheet.projection.corner, bottomRight = topLeft + sheet.miles;
  const auto lineBefore = [](double degrees) {
    // Floor is needed as longitudes are negative. An edge at -31.9 degrees gives -63.8 lines, thus
    // -64 and -1920 minutes; a plain cast would give -1890 and miss the quadrangle that straddles
    // the edge.
    return static_cast<int>(std::floor(degrees * 60 / kMinutesPerLine)) * kMinutesPerLine;
  };
  for (int north = lineBefore(LatitudeOf(bottomRight)); north < LatitudeOf(topLeft) * 60;
       north += kMinutesPerLine) {
    for (int east = lineBefore(LongitudeOf(topLeft)); east < LongitudeOf(bottomRight) * 60;
         east += kMinutesPerLine) {
      DrawQuadrangle(canvas, sheet.projection, north, east);
      DrawHeights(canvas, geography, sheet.projection, north, east);
    }
  }
}

void DrawLegend(Canvas& canvas, const Sheet& sheet) {
  constexpr int kScaleMiles = 10;
  const double mile = sheet.projection.pixelsPerMile;
  // The box widens with the scale so that the bar has 35 pixels to either side: 200 pixels at 13
  // to the mile, 270 at 20.
  const Point size{kScaleMiles * mile + 70, 72}, corner{10, canvas.Size().y - size.y - 10};
  const Point top = corner + Point{size.x / 2, 0}, zero = corner + Point{35, 42};
  canvas.Shape(Rectangle(corner, size), kWhite, kInk);
  canvas.Text(top + Point{0, 14}, Capitals(sheet.name), {.size = 15, .colour = kChartBlue, .bold = true});
  canvas.Text(top + Point{0, 30}, "FICTIONAL - NOT FOR NAVIGATION", {.size = 9, .colour = kChartMagenta});
  for (int step = 0; step < kScaleMiles; ++step) {
    canvas.Shape(Rectangle(zero + Point{step * mile, 0}, {mile, 5}), step % 2 ? kWhite : kInk, kInk, 0.5);
  }
  canvas.Text(zero + Point{0, 16}, "0", {.size = 10});
  canvas.Text(zero + Point{kScaleMiles * mile, 16}, Format("%d NM", kScaleMiles), {.size = 10});
  // Inset by one pixel, a line two pixels wide reaches exactly to the edge of the canvas.
  canvas.Stroke(Rectangle({1, 1}, canvas.Size() - Point{2, 2}), kInk, 2);
}

Canvas CanvasFor(Point miles, const Projection& projection) {
  // Fractions of a pixel are dropped. A sheet of 84 by 58 miles at 13 pixels to the mile is 1092
  // by 754.
  return Canvas(miles.x * projection.pixelsPerMile, miles.y * projection.pixelsPerMile);
}

}

void WriteChart(const Geography& geography, const Sheet& sheet, const std::string& path) {
  Canvas canvas = CanvasFor(sheet.miles, sheet.projection);
  DrawGround(canvas, geography, sheet.projection);
  DrawAirspace(canvas, geography, sheet.projection);
  DrawGraticule(canvas, geography, sheet);
  // Names follow the graticule so that their halos cover its lines, and precede the facilities,
  // whose symbols must not be hidden.
  DrawNames(canvas, geography, sheet.projection);
  DrawFacilities(canvas, geography, sheet.projection);
  DrawLegend(canvas, sheet);
  canvas.Save(path);
}

void WriteIndexMap(const Geography& geography, const std::string& pathWithoutExtension) {
  constexpr Projection kOverview{{0, 0}, 3.2};
  Canvas canvas = CanvasFor(kRegionSize, kOverview);
  DrawGround(canvas, geography, kOverview);

  std::string areas;
  for (const Sheet& sheet : kSheets) {
    const Path border = kOverview(Rectangle(sheet.projection.corner, sheet.miles));
    // Compares addresses, which works because kTerminalSheet refers to the first element and the
    // loop takes references. Looping over copies would break it.
    const Colour ink = &sheet == &kTerminalSheet ? kChartMagenta : kChartBlue;
    canvas.Stroke(border, ink, 1.5);
    canvas.Text(kOverview(sheet.projection.corner + Point{sheet.miles.x / 2, sheet.miles.y / 3}),
                Capitals(sheet.name), {.size = 13, .colour = ink, .bold = true, .halo = true});

    // Rectangle repeats its first corner at the end, so only four are written, clockwise from the
    // top left. They are pixels of this very image: Brackwater gives 0,0, 269,0, 269,186 and
    // 0,186, so a change of scale moves image and index together.
    for (const Point corner : std::span(border).first(4)) areas += Format("%.0f |%.0f |", corner.x, corner.y);
    areas += ' ' + sheet.FileName() + "\r\n";
  }
  canvas.Save(pathWithoutExtension + ".png");
  standin::PutFile(pathWithoutExtension + ".cfg", areas);
}

}
