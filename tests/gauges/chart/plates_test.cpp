// Finding, fitting, turning and leafing through approach plates.
#include <algorithm>

#include "platform/text.h"
#include "standin/bytes.h"
#include "standin/desktop/keyboard.h"
#include "standin/pictures.h"
#include "tests/gauges/chart/chart_flight.h"

using namespace samples;

namespace {

// Seeds the recent plates and the viewer settings before the gauge starts, then works it as a user
// would. What a test expects is read back from the drawn texts, the pixels and the rotation file.
struct Plates : ChartFlight {
  void StartOn(const std::string& plate) {
    Recent("IapSlot.", plates + plate, {"Zoomed=1"});
    settings.WriteInt("Viewer", "ChartMode", 1);
    Start();
  }

  // ChartMode is left unset here, so two clicks are needed: one goes over to the plates, the next
  // one opens the search.
  void StartSearch(const Texts& files, const std::string& filter) {
    for (const std::string& file : files) WriteImage(plates + file, 8, 8, Plain(kTopLeft));
    settings.WriteText("Viewer", "ICAOfilter", filter);
    settings.WriteText("Viewer", "ICAO", "~");  // after every airport
    Start();
    Menu(kIap);
    Menu(kIap);
  }

  // What stands between the hint and the filter box.
  Texts Listed() const {
    // The hint is drawn first and the key panel button last. A filter text, if there is one, comes
    // just before the button but stands higher than the first row. So hint, "KJFK [2]", "K",
    // button gives {"KJFK [2]"}. With an empty filter the text before the button is itself a row,
    // not above the first one, and only the button is cut off.
    const Texts shown = Shown();
    const bool hasFilter = texts->shown.end()[-2].at.y < texts->shown[1].at.y;
    return Texts(shown.begin() + 1, shown.end() - (hasFilter ? 2 : 1));
  }

  // Relies on the button's arrow being the last text drawn, so it has to be asked for while the
  // search is on view.
  Spot KeyPanelButton() const { return {texts->shown.back().at.x, texts->shown.back().at.y}; }

  // The panel hangs from the button, whose arrow is about as far from its corner as the first key is.
  void TapKey(Spot button, const std::wstring& key) {
    // The prepared texts have places counted from the panel's own corner, so the button's place is
    // added. The result of the find is used unchecked: the key must have been drawn before.
    const POINT at = std::ranges::find(texts->prepared, key, &standin::DrawnText::text)->at;
    Click(Spot{button.x - 8 + at.x, button.y + 8 + at.y});
  }

  // Clockwise from the top left, each 50 pixels from the middle (300, 200) both ways. A plate of
  // 300 by 200 covers these spots upright as well as on its side.
  std::vector<Gdiplus::ARGB> Corners() {
    return {Pixel({250, 150}), Pixel({350, 150}), Pixel({350, 250}), Pixel({250, 250})};
  }

  // A record is eight bytes: a hash of the whole path, then the number of quarter turns to the
  // right. Each byte is multiplied in twice, and the uint32_t arithmetic wraps. Reading the
  // characters as uint8_t keeps those above 0x7F from being sign-extended into the hash.
  std::string RotationRecord(const std::string& plate, uint32_t turns) const {
    uint32_t key = 0x811C9DC5;
    for (const uint8_t byte : plates + plate) key = (key ^ byte) * 16777619 * 16777619;
    return standin::BytesOf(key) + standin::BytesOf(turns);
  }

  const std::string rotationFile = folders.settings + "IAPdb";
};

// These follow the order of Corners(). Turned left, the top left spot shows the plate's top right
// corner, and so on round.
const std::vector kUpright = {kTopLeft, kTopRight, kBottomRight, kBottomLeft};
const std::vector kTurnedLeft = {kTopRight, kBottomRight, kBottomLeft, kTopLeft};
const std::vector kTurnedRight = {kBottomLeft, kTopLeft, kTopRight, kBottomRight};

}

TEST_CASE_FIXTURE(Plates, "the search lists names that begin with the filter, then those that hold it") {
  StartSearch({"US\\KJFK\\a.bmp", "US\\KJFK\\b.bmp", "kjzz\\a.bmp", "AKJA\\a.bmp", "KJKJ\\a.bmp",
               "KLGA\\a.bmp", "EU\\1\\KJ\\a.bmp", "EU\\2\\KJ\\a.bmp", "kj.bmp"},
              "Kj");
  // Case does not matter. The two KJ folders stay separate rows although their names are equal, a
  // loose file counts as an entry of its own, and KJKJ, which holds the filter twice, is listed
  // once.
  CHECK(Listed() == Texts{"KJ [1]", "KJ [1]", "kj.bmp [1]", "KJFK [2]", "KJKJ [1]", "kjzz [1]", "AKJA [1]"});

  // A right click on an airport takes the last character off the filter: "Kj" becomes "K", which
  // lets KLGA in, and the next click leaves it empty, which lists nothing but the request for
  // text.
  Click("AKJA [1]", Button::Right);
  CHECK(Shows("K"));
  CHECK(Shows("KLGA [1]"));
  Click("AKJA [1]", Button::Right);
  CHECK(Listed() == Texts{" Enter text for search plate folder"});
}

TEST_CASE_FIXTURE(Plates, "more airports than the list has rows for ask for a narrower filter") {
  Texts files;
  for (int i = 10; i < 40; ++i) files.push_back(platform::Format("K%d\\a.bmp", i));
  StartSearch(files, "K1");
  // "K1" matches only the ten airports K10 to K19. The right click shortens it to "K", which all
  // thirty match, and the message then takes the lowest row.
  Click("K10 [1]", Button::Right);
  CHECK(Listed().back() == " Too many items - please narrow filter.");
  CHECK(Find(Listed().back()).y > 345);
}

TEST_CASE_FIXTURE(Plates, "a plate is found with the key panel, and its airport is remembered") {
  StartSearch({"KJFK\\ILS 4R.bmp", "KJFK\\ils 13L.bmp", "KLGA\\RNAV 22.bmp"}, "");
  const Spot button = KeyPanelButton();
  Click(button);
  // "JX" matches nothing. Taking the X back leaves "J", which KJFK holds and KLGA does not.
  for (const wchar_t* key : {L"J", L"X"}) TapKey(button, key);
  CHECK(Shows(" No airport found."));
  Gauge().SavePicture("plate_search");
  TapKey(button, L"<-");
  Click("KJFK [2]");
  CHECK(Listed() == Texts{"KJFK", "ils 13L", "ILS 4R"});

  // Among plates a right click goes back to the airports, with the filter as it was.
  Click("ILS 4R", Button::Right);
  CHECK(Listed() == Texts{"KJFK [2]"});
  Click("KJFK [2]");
  Click("ILS 4R");
  CHECK(Shown() == Texts{"ILS 4R"});

  // After the restart the plate list opens at KJFK at once, although StartSearch had put another
  // airport into the settings, and the filter "J" is back too.
  Start();
  CHECK(Shown() == Texts{"ILS 4R"});
  Menu(kIap);
  CHECK(Listed() == Texts{"KJFK", "ils 13L", "ILS 4R"});
  CHECK(Shows("J"));
  Click(kMiddle, Button::Middle);
  CHECK(Shown() == Texts{"ILS 4R"});
}

TEST_CASE_FIXTURE(Plates, "a plate that does not load leaves the search open, as the browser does") {
  // 1500 by 1334 is just over the size that still loads; see the leafing test, where 1500 by 1333
  // is accepted.
  WriteImage(plates + "KJFK\\b.bmp", 1500, 1334, Plain(kTopRight));
  Recent("IapSlot.", plates + "KJFK\\a.bmp");
  StartSearch({"KJFK\\a.bmp"}, "KJ");
  Click("KJFK [2]");
  Click("b");
  CHECK_FALSE(Shows(kError));
  CHECK(Listed() == Texts{"KJFK", "a", "b"});

  // Leaving the search brings back plate a, so the failed load has not taken the picture that was
  // there.
  Click(kMiddle, Button::Middle);
  CHECK(Shown() == Texts{"a"});
  CHECK(Pixel(kMiddle) == kTopLeft);
}

TEST_CASE_FIXTURE(Plates, "the filter has the keyboard only for as long as it is seen" * NeedsDesktop()) {
  standin::Keyboard keyboard;
  StartSearch({"KJFK\\a.bmp", "KLGA\\a.bmp"}, "K");
  const Spot filter = Find("K");
  Click(filter);
  keyboard.Tap({'L'});
  Settle();
  // The tapped L went into the filter, making it "KL", and was kept from the host.
  CHECK(Listed() == Texts{"KLGA [1]"});
  CHECK(keyboard.TakeHostKeys().empty());

  // Two ways to lose sight of the filter: closing the window, and a command that changes the page
  // while the window stays open. A key tapped after either must reach the host.
  Gauge().Close();
  keyboard.Tap({'A'});
  Gauge().Open();
  Click(filter);
  PageCommand(5);
  keyboard.Tap({'B'});
  CHECK(keyboard.TakeHostKeys() == std::vector<int>{'A', 'B'});
}

TEST_CASE_FIXTURE(Plates, "a large plate is fitted, and the right button looks closer at the clicked spot") {
  WriteImage(plates + "KJFK\\ILS.bmp", 800, 1200, Coordinates);
  StartOn("KJFK\\ILS.bmp");
  Gauge().SavePicture("plate");
  // 1200 rows fitted into 400 give a scale of one third, so the plate is 267 pixels wide and runs
  // from about x = 167 to 433.
  CHECK(Pixel({164, 200}) == kBlack);
  CHECK(Pixel({168, 200}) != kBlack);
  CHECK(Pixel({435, 200}) == kBlack);

  Click(Spot{321, 100}, Button::Right);
  // The clicked spot in plate pixels: (321 - 166.7) * 3 = 463 and 100 * 3 = 300. One pixel of
  // tolerance covers the rounding.
  CHECK(std::abs(ImageAt().x - 463) <= 1);
  CHECK(std::abs(ImageAt().y - 300) <= 1);

  // Its top can be pulled out from under the menu strip.
  Drag({300, 30}, {300, 370});
  // The view's top was at row 100, so a drag of 340 asks for far more than there is. It is held
  // where the plate's top edge lies just below the strip: black at y = 10, the first rows at y =
  // 30.
  CHECK(Pixel({500, 10}) == kBlack);
  CHECK(ImageAt({500, 30}).y < 15);
}

TEST_CASE_FIXTURE(Plates, "a click beside the menu turns the plate, for good") {
  WriteImage(plates + "KJFK\\ILS.bmp", 300, 200, Quadrants(300, 200));
  StartOn("KJFK\\ILS.bmp");
  CHECK(Corners() == kUpright);
  Click(Spot{550, 5});
  CHECK(Corners() == kTurnedLeft);
  // Upright the plate spans x = 150 to 450, on its side only 200 to 400, so x = 190 has to be bare
  // now.
  CHECK(Pixel({190, 200}) == kBlack);

  Start();
  // One turn to the left is stored as three to the right.
  CHECK(standin::FileContent(rotationFile) == RotationRecord("KJFK\\ILS.bmp", 3));
  CHECK(Corners() == kTurnedLeft);
  Menu(kMap);
  Menu(kIap);
  CHECK(Corners() == kTurnedLeft);

  Click(Spot{550, 5}, Button::Right);
  CHECK(Corners() == kUpright);
  Stop();
  // A plate that is upright again needs no record, so nothing is left in the file.
  CHECK(standin::FileContent(rotationFile).empty());
}

TEST_CASE_FIXTURE(Plates, "a plate at full size turns about the middle of the view") {
  WriteImage(plates + "ILS.bmp", 1000, 900, Coordinates);
  Recent("IapSlot.", plates + "ILS.bmp", {"X=400", "Y=550"});
  settings.WriteInt("Viewer", "ChartMode", 1);
  Start();
  Click(Spot{550, 5}, Button::Right);
  // The distance from the lower edge, 900 - 550 = 350, becomes the column in the turned plate, and
  // column 350 holds row 899 - 350 = 549. Turning back gives 900 - 350 = 550, so the view does not
  // drift.
  CHECK(ImageAt() == Spot{400, 549});
  Click(Spot{550, 5});
  CHECK(ImageAt() == Spot{400, 550});
}

TEST_CASE_FIXTURE(Plates, "of the rotation file the last whole record counts, if it is a rotation") {
  WriteImage(plates + "ILS.bmp", 300, 200, Quadrants(300, 200));
  const auto record = [&](uint32_t turns) { return RotationRecord("ILS.bmp", turns); };
  // The last record lacks a byte and is passed over, so the 1 before it wins over the earlier 3.
  standin::PutFile(rotationFile, record(3) + record(1) + record(2).substr(0, 7));
  StartOn("ILS.bmp");
  CHECK(Corners() == kTurnedRight);

  Stop();
  // The last whole record is chosen first and judged afterwards: 5 is neither reduced to 1 nor
  // replaced by the valid 1 before it, and the plate stays upright.
  standin::PutFile(rotationFile, record(1) + record(5));
  Start();
  CHECK(Corners() == kUpright);
}

TEST_CASE_FIXTURE(Plates, "a rotation file that was locked at the start keeps its records") {
  WriteImage(plates + "ILS.bmp", 300, 200, Quadrants(300, 200));
  // A record of some other plate, which has to come through the save unchanged.
  const std::string other = standin::BytesOf(uint32_t{0}) + standin::BytesOf(uint32_t{2});
  standin::PutFile(rotationFile, other + RotationRecord("ILS.bmp", 2));
  auto lock = Lock(rotationFile);
  StartOn("ILS.bmp");
  lock.reset();
  Click(Spot{550, 5});
  Stop();
  // The plate started upright, as its record could not be read, so one turn to the left gives 3;
  // from the stored 2 it would have been 1. The save replaces this plate's record and keeps the
  // other.
  CHECK(standin::FileContent(rotationFile) == other + RotationRecord("ILS.bmp", 3));
}

TEST_CASE_FIXTURE(Plates, "a plate of one bit to the pixel turns like any other") {
  std::string rows;
  // Twenty bytes make a row of 160 pixels. Only the top left quarter has its bits set, which the
  // default palette shows as white.
  for (int y = 0; y < 160; ++y) rows += std::string(10, y < 80 ? '\xFF' : '\0') + std::string(10, '\0');
  // The bitmap draws on the bytes of rows without copying them, so rows must outlive it.
  Gdiplus::Bitmap scan(160, 160, 20, PixelFormat1bppIndexed, reinterpret_cast<BYTE*>(rows.data()));
  standin::SaveImage(scan, plates + "ILS.png");
  StartOn("ILS.png");
  Click(Spot{550, 5}, Button::Right);
  CHECK(Corners() == std::vector<Gdiplus::ARGB>{kBlack, 0xFFFFFFFF, kBlack, kBlack});
}

TEST_CASE_FIXTURE(Plates, "leafing goes round the folder, and a plate that is too large is refused") {
  WriteImage(plates + "a.bmp", 8, 8, Plain(kTopLeft));
  // 1500 * 1333 is 1,999,500 pixels and loads; the 2,001,000 of the next plate are refused.
  WriteImage(plates + "B.bmp", 1500, 1333, Plain(kTopRight));
  WriteImage(plates + "c.bmp", 1500, 1334, Plain(kBottomLeft));
  WriteImage(plates + "d.bmp", 8, 8, Plain(kBottomRight));
  StartOn("a.bmp");

  // The right button leafs backwards, from the first plate round to the last. Two steps forward
  // then pass a and reach B, as case does not count in the order.
  Menu(kNextPlate, Button::Right);
  CHECK(Pixel(kMiddle) == kBottomRight);
  Menu(kNextPlate);
  Menu(kNextPlate);
  CHECK(Shown() == Texts{"B"});
  Menu(kNextPlate);
  CHECK(Shown() == Texts{"B", kError});
  Stop();
  // Leafing moves the one recent entry along instead of adding each plate passed, and the refused
  // plate does not get into it.
  CHECK(SavedList("IapSlot.") == Texts{"B"});
}
