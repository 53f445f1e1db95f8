// The recent charts, their popup and their sections of the settings file.
#include <algorithm>

#include "platform/text.h"
#include "tests/gauges/chart/chart_flight.h"

using namespace samples;

namespace {

// Writes charts and their sections before the start, and reads the list back from the settings
// once the gauge has stopped.
struct RecentCharts : ChartFlight {
  // A name that ends in '!' is pinned.
  void List(const Texts& names) {
    // The names are copied, as the mark is cut off before the name is used for the file. The order
    // of the names is the order of the list.
    for (std::string name : names) {
      const bool pinned = name.ends_with('!');
      if (pinned) name.pop_back();
      WriteImage(charts + name + ".bmp", 8, 8, Plain(kTopLeft));
      Recent("MapSlot.", charts + name + ".bmp", {pinned ? "Pin=1" : "Pin=0"});
    }
  }

  // Leaves the gauge stopped, so a test calls it last; only saved values can be looked at
  // afterwards.
  Texts ListAfterStop() {
    Stop();
    return SavedList("MapSlot.");
  }
};

}

TEST_CASE_FIXTURE(RecentCharts, "a full list loses its last unpinned chart, or else its last") {
  Texts listed, expected;
  // D enters at the front of a list of three. Here B goes, although C stands behind it, because C
  // is pinned; with all three pinned the last one has to go after all.
  SUBCASE("one is unpinned") { listed = {"A!", "B", "C!"}, expected = {"D", "A", "C"}; }
  SUBCASE("all are pinned") { listed = {"A!", "B!", "C!"}, expected = {"D", "A", "B"}; }
  settings.WriteInt("Viewer", "MRUsize", 3);
  List(listed);
  WriteImage(charts + "D.bmp", 8, 8, Plain(kTopLeft));
  Start();
  Menu(kRecentCharts);
  // This row of the popup leads to the files of the folder, where D.bmp can be chosen although it
  // is not in the list yet.
  Click("Loading image...");
  Click("D.bmp");
  CHECK(ListAfterStop() == expected);
}

TEST_CASE_FIXTURE(RecentCharts, "the popup pins, removes and opens the chart that the clicked item names") {
  List({"A", "B", "C", "D", "E"});
  Start();
  Menu(kRecentCharts);
  // The first text is the name of the chart on view, which the popup itself leaves out.
  CHECK(Shown() == Texts{"A", "Loading image...", "B", "C", "D", "E"});

  // The middle button removes B and the right one pins E, which gets the mark "v". The popup stays
  // open for both, and the rows that move up must still answer for their own charts.
  Click("B", Button::Middle);
  Click("E", Button::Right);
  CHECK(Shown() == Texts{"A", "Loading image...", "C", "D", "E", "v"});
  Click("D");
  CHECK(Shown() == Texts{"D"});
  Menu(kMap, Button::Right);
  // Without B the list is A, C, D, E. Opening D makes it D, A, C, E, and the right click on the
  // menu returns to the chart before, which gives A, D, C, E. E is thus in slot 3, still pinned.
  CHECK(ListAfterStop() == Texts{"A", "D", "C", "E"});
  CHECK(Saved("MapSlot.3", "Pin") == "1");
}

TEST_CASE_FIXTURE(RecentCharts, "an open popup stays under its menu while the gauge is resized") {
  for (const char* name : {"A", "B"}) {
    WriteImage(plates + name + ".bmp", 8, 8, Plain(kTopLeft));
    Recent("IapSlot.", plates + name + ".bmp");
  }
  settings.WriteInt("Viewer", "ChartMode", 1);
  Start();
  Menu(kRecentPlates);
  const Spot item = Find("B");
  // The size changes while the popup is open; the item must be found where it was before.
  Gauge().Resize(500, 300);
  Settle();
  CHECK(Find("B") == item);
}

TEST_CASE_FIXTURE(RecentCharts, "the popup of a list of more than a hundred opens the right chart") {
  settings.WriteInt("Viewer", "MRUsize", 5000);
  // Click finds an item by its drawn text, so a small font and, further down, a tall window bring
  // the row of N101 into view.
  settings.WriteInt("Viewer", "FontSize", 6);
  Texts names;
  for (int i = 0; i < 103; ++i) names.push_back("N" + std::to_string(i));
  for (const std::string& name : names) {
    WriteImage(charts + name + ".bmp", 8, 8, Plain(kTopLeft));
    // The number in the name is also the slot, so a wrong chart would show by its name.
    settings.WriteText("MapSlot." + name.substr(1), "File", charts + name + ".bmp");
  }
  // A section far behind the others. It is neither taken into the list nor removed by the save, as
  // the last two checks show.
  settings.WriteText("MapSlot.1000", "File", charts + "N0.bmp");
  Start();
  Gauge().Resize(200, 1000);
  Settle();
  Menu(kRecentCharts);
  Click("N101");
  CHECK(Shown() == Texts{"N101"});
  CHECK(ListAfterStop().size() == 103);
  CHECK(Saved("MapSlot.1000", "File") != "(none)");
}

TEST_CASE_FIXTURE(RecentCharts, "the sections are saved whole, and close up over charts that are gone") {
  // No image is written for this one, so its slot is given up: A moves from 1 to 0 and B from 2 to
  // 1.
  Recent("MapSlot.", charts + "Gone.bmp");
  List({"A"});
  WriteImage(charts + "B.bmp", 8, 8, Plain(kTopLeft));
  Recent("MapSlot.", charts + "B.bmp", {"Other=1", "Index=65538", "Scale=30", "Y=7", "X=-5", "Zoomed=2"});
  Start();
  CHECK(ListAfterStop() == Texts{"A", "B"});
  // The keys come back in a fixed order, whatever order they were read in. Unknown ones such as
  // Other are dropped, missing ones filled in, Scale=30 becomes 100 and Zoomed=2 becomes 1, while
  // the negative X is kept.
  CHECK(settings.WholeSection("MapSlot.1") == Texts{"File=" + charts + "B.bmp", "X=-5", "Y=7", "Scale=100",
                                                    "Zoomed=1", "Pin=0", "Route=", "Index=65538"});
  // Index is written only for a chart that had one.
  CHECK(Saved("MapSlot.0", "Index") == "(none)");
  // The slot that B moved out of must be cleared, or B would be listed twice at the next start.
  CHECK(settings.WholeSection("MapSlot.2").empty());
}

TEST_CASE_FIXTURE(RecentCharts,
                  "a new chart is fitted when the one before it was, and a known one keeps its view") {
  for (const char* name : {"A.bmp", "B.bmp", "C.bmp"}) WriteImage(charts + name, 1000, 800, Coordinates);
  Recent("MapSlot.", charts + "A.bmp", {"Zoomed=1"});
  Recent("MapSlot.", charts + "B.bmp", {"X=321", "Y=456"});
  Start();
  Click(kMiddle, Button::Middle);
  Gauge().SavePicture("folder_browser");
  Click("C.bmp");
  CHECK(Shown() == Texts{"C", "2/2"});
  // The click goes from the fitted view to full size at the clicked spot. The middle of the view
  // gives the middle of the chart, 500, 400, only if C was fitted before.
  Click(kMiddle, Button::Right);
  CHECK(ImageAt() == Spot{500, 400});

  // Fits C again, so that B is opened after a fitted chart and still has to keep its own place.
  Click(kMiddle, Button::Right);
  Click(kMiddle, Button::Middle);
  Click("B.bmp");
  CHECK(ImageAt() == Spot{321, 456});
}

TEST_CASE_FIXTURE(RecentCharts, "a settings file that was locked at the start is not emptied at the end") {
  List({"A!", "B"});
  // Read before the lock is taken, which may keep this test out as well.
  const std::string before = standin::FileContent(settings.Path());
  auto lock = Lock(settings.Path());
  Start();
  // Released before the stop, so that a save would succeed. The file stays as it was only because
  // the gauge does not write a list that it could not read.
  lock.reset();
  Stop();
  CHECK(standin::FileContent(settings.Path()) == before);
}

TEST_CASE_FIXTURE(RecentCharts, "a chart whose name the code page cannot spell is remembered too") {
  const std::wstring name = L"\u0141\u00F3d\u017A \u6771";
  List({"A"});
  // WriteImage takes a path in the code page, so the image is written under a plain name and then
  // renamed by the wide call.
  WriteImage(charts + "new.bmp", 8, 8, Plain(kTopRight));
  REQUIRE(MoveFileW(platform::FromCodePage(charts + "new.bmp").c_str(),
                    (platform::FromCodePage(charts) + name + L".bmp").c_str()));
  Start();
  Click(kMiddle, Button::Middle);
  // Looked for among the wide texts as drawn, because the narrow helpers cannot spell the name.
  // The browser shows the extension, the title does not.
  const POINT line = std::ranges::find(texts->shown, name + L".bmp", &standin::DrawnText::text)->at;
  Click(Spot{line.x, line.y});

  Start();
  CHECK(texts->shown.at(0).text == name);
  CHECK(Pixel(kMiddle) == kTopRight);
  // Only the second entry is compared; the new chart, in front of it, has no narrow spelling to
  // compare with.
  CHECK(ListAfterStop().at(1) == "A");
  CHECK(Saved("ChartFolder", "Start") == charts);
}
