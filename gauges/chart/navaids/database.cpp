/*
 * Turns the bytes of the navaid file into two tables, on a worker thread. ParseNavDatabase takes
 * record after record off the front of a view, each led by a tag byte, until one cannot be read.
 * It then drops records with impossible positions and works out the widest station range. The
 * result goes into one shared database, which the rest of the gauge gets through LoadedNavDatabase
 * once the thread is done.
 */
#include "gauges/chart/navaids/database.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "gauges/chart/state/settings.h"
#include "gauges/chart/state/workers.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace chart {
namespace {

constexpr wchar_t kFileName[] = L"OrvnavDB.bin";
constexpr size_t kUsualAirports = 4000;
constexpr size_t kUsualStations = 12000;

enum class Tag : uint8_t { Station = 1, Airport, Runway };

// Stays empty, with no airports and no stations, when the file cannot be read. The nearest lists
// keep pointers into its tables, so these must not change after loading.
NavDatabase loaded;

// Each of these takes what it reads off the front of the bytes, and fails when too few are left.
template <class Fields>
bool Read(std::string_view& bytes, Fields& fields) {
  if (bytes.size() < sizeof fields) return false;
  std::memcpy(&fields, bytes.data(), sizeof fields);
  bytes.remove_prefix(sizeof fields);
  return true;
}

bool ReadLengthPrefixedString(std::string_view& bytes, std::string& text) {
  constexpr uint8_t kTwoBytes = 0x80;
  uint8_t low = 0, high = 0;
  if (!Read(bytes, low) || ((low & kTwoBytes) && !Read(bytes, high))) return false;
  // The first byte gives the low seven bits, and its top bit tells that a second byte counts the
  // 128s. So 0x85 0x02 means 2 * 128 + 5 = 261 characters.
  const size_t length = high * kTwoBytes + (low & ~kTwoBytes);
  if (bytes.size() < length) return false;
  text = bytes.substr(0, length);
  bytes.remove_prefix(length);
  return true;
}

template <class Fields, class Record>
bool ReadNamed(std::string_view& bytes, std::vector<Record>& table) {
  Fields fields;
  Record record{};
  if (!Read(bytes, fields) || !ReadLengthPrefixedString(bytes, record.name)) return false;
  // Assigns the fixed part alone, so the name just read stays. The record joins the table when
  // both parts were complete, and one cut short is left out.
  static_cast<Fields&>(record) = fields;
  table.push_back(std::move(record));
  return true;
}

bool ReadRunway(std::string_view& bytes, std::vector<NavAirport>& airports) {
  NavRunway runway;
  if (!Read(bytes, runway)) return false;
  // A runway belongs to the airport read last. One that comes before any airport is read past and
  // dropped.
  if (!airports.empty()) airports.back().runways.push_back(runway);
  return true;
}

bool ReadRecord(std::string_view& bytes, NavDatabase& database) {
  Tag tag;
  if (!Read(bytes, tag)) return false;
  switch (tag) {
    case Tag::Station: return ReadNamed<StationFields>(bytes, database.NavStations);
    case Tag::Airport: return ReadNamed<AirportFields>(bytes, database.NavAirports);
    case Tag::Runway: return ReadRunway(bytes, database.NavAirports);
  }
  return false;  // the end mark, or damage
}

// Such a record would lead the search by longitude astray, and so hide its sound neighbours.
constexpr auto IsNowhere = [](const auto& record) {
  // Put as a negation so that a NaN, which fails every such comparison, counts as nowhere too.
  return !(std::abs(record.latitude) <= 90 && std::abs(record.longitude) <= 360);
};

}

NavDatabase ParseNavDatabase(std::string_view bytes, double rangeExt) {
  NavDatabase database;
  database.NavAirports.reserve(kUsualAirports);
  database.NavStations.reserve(kUsualStations);
  while (ReadRecord(bytes, database)) continue;
  // Done after the reading, not during it: with an airport dropped at once, its runways would go
  // to the airport before it.
  std::erase_if(database.NavAirports, IsNowhere);
  std::erase_if(database.NavStations, IsNowhere);

  int longestRange = 0;
  // The unary plus makes an int of the packed int16_t, as std::max wants two values of one type
  // and takes them by reference.
  for (const NavStation& station : database.NavStations)
    longestRange = std::max(longestRange, +station.range);
  database.MaxStationRange = longestRange + rangeExt;
  return database;
}

DWORD WINAPI NavDbLoaderThread(void*) {
  const auto bytes = platform::ReadWholeFile(platform::SettingsPath(kFileName));
  if (bytes) loaded = ParseNavDatabase(*bytes, ViewerSettings.rangeExt);
  return 0;
}

const NavDatabase* LoadedNavDatabase() { return NavaidLoader.Wait() ? &loaded : nullptr; }

}
