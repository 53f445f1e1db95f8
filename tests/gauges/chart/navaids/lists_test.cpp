/*
 * Tests the lists of nearest airports and stations through the gauge, as a pilot meets them. A
 * test writes a navaid file and settings, opens a list by command and lets frames pass. The drawn
 * texts are then read back by row, and clicks are judged by the simulator key events that they
 * send.
 */
#include "platform/text.h"
#include "standin/gauges/text_watch.h"
#include "standin/samples/navaid_file.h"
#include "tests/support/flight.h"

namespace {

using standin::Button;
using Lines = std::vector<std::string>;

enum { kShowStations = 7, kShowAirports = 8 };

constexpr float kLatitude = 47.5, kLongitude = 8.5;  // of the aircraft
constexpr float North(double miles) { return kLatitude + miles / 60; }

// Distances straddle the limits: airports at 59.9 and 60.1 miles for a radius of 60, stations of
// range 40 at 39, 45 and 51 miles for the 10 that RangeExt adds. Frequencies are whole numbers,
// 118275 for 118.275 at an airport, 11680 for 116.80 at a station.
const samples::Navaids kRegion = {
    .airports = {{"XFAR", North(60.1), kLongitude, 0, "", 10, "Too Far"},
                 {"XEDG", North(-59.9), kLongitude, 119000, "UNIC", 25, "Edge Strip"},
                 {"XHOM",
                  North(5),
                  kLongitude,
                  118275,
                  "ATIS",
                  1416,
                  "Home Field International Airport and Seaplane Base",
                  {{"27L", 268, 9000, 150, 11030, 270, true, true},
                   {"9", 88, 4000, 75, 10895, 90, false, false}}}},
    .stations = {{"OUT", North(51), kLongitude, 11500, "VOR", 40, "Silent"},
                 {"FNT", North(-45), kLongitude, 11745, "VOR", 40, "Faint"},
                 {"VOR", North(3), kLongitude, 11680, "VOR", 130, "Hill"},
                 {"VT", North(10), kLongitude, 10800, "VOT", 40, "Test"},
                 {"NB", North(20), kLongitude, 175050, "NDB", 40, "Marsh"},
                 {"DM", North(39), kLongitude, 11325, "DME", 40, "Ridge"},
                 {"TC", North(70), kLongitude, 11110, "TAC", 100, "Base"}},
};

struct Lists : Flight {
  void Show(int command, const samples::Navaids& navaids = kRegion, const std::string& settings = "") {
    standin::PutFile(folders.settings + samples::kNavaidFileName, samples::NavaidFile(navaids));
    standin::PutFile(folders.settings + "Folioscope.cfg", "[Navaids]\nRangeExt=10\n" + settings);
    Start();
    gauges.Command(command);
    Frames();
  }

  void Start() {
    // The watch is made for one loaded gauge module, so it goes before Load and is made anew after
    // it.
    texts.reset();
    gauges.Load();
    texts.emplace(gauges.Dialmark());
    Chart().Open();
  }

  standin::GaugeWindow& Chart() { return gauges.Chart(); }

  // The menu strip, every row and the hint line are equally high.
  static constexpr int kRowHeight = 18;
  static int RowY(int row) { return (row + 1) * kRowHeight + kRowHeight / 2; }

  // The cells with bars between them.
  std::string TextOf(int row) const {
    std::string line;
    for (const standin::DrawnText& cell : texts->shown) {
      if (cell.at.y / kRowHeight == row + 1) line += (line.empty() ? "" : "|") + platform::Narrow(cell.text);
    }
    return line;
  }

  uint32_t ColourOf(int row) const {
    for (const standin::DrawnText& cell : texts->shown) {
      if (cell.at.y / kRowHeight == row + 1) return cell.colour;
    }
    return 0;
  }

  // Stops at the first row without text, so the hint at the bottom is left out as long as a gap
  // lies above it.
  Lines Rows() const {
    Lines rows;
    while (!TextOf(rows.size()).empty()) rows.push_back(TextOf(rows.size()));
    return rows;
  }

  std::string HintOver(int row) {
    Chart().Move(20, RowY(row));
    Frames();
    // The hint is the last line of the window: at a height of 400, 391 / 18 is 21, and less 1 for
    // the strip that is row 20.
    return TextOf((Chart().Size().cy - kRowHeight / 2) / kRowHeight - 1);
  }

  KeyEvents Click(int row, Button button = Button::Left, int times = 1) {
    while (times-- > 0) Chart().Click(20, RowY(row), button);
    return TakeKeyEvents();
  }

  std::optional<standin::TextWatch> texts;
};

}

TEST_CASE_FIXTURE(Lists, "airports within the radius are listed nearest first, each with its runways") {
  Show(kShowAirports);
  // 59.9 and 60.1 miles both round to 60, but only the first is listed. The long name is cut to 32
  // characters, and the UNIC frequency of Edge Strip is not shown.
  CHECK(Rows() == Lines{"XHOM|1416ft|  5NM|ATIS|118.275|Home Field International Airport",
                        "r27L|268\xB0[9000x150]|ILSD|110.30|270\xB0",
                        "r9  | 88\xB0[4000x75]|LOC |108.95| 90\xB0", "XEDG|  25ft| 60NM|Edge Strip"});
  CHECK(std::vector{ColourOf(0), ColourOf(1), ColourOf(3)} ==
        std::vector{0xFFD3D3D3, 0xFF008000, 0xFF808080});

  CHECK(HintOver(1) == "L(R)click - SetStbyNAV1(2)->SwapFreq->OBS1(2); Mclick - Close");
  CHECK(HintOver(4) == "Any click - Close");
  CHECK(HintOver(0) == "L(R)click - SetStbyCOM1(2)->SwapFreq->SelectCOM1(2); Mclick - Close");
  Chart().SavePicture("nearest_airports");
}

TEST_CASE_FIXTURE(Lists, "stations in range come first, in the colours of their types") {
  Show(kShowStations);
  // FNT is nearer than TC but beyond its own range of 40, so it comes last and grey. OUT, at 51,
  // is past 40 + 10 and left out.
  CHECK(Rows() == Lines{" VOR|  3NM|VOR| 116.80|Hill", "  VT| 10NM|VOT| 108.00|Test",
                        "  NB| 20NM|NDB|1750.50|Marsh", "  DM| 39NM|DME| 113.25|Ridge",
                        "  TC| 70NM|TAC| 111.10|Base", " FNT| 45NM|VOR| 117.45|Faint"});
  int row = 0;
  for (const auto colour : {0xFF87CEEB, 0xFFD3D3D3, 0xFF008000, 0xFFFA8072, 0xFFFF00FF, 0xFF808080}) {
    CHECK(ColourOf(row++) == colour);
  }

  CHECK(HintOver(2) == "L(R)click - SetADF1(2); Mclick - Close");
  CHECK(HintOver(3) == "L(R)click - SetStbyNAV1(2)->SwapFreq; Mclick - Close");
  Chart().SavePicture("nearest_stations");
}

TEST_CASE_FIXTURE(Lists, "clicks on an airport's lines go through standby, swap and use") {
  Show(kShowAirports);
  // The events follow the hint: standby, swap, course. Frequencies go out in BCD without the
  // leading 1, so 110.30 is 0x1030, and 118.275 loses its last digit to become 0x1827. The course
  // is the localizer's 270, not the runway's 268.
  CHECK(Click(1, Button::Left, 3) == KeyEvents{{0x1038F, 0x1030}, {0x10390, 0}, {0x100B4, 270}});
  CHECK(Click(2, Button::Right, 3) == KeyEvents{{0x10393, 0x0895}, {0x10394, 0}, {0x100B5, 90}});
  CHECK(Click(0, Button::Left, 3) == KeyEvents{{0x10343, 0x1827}, {0x10344, 0}, {0x1039F, 0}});
  CHECK(Click(0, Button::Right, 3) == KeyEvents{{0x1038B, 0x1827}, {0x1038C, 0}, {0x103A0, 0}});
  CHECK(Click(3).empty());

  // The frequency is already active, so one click goes straight to the course.
  radios.nav[0] = {0x1030, 0x1030};
  CHECK(Click(1) == KeyEvents{{0x100B4, 270}});
}

TEST_CASE_FIXTURE(Lists, "clicks on a station make it active, or set the ADF") {
  Show(kShowStations);
  // The third click finds the station active and sends nothing.
  CHECK(Click(0, Button::Left, 3) == KeyEvents{{0x1038F, 0x1680}, {0x10390, 0}});
  CHECK(Click(3, Button::Right, 3) == KeyEvents{{0x10393, 0x1325}, {0x10394, 0}});
  CHECK(Click(5) == KeyEvents{{0x1038F, 0x1745}});
  // The ADF is set at once, without standby or swap, and the event repeats with each click.
  // 1750.50 goes out as eight digits, four of them after the point.
  CHECK(Click(2, Button::Left, 2) == KeyEvents{{0x103AF, 0x17505000}, {0x103AF, 0x17505000}});
  CHECK(Click(2, Button::Right) == KeyEvents{{0x103FC, 0x17505000}});
  CHECK(Click(4).empty());

  // With the frequency in both places a station still swaps, where a runway goes on to its course.
  radios.nav[0] = {0x0800, 0x0800};
  CHECK(Click(1) == KeyEvents{{0x10390, 0}});
}

TEST_CASE_FIXTURE(Lists, "an odd line tunes the frequency that it shows, or nothing") {
  // The name 123.45 must not be taken for the frequency. In BCD 216.80 would lose its first digit
  // and turn into 116.80, and 10350 would be cut to 0350, so such frequencies send nothing.
  const std::pair<samples::Station, KeyEvents> cases[] = {
      {{"", 0, 0, 11680, "VOR", 99, "123.45"}, {{0x1038F, 0x1680}}},
      {{"A B", 0, 0, 11325, "D E", 99, ""}, {{0x1038F, 0x1325}}},
      {{"\t\t", 0, 0, 35000, "NDB", 99, "Tabs"}, {{0x103AF, 0x03500000}}},
      {{"NIL", 0, 0, 0, "DME", 99, "No frequency"}, {}},
      {{"BIG", 0, 0, 21680, "VOR", 99, "Would be 116.80"}, {}},
      {{"NEG", 0, 0, -35000, "NDB", 99, "Negative"}, {}},
      {{"LNG", 0, 0, 1035000, "NDB", 99, "Would be 350"}, {}},
  };
  samples::Navaids odd{
      .airports =
          {{"A.B", North(1), kLongitude, 127650, "AWOS", 12, "Point in the code", {{"", 5, 1, 1, 10910, 7}}}},
      .stations = {}};
  for (auto [station, events] : cases) {
    // Each station lies one mile beyond the last, so the rows come in the order of the table.
    station.latitude = North(odd.stations.size());
    station.longitude = kLongitude;
    odd.stations.push_back(station);
  }
  Show(kShowStations, odd);
  for (int row = 0; const auto& [station, events] : cases)
    CHECK_MESSAGE(Click(row++) == events, station.name);

  gauges.Command(kShowAirports);
  Frames();
  CHECK(Click(0) == KeyEvents{{0x10343, 0x2765}});
  CHECK(Click(1) == KeyEvents{{0x1038F, 0x0910}});
}

TEST_CASE_FIXTURE(Lists, "a middle click, or a click below the lines, goes back to the page before") {
  Show(kShowStations);
  gauges.Command(kShowAirports);
  Frames();
  CHECK(Click(1, Button::Middle).empty());
  Frames();
  CHECK(Rows().size() == 6);

  // Row 6 is the first below the six stations, and the page before is now the airports.
  CHECK(Click(6, Button::Right).empty());
  Frames();
  CHECK(Rows().size() == 4);
}

TEST_CASE_FIXTURE(Lists, "a list follows the aircraft each period, but not while the pilot is choosing") {
  // 18 frames make a second. A click holds the list for 72, twice the period, so the aircraft's
  // return does not show at frame 36.
  constexpr int kPeriod = 2 * 18, kTimeToChoose = 4 * 18;
  Show(kShowAirports, kRegion, "[Airports]\nUpdatePeriod=2\nRadius=45\n");
  aircraft["PLANE LONGITUDE"] = 100;
  Frames(kPeriod - 1);
  CHECK(Rows().size() == 3);
  Frames();
  CHECK(Rows() == Lines{"No ILS/LOC or WS in range 45NM"});
  CHECK(Click(0).empty());

  aircraft["PLANE LONGITUDE"] = kLongitude;
  Frames(kTimeToChoose - 1);
  CHECK(Rows().size() == 1);
  Frames();
  CHECK(Rows().size() == 3);

  // A newly opened list looks at once and does not wait for the period.
  aircraft["PLANE LATITUDE"] = 0;
  gauges.Command(kShowStations);
  Frames();
  CHECK(Rows() == Lines{"No VOR/DME/NDB in range + 10NM"});
}

TEST_CASE_FIXTURE(Lists,
                  "a list that was left open shows the whole file in the first frame after a restart") {
  samples::Navaids world = samples::WorldwideNavaids(30000, 12000);
  // The aircraft is across the date line: 0.2 degrees * cos 80 * 60 comes to 2 miles.
  world.airports.push_back({"XEND", -80, 179.9f, 0, "", 0, "Last in the file"});
  aircraft["PLANE LATITUDE"] = -80;
  aircraft["PLANE LONGITUDE"] = -179.9;
  Show(kShowAirports, world);

  Start();
  Frames();
  CHECK(Rows() == Lines{"XEND|   0ft|  2NM|Last in the file"});
}

TEST_CASE_FIXTURE(Lists, "without a navaid file the lists stay empty") {
  Start();
  for (const int command : {kShowStations, kShowAirports}) {
    gauges.Command(command);
    Frames();
    // Not even the line about nothing in range appears.
    CHECK(Rows().empty());
  }
}
