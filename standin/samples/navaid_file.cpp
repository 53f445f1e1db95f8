/*
 * Builds the content of a navaid database in memory: airports, each followed by its runways, then
 * stations, then an end tag. The RecordOf functions put a tag first and the fields after it in a
 * fixed order, with short texts in four bytes and names behind their length. WorldwideNavaids
 * makes up data to fill such a file.
 */
#include "standin/samples/navaid_file.h"

#include <algorithm>
#include <random>

#include "standin/bytes.h"

namespace samples {
namespace {

using standin::BytesOf;

constexpr char kStationTag = 1, kAirportTag = 2, kRunwayTag = 3, kEndTag = '\xFF';

std::string Field(std::string text) {
  // Pads with nulls or cuts: "VOR" gets one null, and a fifth character is lost.
  text.resize(4);
  return text;
}

std::string Name(const std::string& name) {
  // The length takes one byte up to 127, and above that two with the lower seven bits first. For
  // 200 characters low is 72 and high is 1, which gives 0xC8 0x01. Two bytes reach as far as
  // 16383.
  const char low = name.size() % 128, high = name.size() / 128;
  return (high ? std::string{static_cast<char>(low | 0x80), high} : std::string{low}) + name;
}

class Scatter {
 public:
  int16_t Below(int limit) { return random_() % limit; }
  // The remainder runs from 0 to 2000000, which becomes -1 to 1 and then -limit to limit. With a
  // limit of 180, a remainder of 500000 gives -90.
  float Degrees(int limit) { return (random_() % 2000001 / 1e6 - 1) * limit; }

  std::string Letters(size_t count) {
    std::string letters(count, 'A');
    for (char& letter : letters) letter += Below(26);
    return letters;
  }

 private:
  // Keeps its default seed, which makes every run produce the same world.
  std::mt19937 random_;
};

}

std::string RecordOf(const Station& station) {
  return kStationTag + Field(station.ident) + BytesOf(station.latitude) + BytesOf(station.longitude) +
         BytesOf(station.frequency) + Field(station.type) + BytesOf(station.range) + Name(station.name);
}

std::string RecordOf(const Runway& runway) {
  // The glide slope is a bool in memory but takes two bytes in the record; the DME mark takes one.
  return kRunwayTag + Field(runway.designator) + BytesOf(runway.heading) + BytesOf(runway.length) +
         BytesOf(runway.width) + BytesOf(runway.frequency) + BytesOf(runway.course) +
         BytesOf<int16_t>(runway.glideSlope) + (runway.dme ? 'D' : '\0');
}

std::string RecordOf(const Airport& airport) {
  std::string bytes = kAirportTag + Field(airport.icao) + BytesOf(airport.latitude) +
                      BytesOf(airport.longitude) + BytesOf(airport.weatherFrequency) +
                      Field(airport.weatherKind) + BytesOf(airport.elevation) + Name(airport.name);
  for (const Runway& runway : airport.runways) bytes += RecordOf(runway);
  return bytes;
}

std::string NavaidFile(Navaids navaids) {
  // The navaids were passed by value, so the caller's order is untouched. Entries of equal
  // longitude keep the order in which they were given.
  std::ranges::stable_sort(navaids.airports, {}, &Airport::longitude);
  std::ranges::stable_sort(navaids.stations, {}, &Station::longitude);
  std::string bytes;
  for (const Airport& airport : navaids.airports) bytes += RecordOf(airport);
  for (const Station& station : navaids.stations) bytes += RecordOf(station);
  return bytes + kEndTag;
}

Navaids WorldwideNavaids(int airports, int stations) {
  constexpr int kPolarCircle = 66;
  Scatter scatter;
  Navaids world;
  for (int i = 0; i < airports; ++i) {
    // Braces evaluate their values from left to right, so the random draws follow the order of the
    // fields; moving or adding one changes all that come after. The frequency runs from 118000 to
    // 118000 + 25 * 699 = 135475.
    Airport airport{scatter.Letters(4),   scatter.Degrees(kPolarCircle),
                    scatter.Degrees(180), 118000 + 25 * scatter.Below(700),
                    i % 3 ? "" : "ATIS",  scatter.Below(5000),
                    scatter.Letters(14)};
    // Airports 0, 5, 10 and so on get two runways, the others none.
    if (i % 5 == 0) airport.runways = {{"09", 90, 8000, 150, 10950, 91}, {"27", 270, 8000, 150, 11030, 271}};
    world.airports.push_back(airport);
  }
  for (int i = 0; i < stations; ++i) {
    const bool ndb = i % 2;
    // Odd entries are NDBs from 20000 to 49900, even ones VORs from 11200 to 11795, each in its
    // own unit.
    world.stations.push_back({scatter.Letters(3), scatter.Degrees(kPolarCircle), scatter.Degrees(180),
                              ndb ? 20000 + 100 * scatter.Below(300) : 11200 + 5 * scatter.Below(120),
                              ndb ? "NDB" : "VOR", static_cast<int16_t>(ndb ? 50 : 195),
                              scatter.Letters(10)});
  }
  return world;
}

}
