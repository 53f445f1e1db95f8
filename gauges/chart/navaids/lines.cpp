/*
 * Writes airports, runways and stations as tabbed lines of text, and reads radio codes back out of
 * that text. The formatting functions and the readers are tied together by the cell places: a
 * column added to a format string moves the cells that NavCodeOf, ComCodeOf, AdfCodeOf and
 * CourseOf look in. Text from the file is cleaned of tabs first, so that it cannot add cells. A
 * line's kind tells the list's click handlers which reader fits.
 */
#include "gauges/chart/navaids/lines.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

#include "platform/text.h"

namespace chart {
namespace {

using platform::FormatWide;

constexpr size_t kLongestLine = 63;

// Passed on as a bare pointer, so each array closes with -1. Before that it has one entry for each
// tab in its format string.
constexpr int32_t kWeatherTabs[] = {5, 8, 8, 6, 8, -1};
constexpr int32_t kAirportTabs[] = {5, 8, 24, -1};
constexpr int32_t kRunwayTabs[] = {5, 16, 6, 8, -1};
constexpr int32_t kStationTabs[] = {5, 6, 4, 8, -1};

// Places among the cells that a line's tabs divide it into.
constexpr size_t kFrequencyCell = 3;  // of a runway or station
constexpr size_t kCourseCell = 4;
// Counted from zero: the code, elevation, distance and weather kind come before it.
constexpr size_t kWeatherFrequencyCell = 4;

constexpr gg::Argb kOrange = 0xFFFFA500;
constexpr gg::Argb kSkyBlue = 0xFF87CEEB;

// Set on a kind to mark a station out of range: 'V' (86) becomes 'v' (118).
constexpr int32_t kLowerCaseBit = 'a' - 'A';

struct StationLook {
  LineKind kind;
  gg::Argb colour;
};

StationLook LookOf(const NavStation& station) {
  // The first letter decides, and for a V the third as well, so "VOR" is blue and a type with
  // another third letter is light grey.
  switch (station.type[0]) {
    case 'V':
      return station.type[2] == 'R' ? StationLook{kVorLine, kSkyBlue}
                                    : StationLook{kOtherVorLine, gg::kLightGrey};
    case 'N': return {kNdbLine, gg::kGreen};
    case 'D': return {kDmeLine, gg::kSalmon};
    default: return {kOtherStationLine, gg::kMagenta};
  }
}

// A tab or a line break from the file would shift the cells, and with them the frequency.
std::wstring Shown(std::string_view text) {
  // With no terminator in the text, find gives npos and the minimum cuts at kLongestLine.
  std::wstring shown = platform::Widen(text.substr(0, std::min(text.find('\0'), kLongestLine)));
  std::ranges::replace_if(
      shown, [](wchar_t letter) { return letter < L' '; }, L' ');
  return shown;
}

std::wstring ShownField(const char (&field)[4]) { return Shown(platform::FieldText(field)); }

gg::ListItem Line(const std::wstring& text, int32_t kind, gg::Argb colour, const int32_t* tabs = nullptr) {
  // The name stands last in airport and station lines, so a long one loses its tail and the
  // frequency stays whole.
  return {text.substr(0, kLongestLine), kind, colour, tabs};
}

// Without the blanks that lead it.
std::wstring CellOf(const gg::ListItem& line, size_t place) {
  std::wstring_view rest = line.text;
  for (; place > 0; --place) {
    const size_t tab = rest.find(L'\t');
    // Too few tabs give an empty cell, which DigitsOf refuses and CourseOf reads as 0.
    if (tab == rest.npos) return {};
    rest.remove_prefix(tab + 1);
  }
  rest.remove_prefix(std::min(rest.find_first_not_of(L' '), rest.size()));
  return std::wstring(rest.substr(0, rest.find(L'\t')));
}

// The digits of a cell, four bits to each, as far as so many after the point. None for more than four digits
// before the point, and for anything but a plain number.
std::optional<uint32_t> DigitsOf(std::wstring_view cell, size_t decimals) {
  constexpr size_t kMostWholeDigits = 4;
  const size_t point = cell.find(L'.');
  // Without a point, find gives npos, which is above four as well, so one test refuses both. The
  // second test refuses a cell with too few decimals.
  if (point > kMostWholeDigits || cell.size() <= point + decimals) return std::nullopt;

  uint32_t digits = 0;
  for (size_t i = 0; i <= point + decimals; ++i) {
    if (i == point) continue;
    if (cell[i] < L'0' || cell[i] > L'9') return std::nullopt;
    // "110.30" with two decimals becomes 0x11030. Four whole digits and two decimals are the most
    // asked for here, 24 bits in all.
    digits = digits << 4 | (cell[i] - L'0');
  }
  return digits;
}

// The simulator supplies the leading 1 of the MHz, so no other frequency has a code.
std::optional<uint32_t> VhfCodeOf(std::wstring_view cell) {
  constexpr uint32_t kHundredMhz = 0x10000;
  const auto digits = DigitsOf(cell, 2);
  // The fifth digit from the right is the hundreds of MHz and must be all that stands there.
  // 0x11030 passes and leaves 0x1030; "98.50" gives 0 and "1110.30" gives 0x11, so both have no
  // code. A weather frequency of 118.025 is cut to 0x11802 and leaves 0x1802.
  if (!digits || *digits / kHundredMhz != 1) return std::nullopt;
  return *digits % kHundredMhz;
}

}

gg::ListItem AirportLine(const NearAirport& found) {
  const NavAirport& airport = *found.airport;
  const std::wstring start = FormatWide(L"%4.4s\t%4dft\t%3.0fNM\t", ShownField(airport.icao).c_str(),
                                        airport.elevation, found.miles);
  // Only a weather kind that begins with A gets the two extra cells and the kind that TuneAirport
  // tunes a COM radio for.
  if (airport.weatherKind[0] != 'A')
    return Line(start + Shown(airport.name), kAirportLine, gg::kGrey, kAirportTabs);

  // 118025 kHz is written as 118.025; the padding keeps the zero that 118025 % 1000 = 25 has lost.
  const std::wstring weather = FormatWide(L"%.4s\t%d.%03d\t", ShownField(airport.weatherKind).c_str(),
                                          airport.weatherFrequency / 1000, airport.weatherFrequency % 1000);
  return Line(start + weather + Shown(airport.name), kWeatherLine, gg::kLightGrey, kWeatherTabs);
}

gg::ListItem RunwayLine(const NavRunway& runway) {
  // The two padded decimals matter for reading back: 11005 must become 110.05, as DigitsOf would
  // refuse 110.5 for want of a digit.
  return Line(FormatWide(L"r%-3.3s\t%3d\u00B0[%dx%d]\t%s%c\t%d.%02d\t%3d\u00B0",
                         ShownField(runway.designator).c_str(), runway.heading, runway.length, runway.width,
                         runway.isIls ? L"ILS" : L"LOC", runway.dmeMark == 'D' ? L'D' : L' ',
                         runway.frequency / 100, runway.frequency % 100, runway.course),
              kRunwayLine, gg::kGreen, kRunwayTabs);
}

gg::ListItem StationLine(const NearStation& found) {
  const NavStation& station = *found.station;
  const std::wstring text =
      FormatWide(L"%4.4s\t%3.0fNM\t%-3.3s\t%4d.%02d\t%s", ShownField(station.ident).c_str(), found.miles,
                 ShownField(station.type).c_str(), station.frequency / 100, station.frequency % 100,
                 Shown(station.name).c_str());
  const auto [kind, colour] = LookOf(station);
  // Out of range, the line turns grey but can still be tuned, since StationKindOf undoes the lower
  // case.
  return found.inRange ? Line(text, kind, colour, kStationTabs)
                       : Line(text, kind | kLowerCaseBit, gg::kGrey, kStationTabs);
}

gg::ListItem NoAirportLine(double radiusMiles) {
  // Halves go up, so 22.5 is shown as 23. On its own %.0f would normally round it to the even 22.
  return Line(FormatWide(L"No ILS/LOC or WS in range %.0fNM", std::floor(radiusMiles + 0.5)), kMessageLine,
              kOrange);
}

gg::ListItem NoStationLine(double rangeExt) {
  return Line(FormatWide(L"No VOR/DME/NDB in range + %.0fNM", rangeExt), kMessageLine, kOrange);
}

// Clears the bit: 'v' gives 'V', and 'V' stays as it is. The blank of kOtherStationLine consists
// of that bit alone and gives 0, and 'e' gives 'E'; no case in TuneStation matches either.
int32_t StationKindOf(const gg::ListItem& line) { return line.kind & ~kLowerCaseBit; }

std::optional<uint32_t> NavCodeOf(const gg::ListItem& runwayOrStation) {
  return VhfCodeOf(CellOf(runwayOrStation, kFrequencyCell));
}

std::optional<uint32_t> ComCodeOf(const gg::ListItem& weather) {
  return VhfCodeOf(CellOf(weather, kWeatherFrequencyCell));
}

std::optional<uint32_t> AdfCodeOf(const gg::ListItem& ndb) {
  constexpr int kBitsBelowTenths = 12;
  const auto digits = DigitsOf(CellOf(ndb, kFrequencyCell), 1);
  if (!digits) return std::nullopt;
  // "364.50" is read as 0x3645 and becomes 0x3645000. Five digits take 20 bits, so the shift by 12
  // just fits into 32.
  return *digits << kBitsBelowTenths;
}

int32_t CourseOf(const gg::ListItem& runway) {
  return std::wcstol(CellOf(runway, kCourseCell).c_str(), nullptr, 10);
}

}
