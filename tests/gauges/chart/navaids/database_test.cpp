/*
 * Checks what is kept of a whole, cut or damaged navaid file, and that the searches by distance
 * miss nothing. The helpers build single records as bytes, which the tests string together, and a
 * summary of names shows which records came through and which airport got each runway. The last
 * test parses a large made-up world and holds the searches against a plain measuring of every
 * record.
 */
#include "gauges/chart/navaids/database.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "gauges/chart/navaids/nearest.h"
#include "standin/samples/navaid_file.h"
#include "tests/support/testing.h"

namespace {

using samples::RecordOf;

std::string StationNamed(const std::string& name, int16_t range = 40, float longitude = 8) {
  return RecordOf(samples::Station{"STA", 47, longitude, 11680, "VOR", range, name});
}

std::string AirportNamed(const std::string& name, float longitude = 8) {
  return RecordOf(samples::Airport{"APT", 47, longitude, 0, "", 100, name});
}

std::string RunwayNamed(const std::string& designator) {
  return RecordOf(samples::Runway{designator, 90, 8000, 150, 11030, 91});
}

// Each airport with its runways in brackets, then the stations.
std::string Summary(const std::string& bytes) {
  const chart::NavDatabase database = chart::ParseNavDatabase(bytes, 0);
  std::string summary;
  for (const chart::NavAirport& airport : database.NavAirports) {
    summary += airport.name + '(';
    for (const chart::NavRunway& runway : airport.runways) summary += runway.designator;
    summary += ')';
  }
  for (const chart::NavStation& station : database.NavStations) summary += station.name;
  return summary;
}

}

TEST_CASE("records are read in file order, up to the end mark or the damage") {
  const std::string a = AirportNamed("A"), b = AirportNamed("B"), s = StationNamed("s"),
                    t = StationNamed("t");
  const std::string one = RunwayNamed("1"), two = RunwayNamed("2");
  // A runway belongs to the last airport before it, even with a station in between, and is dropped
  // when there is none. A record with an impossible longitude is skipped together with its
  // runways, so the runway after Nowhere does not go to A. The end mark 0xFF and an unknown kind
  // of record both stop the reading.
  const struct {
    std::string bytes, summary;
  } cases[] = {
      {"", ""},
      {'\xFF' + a, ""},
      {one + a + one + s + two + b + two + t, "A(12)B(2)st"},
      {a + s + '\xFF' + b + t, "A()s"},
      {s + a + '\7' + t, "A()s"},
      {a + AirportNamed("Nowhere", NAN) + one + b + two + StationNamed("far", 40, 1e30f) + t, "A()B(2)t"},
  };
  for (const auto& [bytes, summary] : cases) CHECK(Summary(bytes) == summary);
}

TEST_CASE("a file that is cut short anywhere gives the records that are whole") {
  // 200 characters need a length of two bytes, so one of the cuts falls between them.
  const std::string longName(200, 'B');
  const std::pair<std::string, std::string> records[] = {{AirportNamed("A"), "A()"},
                                                         {RunwayNamed("1"), "A(1)"},
                                                         {AirportNamed(longName), "A(1)" + longName + "()"},
                                                         {StationNamed("s"), "A(1)" + longName + "()s"}};
  std::string bytes, whole;
  for (const auto& [record, summary] : records) {
    for (const char byte : record) {
      CHECK(Summary(bytes) == whole);
      bytes += byte;
    }
    whole = summary;
  }
  CHECK(Summary(bytes) == whole);
}

TEST_CASE("a name's length takes one byte or two") {
  std::string fixedPart = StationNamed("");
  // The empty name ends the record as a single zero length, which each case replaces with its own.
  fixedPart.pop_back();
  // The first byte's high bit announces a second one, which counts in steps of 128: 0x85 0x01 is 5
  // + 128 = 133, and 0xFF 0xFF is 127 + 255 * 128 = 32767. The station after the name shows that
  // the parser lands on the next record.
  const std::pair<std::string, size_t> cases[] = {
      {"\x7F", 127}, {{'\x80', '\0'}, 0}, {"\x85\x01", 133}, {"\xFF\xFF", 32767}};
  for (const auto& [prefix, length] : cases) {
    const std::string name(length, 'n');
    CHECK(Summary(fixedPart + prefix + name + StationNamed("!")) == name + '!');
  }
}

TEST_CASE("the search by longitude finds what measuring every record finds, wherever the aircraft is") {
  constexpr double kRangeExt = 20, kRadius = 300;
  const chart::NavDatabase world =
      chart::ParseNavDatabase(samples::NavaidFile(samples::WorldwideNavaids(6000, 6000)), kRangeExt);
  CHECK(world.MaxStationRange == 195 + kRangeExt);

  for (const chart::Position at : {chart::Position{0, 0}, {47, 8}, {-60, 179.9}, {60, -179.9}, {64, 180}}) {
    CAPTURE(at.longitude);
    const auto milesTo = [&](const auto& record) {
      const double apart = std::abs(at.longitude - record.longitude);
      // Takes the shorter way round: 179.9 and -179.9 differ by 359.8 but lie 0.2 degrees apart.
      const double east = std::min(apart, 360 - apart) * std::cos(at.latitude * std::numbers::pi / 180);
      return std::hypot(at.latitude - record.latitude, east) * 60;
    };
    const size_t airports =
        std::ranges::count_if(world.NavAirports, [&](auto& a) { return milesTo(a) <= kRadius; });
    const size_t stations =
        std::ranges::count_if(world.NavStations, [&](auto& s) { return milesTo(s) <= s.range + kRangeExt; });
    // Without a hit two empty answers would agree and prove nothing.
    REQUIRE(airports > 0);
    CHECK(chart::AirportsNear(world, at, kRadius).size() == airports);
    CHECK(chart::StationsNear(world, at, kRangeExt).size() == stations);
  }

  // At the pole the cosine is 0 and only latitude counts, so no place is over 180 * 60 miles away.
  CHECK(chart::AirportsNear(world, {90, 0}, 180 * 60).size() == world.NavAirports.size());
  CHECK(chart::AirportsNear(world, {NAN, NAN}, kRadius).empty());
}
