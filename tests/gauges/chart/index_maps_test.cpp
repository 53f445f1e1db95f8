/*
 * Drives the chart gauge through index maps, pictures whose areas lead to charts by way of a .cfg
 * file of the same name. The fixture writes the maps and charts before Start; the tests then steer
 * by menu and clicks and judge by the texts and pixels drawn and by the settings saved when the
 * gauge stops or restarts. The last test calls the index reader itself, which fills a shared list
 * that the hit test then searches.
 */
#include "gauges/chart/folders/index_entries.h"
#include "platform/handle.h"
#include "platform/text.h"
#include "tests/gauges/chart/chart_flight.h"

using namespace samples;

namespace {

constexpr Gdiplus::ARGB kPaper = 0xFFFFFFFF;

// Each index map is 400 by 300, so its corner lies at 100, 50 in the view.
struct IndexMaps : ChartFlight {
  IndexMaps() {
    for (const char* name : {"@north.bmp", "@unlisted.bmp", "South\\@south.bmp"}) {
      WriteImage(charts + name, 400, 300, Plain(kPaper));
    }
    // Eight numbers give an area's four corners as x|y pairs in map pixels, then comes the chart.
    // Here one area covers the whole map and leads to Gone.bmp, which is never written.
    // @unlisted.bmp gets no .cfg, so the menu leaves it out.
    standin::PutFile(charts + "@north.cfg", "0|0|400|0|400|300|0|300|Gone.bmp\r\n");
    standin::PutFile(charts + "South\\@south.cfg",
                     "0|0|200|0|200|300|0|300|West.bmp\r\n200|0|400|0|400|300|200|300|B\\East 2.bmp\r\n");
    WriteImage(charts + "South\\West.bmp", 700, 500, Plain(kTopLeft));
    WriteImage(charts + "South\\B\\East 2.bmp", 700, 500, Plain(kTopRight));
  }

  // The strongest part of the tint at that spot.
  char Tint(Spot at) {
    // White paper has equal red and blue and reads '-'; only a tint pulls them apart.
    const Gdiplus::Color colour = Pixel(at);
    return colour.GetR() == colour.GetB() ? '-' : colour.GetR() > colour.GetB() ? 'r' : 'b';
  }
  std::string Tints() { return {Tint(kWest), Tint(kEast)}; }

  void GoSouthAndEast() {
    Menu(kIndexMaps);
    Click("@south");
    Click(kEast, Button::Right);
  }

  static constexpr Spot kWest{200, 250}, kEast{400, 250};
};

}

TEST_CASE_FIXTURE(IndexMaps, "an area leads to its chart, and the chart leads back to its area") {
  Start();
  Menu(kIndexMaps);
  const Texts shown = Shown();
  CHECK(Texts(shown.end() - 3, shown.end()) == Texts{"@north", "v", "@south"});
  Click("@south");
  Move(kWest);
  CHECK(Tints() == "b-");
  Click(Spot{50, 200}, Button::Right);
  CHECK(Tints() == "--");

  // The gauge is not told when this drag ends; the next right click must not count as one with both buttons.
  Drag(kWest, kEast);
  Click(kEast, Button::Right);
  CHECK(Shown() == Texts{"East 2"});
  CHECK(Pixel(kMiddle) == kTopRight);
  Click(kMiddle, Button::Right);
  CHECK(Shown() == Texts{"East 2", "2/2"});

  Menu(kIndexMaps);
  Click("@north");
  Start();
  CHECK(Saved("ChartFolder", "Index") == charts + "@north.bmp");
  CHECK(Saved("MapSlot.0", "Index") == "65537");
  // The slot's own link to @south wins over @north, the index map opened last, and its area is now
  // red, not the blue that the pointer gives.
  Menu(kIdx);
  CHECK(Shows("@south"));
  CHECK(Tints() == "-r");
}

TEST_CASE_FIXTURE(IndexMaps, "a change to an index file drops the links of the recent charts") {
  Start();
  GoSouthAndEast();
  Stop();
  const std::string hash = Saved("Viewer", "IndexHash");

  // The low half stands first: 29000000 high units of about 429.5 seconds after 1601 fall in 1995.
  // The contents stay as they are, so the new time alone has to change the hash.
  const FILETIME longAgo{12345, 29000000};
  const platform::UniqueHandle file(CreateFileA((charts + "South\\@south.cfg").c_str(), FILE_WRITE_ATTRIBUTES,
                                                FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
  REQUIRE(SetFileTime(file.get(), nullptr, nullptr, &longAgo));
  Start();
  Menu(kIdx);
  CHECK(Shows("@south"));
  CHECK(Tints() == "--");
  Stop();
  CHECK(Saved("MapSlot.0", "Index") == "(none)");
  CHECK(Saved("Viewer", "IndexHash") != hash);
}

TEST_CASE_FIXTURE(IndexMaps, "the map's name stands beside the hint, or above it in a narrow gauge") {
  Start();
  Menu(kIdx);
  Gauge().SavePicture("index_map");
  CHECK(Find("@north").x > 340);  // the hint has 38 characters of 9 pixels
  const int hintRow = Find("@north").y;

  Gauge().Resize(380, 400);
  Settle();
  Gauge().SavePicture("index_map_narrow");
  CHECK(Find("@north").y < hintRow - 10);
}

TEST_CASE_FIXTURE(IndexMaps, "a click on the menu waits for the indexer") {
  Start(true);
  Menu(kIndexMaps);
  CHECK(Shows("Loading indices..."));
  gauges.workers->Release();
  Settle();
  CHECK(Shows("@south"));
  CHECK(Pixel(kMiddle) == kPaper);
}

TEST_CASE_FIXTURE(IndexMaps, "a missing chart and an oversized index map give the error") {
  WriteImage(charts + "South\\@south.bmp", 1000, 501, Plain(kPaper));
  Start();
  Menu(kIndexMaps);
  Click("@south");
  CHECK(Shows(kError));
  CHECK(Shows("@north"));

  // The refused map left @north in place, so this click falls in its one area and asks for
  // Gone.bmp.
  Click(kEast, Button::Right);
  CHECK(Shown() == Texts{kError});
  CHECK(Pixel(kEast) == kBlack);
}

TEST_CASE_FIXTURE(ChartFlight,
                  "an index file gives its sound lines, and a point the area that fits it best") {
  // Spaces around a number are allowed and those before the name are dropped, but the one after it
  // stays. Seven numbers, an empty name, an infinite corner or a name of 260 characters cost only
  // their own line, and the last line needs no line end.
  standin::PutFile(charts + "@a.b.cfg",
                   "; a remark\r\n"
                   "\r\n  10 |20 |110 |20 |110 |80 |10 |80 | B\\chart 2.png \r\n"
                   "1|2|3|4|5|6|7|short\n"
                   "1|2|3|4|5|6|7|8|\n"
                   "1|2|3|4|5|6|7|inf|far\n"
                   "1|2|3|4|5|6|7|8|" +
                       std::string(260, 'x') +
                       "\n"
                       "100|0|200|50|100|100|0|50|diamond");
  chart::ChartSlot map;
  map.File = platform::Widen(charts + "@a.b.png");
  chart::ReadChartIndexFile(map);
  Texts names;
  for (const chart::IndexEntry& entry : chart::IndexEntries) names.push_back(platform::Narrow(entry.name));
  CHECK(names == Texts{"B\\chart 2.png ", "diamond"});

  CHECK(chart::HitTestIndex(60, 50) == 0);
  // Both areas hold this point. The diamond's centre is 9 away and the rectangle's 49, yet the
  // rectangle wins, with 6000 square pixels against 10000.
  CHECK(chart::HitTestIndex(109, 50) == 0);
  CHECK(chart::HitTestIndex(111, 50) == 1);
  // Inside the diamond's bounding box but outside its edges: 90/100 + 40/50 is 1.7, over 1.
  CHECK(chart::HitTestIndex(190, 10) == -1);
}
