/*
 * Holds the invented region as tables and builds a Geography from them. Places are in miles from
 * the north-west corner, and two linear formulas turn them into latitude and longitude and back.
 * The constructor copies the tables, bends the roads and has the terrain trace the rivers from
 * their sources. Charts and AsNavaids both read the resulting members, so what is printed and what
 * is exported agree. The tables refer to each other by ident and by frequency, so related entries
 * must be changed together.
 */
#include "standin/samples/region/geography.h"

#include <algorithm>
#include <cmath>

#include "platform/text.h"

namespace samples {
namespace {

// The region lies in open ocean, where it can be taken for no real place.
constexpr double kNorthEdge = 45.9, kWestEdge = -31.9;
// 42.43 is 60 times the cosine of 45 degrees. One value serves the whole region, which keeps
// meridians parallel and the conversion linear.
constexpr double kMilesPerDegreeNorth = 60, kMilesPerDegreeEast = 42.43;

constexpr Town kTowns[] = {
    {"PORT ALDER", {85.5, 43.2}, 2.6}, {"BRACKWATER", {57, 42.5}, 1.6}, {"Hallow Ferry", {27, 43}, 0.9},
    {"Westmere", {11, 31}, 1.0},       {"Cold Ash", {36, 24}, 0.7},     {"Tarn Head", {68, 28}, 0.7},
    {"Lakeby", {104, 28}, 1.0},        {"HIGHCOMBE", {124, 48}, 1.4},   {"Ostrey", {94, 62}, 1.1},
    {"SELWICK", {111, 84}, 1.8},       {"Fenmoor", {133, 70}, 0.8},     {"Dunmarrow", {130, 99}, 0.9},
    {"KESTLE", {47, 66}, 1.4},         {"Southhaven", {42, 91}, 0.9},   {"Gull Quay", {93.5, 97}, 0.6},
    {"Norrby", {147, 10}, 0.8},        {"Ellery", {76, 40}, 0.7},       {"Marlow Cross", {109, 45}, 0.6},
};

// Frequencies are in hundredths: 11430 prints as 114.3 and 36200 as 362. The DME entry has the
// frequency of Port Alder's first localizer, and AsNavaids pairs them by that number alone.
constexpr Beacon kBeacons[] = {
    {"ALD", "Alder", "VOR", 11430, {106, 55}},     {"BRK", "Brackwater", "VOR", 11270, {42, 34}},
    {"SLW", "Selwick", "VOR", 11680, {130, 85}},   {"KSL", "Kestle", "VOR", 11545, {55, 86}},
    {"NRB", "Norrby", "VOR", 11310, {132, 18}},    {"EL", "Ellery", "NDB", 36200, {80, 34}},
    {"WM", "Westmere", "NDB", 28400, {25, 19}},    {"GQ", "Gull Quay", "NDB", 41500, {92, 100.5}},
    {"FM", "Fenmoor", "NDB", 33800, {146, 66}},    {"SK", "Skerry", "NDB", 39100, {14, 97}},
    {"IAL", "Port Alder", "DME", 11030, {97, 44}},
};

// One entry is one leg, so an airway through three beacons takes two entries with the same name.
// Both idents must occur in kBeacons.
constexpr Airway kAirways[] = {{"V12", "BRK", "ALD"}, {"V12", "ALD", "SLW"}, {"V27", "KSL", "ALD"},
                               {"V27", "ALD", "NRB"}, {"V4", "BRK", "KSL"},  {"V31", "KSL", "SLW"}};

constexpr WaterName kWaterNames[] = {{"A L D E R   B A Y", {74, 56}},
                                     {"Kestle Narrows", {24, 56}},
                                     {"Lake Ennor", {100, 18}},
                                     {"T H E   S O U N D", {88, 81}},
                                     {"W E S T E R N   S E A", {13, 72}}};

constexpr Point kRiverSources[] = {{56, 15}, {78, 19}, {118, 24}, {134, 38}, {146, 58},
                                   {16, 20}, {38, 79}, {142, 92}, {36, 16}};

std::vector<Airfield> Airfields() {
  using enum Control;
  // The first strip of each field is its longest, as DrawAirfield scales by it. Localizers are in
  // hundredths of a megahertz like the beacons, while radio and weather frequencies have one digit
  // more. A weather frequency of 0 means that there is none, and a strip without a localizer is
  // only drawn, not exported.
  return {
      {"XPAL",
       "Port Alder Intl",
       {97, 44},
       Radar,
       118700,
       127850,
       "ATIS",
       {{268, 10500, 11030}, {176, 7200, 10950}}},
      {"XBRK", "Brackwater", {62, 37}, Tower, 120100, 124275, "ATIS", {{72, 7000, 10890}}},
      {"XSLW",
       "Selwick Regional",
       {113, 76},
       Tower,
       119300,
       126400,
       "ATIS",
       {{142, 8200, 11110}, {53, 4800}}},
      {"XKSL", "Kestle Island", {48, 73}, None, 122800, 118375, "AWOS", {{314, 5600, 10970, false}}},
      {"XHCB", "Highcombe", {120, 41}, None, 123000, 135075, "ASOS", {{31, 4400}}},
      {"XWSM", "Westmere", {19, 34}, None, 122700, 0, "", {{118, 3200}}},
      {"XLKB", "Lakeby", {93, 27}, None, 122900, 0, "", {{5, 2600}}},
      {"XDNM", "Dunmarrow", {138, 103}, None, 122700, 0, "", {{96, 3000}}},
      {"XGUL", "Gull Quay", {87, 96.5}, None, 122900, 0, "", {{160, 2200}}},
  };
}

// Through the given places, and winding a little between them.
Path Road(const Path& places) {
  constexpr int kBends = 12;
  Path road;
  for (size_t leg = 0; leg + 1 < places.size(); ++leg) {
    const Point start = places[leg], way = places[leg + 1] - start;
    for (int bend = 0; bend < kBends; ++bend) {
      const double along = 1.0 * bend / kBends;
      // The product along * (1 - along) is zero at both ends of a leg, so the road passes exactly
      // through the given places. It peaks at 1/4, which limits the bend to a twentieth of the
      // leg's length. The start's x shifts the wave so that legs differ, yet the result is the
      // same on each run.
      const double aside = along * (1 - along) * std::sin(along * 8 + start.x) * LengthOf(way) / 5;
      road.push_back(start + way * along + Towards(BearingOf(way) + 90, aside));
    }
  }
  // A leg leaves out its end because the next one starts there, so the last place has to be added.
  // Thirteen places make 12 * 12 + 1 = 145 points. The list must not be empty.
  road.push_back(places.back());
  return road;
}

}

// y grows southwards, so latitude falls as it rises, while longitude rises with x.
double LatitudeOf(Point place) { return kNorthEdge - place.y / kMilesPerDegreeNorth; }
double LongitudeOf(Point place) { return kWestEdge + place.x / kMilesPerDegreeEast; }

Point PlaceAt(double latitude, double longitude) {
  // The exact inverse of the two functions above: latitude 45 and longitude -29.9 give (84.86,
  // 54). A change to either formula must be made here too.
  return {(longitude - kWestEdge) * kMilesPerDegreeEast, (kNorthEdge - latitude) * kMilesPerDegreeNorth};
}

std::string Beacon::Frequency() const { return platform::Format("%g", frequency / 100.0); }

// Rounds the heading to the nearest ten degrees and drops the last digit: 268 gives 27 and 5 gives
// 01. Headings from 5 to 360 give 01 to 36.
std::string Strip::Designator() const { return platform::Format("%02d", (heading + 5) / 10); }

// The borders of restricted areas are closed and run clockwise as seen on the chart, which
// DrawRestrictedArea needs for its hatching. Roads repeat the coordinates of the towns they serve,
// so a town that moves must be moved in the roads as well.
Geography::Geography()
    : towns(std::begin(kTowns), std::end(kTowns)),
      beacons(std::begin(kBeacons), std::end(kBeacons)),
      airfields(Airfields()),
      airways(std::begin(kAirways), std::end(kAirways)),
      restrictedAreas{{"R-41\nTO 9000", {{66, 64}, {80, 62}, {82, 66}, {68, 73}, {66, 64}}},
                      {"R-17\nTO FL180", {{140, 37}, {154, 35}, {156, 48}, {143, 51}, {140, 37}}}},
      waterNames(std::begin(kWaterNames), std::end(kWaterNames)),
      roads{Road({{0, 24},
                  {11, 31},
                  {27, 43},
                  {41, 42},
                  {57, 42.5},
                  {66, 39},
                  {76, 40},
                  {85.5, 43.2},
                  {94, 62},
                  {103, 74},
                  {111, 84},
                  {130, 99},
                  {143, 112}}),
            Road({{85.5, 43.2}, {104, 28}, {105, 14}, {101, 0}}),
            Road({{85.5, 43.2}, {99, 48}, {109, 45}, {124, 48}, {133, 70}, {160, 78}}),
            Road({{111, 84}, {133, 70}}),
            Road({{27, 43}, {36, 24}, {30, 0}}),
            Road({{57, 42.5}, {68, 28}, {76, 40}}),
            Road({{124, 48}, {133, 28}, {147, 10}, {160, 6}}),
            Road({{47, 66}, {45, 80}, {42, 91}, {58, 93}})} {
  // Rivers are traced in the body because this needs the terrain, which as a member is complete by
  // now.
  for (const Point source : kRiverSources) rivers.push_back(terrain.RiverFrom(source));
}

const Beacon& Geography::BeaconNamed(std::string_view ident) const {
  // The ident must exist, since the result of the search is used unchecked. The reference lasts
  // only as long as the beacons stay unchanged.
  return *std::ranges::find(beacons, ident, &Beacon::ident);
}

Navaids Geography::AsNavaids() const {
  constexpr int16_t kRunwayWidth = 150, kVorRange = 130, kOtherRange = 50;
  Navaids navaids;
  for (const Airfield& field : airfields) {
    // The reference is used only within this turn of the loop, as the next emplace_back may move
    // the airports.
    Airport& airport =
        navaids.airports.emplace_back(field.icao, LatitudeOf(field.place), LongitudeOf(field.place),
                                      field.weather, field.weatherKind, ElevationOf(field), field.name);
    for (const Strip& strip : field.strips) {
      // Only strips with a localizer are exported: Selwick's 4800 strip is left out, and a field
      // without any still appears, with no runways.
      if (!strip.localizer) continue;
      // Any beacon on the same frequency counts, and the number found becomes true or false. At
      // Port Alder 11030 finds the DME, while 10950 finds nothing.
      const bool withDme = std::ranges::count(beacons, strip.localizer, &Beacon::frequency);
      airport.runways.push_back({strip.Designator(), strip.heading, strip.length, kRunwayWidth,
                                 strip.localizer, strip.heading, strip.glideSlope, withDme});
    }
  }
  // The DME is exported here like the others, although the charts leave it out.
  for (const Beacon& beacon : beacons) {
    navaids.stations.emplace_back(beacon.ident, LatitudeOf(beacon.place), LongitudeOf(beacon.place),
                                  beacon.frequency, std::string(beacon.type),
                                  beacon.type == "VOR" ? kVorRange : kOtherRange, beacon.name);
  }
  return navaids;
}

}
