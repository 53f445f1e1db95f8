/*
 * Lists modules under [Blacklist], flies, and reads what is left in the dump folder: one text with
 * a section for each dumped module, and JPEG pictures in a folder per module. The mark in the
 * settings drives the work: N asks for a dump, and the module changes it to Y when done or to F
 * when there are no gauges. A module that is absent or whose text cannot be written keeps its N
 * and is tried again on the next flight. FlyWith and FlyAgain both end with SimStop, after which
 * the tests look at the files.
 */
#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "platform/files.h"
#include "platform/gdiplus.h"
#include "platform/profile.h"
#include "tests/module/commands/cockpit.h"

namespace {

using Names = std::vector<std::string>;

// The third field of a gauge's line is its index. In the lines that start with a dot come the
// rectangle's index, its flags in hexadecimal, its position and size, and its tooltip.
constexpr char kSection[] =
    "[TestGauge]\r\n"
    "Radio;160;1;0\n"
    ".;1;20020000;11;22;30;40;#9029\n"
    ".;4;80080000;115;226;45;44;Frequency knob\n"
    ".;5;40000000;115;226;46;44;#9029\n"
    ".;10;00200000;400;0;10;10;Radio\n"
    "Switch;20;2;0\n"
    ".;2;20000000;0;0;20;20;#77\n";

struct Dump : Cockpit {
  void FlyWith(const std::string& blacklist) {
    LaunchWith("[Blacklist]\n" + blacklist);
    SimStop();
  }

  void FlyAgain() {
    SimStart();
    SimStop();
  }

  std::string Text() const { return standin::FileContent(file); }

  std::string Mark(const std::string& module) const {
    return platform::Profile(SettingsFile()).ReadText("Blacklist", module, 9);
  }

  // Everything in the dump folder, at any depth.
  Names Files() const {
    Names names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
      // The folder ends in a backslash, so cutting its length leaves a path relative to it.
      names.push_back(entry.path().string().substr(folder.size()));
    }
    std::ranges::sort(names);
    return names;
  }

  UINT JpegWidth(const std::string& name) const {
    // FF D8 are the two bytes that open a JPEG file. The test bitmaps differ in width, so the
    // width tells which one was written.
    CHECK(standin::FileContent(folder + name).starts_with("\xFF\xD8"));
    return Gdiplus::Bitmap(platform::FromCodePage(folder + name).c_str()).GetWidth();
  }

  // Must stay above file, whose initial value is built from it: members are initialized in the
  // order of their declaration.
  const std::string folder = folders.settings + "GaugeDump\\";
  const std::string file = folder + "GaugeDump.cfg";
};

}

TEST_CASE_FIXTURE(Dump, "a listed module is dumped once, with a picture of each clickable gauge") {
  standin::PutFile(file, "; mine\r\n[testgauge]\r\nOld;1;0;0\n[Other]\r\nDial;1;0;0");
  FlyWith("TestGauge=N\n" + std::string("[WTControls]\n") + CommandLine(1, "A"));
  // The old section goes although its heading is in lower case. What remains keeps its order, and
  // its last line gets the line end it lacked, or the new heading would be glued to it.
  CHECK(Text() == "; mine\r\n[Other]\r\nDial;1;0;0\r\n" + std::string(kSection));
  CHECK(Files() == Names{"GaugeDump.cfg", "TestGauge", "TestGauge\\Radio.jpg", "TestGauge\\Switch.jpg"});
  CHECK(JpegWidth("TestGauge\\Radio.jpg") == 2);
  CHECK(JpegWidth("TestGauge\\Switch.jpg") == 3);
  CHECK(Mark("TestGauge") == "Y");

  // With the file gone, a second dump would bring it back. The mark Y has to prevent that, across
  // a reload too.
  std::filesystem::remove(file);
  FlyAgain();
  Command(kReload);
  FlyAgain();
  CHECK(!platform::Exists(file));
  CHECK(Tap("A") == Calls{"command 1 0"});
}

TEST_CASE_FIXTURE(Dump, "a line written from the dump alone clicks the rectangle that it describes") {
  FlyWith("TestGauge=N\n");
  const std::string text = Text();
  // Searches back from the tooltip to the start of its line.
  const size_t knobLine = text.rfind("\n.;", text.find("Frequency knob"));
  char module[64];
  unsigned gaugeIndex, rectIndex, flags;
  // Takes the first gauge, skipping its name and the number after it. Skipped fields are not
  // counted, so two results are a full match; 63 characters leave room for the terminator.
  REQUIRE(std::sscanf(text.c_str(), "[%63[^]]] %*[^;];%*d;%u", module, &gaugeIndex) == 2);
  REQUIRE(std::sscanf(text.c_str() + knobLine, " .;%u;%x", &rectIndex, &flags) == 2);

  SimStart();
  // A binding takes the upper half of the flags: 80080000 becomes 8008, which clicks 80000000 on
  // the press and 80000 on the release.
  Rebind(platform::Format("%s;%u;%u;0;%x;%s\n", module, gaugeIndex, rectIndex, flags >> 16, kButton));
  CHECK(Tap(kButton) == Calls{"Radio/4 80000000", "Radio/4 80000"});
}

TEST_CASE_FIXTURE(Dump, "each module is marked by what it has, and one that is not there waits") {
  standin::TestGauge empty("Empty.dll"), dull("Dull.dll"), unlisted("Unlisted.dll");
  empty.Linkage().gauges[0] = nullptr;
  // Ends the table after the first gauge. Nothing is left to describe, so the module is marked Y
  // and its old section disappears.
  dull.Linkage().gauges[1] = nullptr;
  // The module is listed but not loaded, so it keeps its N until Load brings it back.
  gauge.Unload();
  standin::PutFile(file, "[Dull]\r\nOld;1;0;0\n");

  // The marks of earlier dumps do not crowd out what is still to do.
  std::string done;
  for (int number = 0; number < 200; ++number) done += platform::Format("Finished%d=Y\n", number);
  FlyWith(done + "TestGauge=N\nMain=N\nEmpty=N\nDull=N\nUnlisted=n\n");
  CHECK(Names{Mark("TestGauge"), Mark("Main"), Mark("Empty"), Mark("Dull"), Mark("Unlisted")} ==
        Names{"N", "N", "F", "Y", "n"});
  CHECK(Files() == Names{"GaugeDump.cfg"});
  CHECK(Text().empty());

  gauge.Load();
  // A flight that is paused makes no dump, and the module stays listed for the next one.
  Pause(true);
  FlyAgain();
  CHECK(Text().empty());
  Pause(false);
  FlyAgain();
  CHECK(Text() == kSection);
}

TEST_CASE_FIXTURE(Dump, "a module whose text cannot be written stays listed, and the file stays whole") {
  standin::PutFile(file, "[Other]\r\n");
  LaunchWith("[Blacklist]\nTestGauge=N\n");
  // With 0 nobody else may open the file, with FILE_SHARE_READ others may read but not write. The
  // handle closes at the end of each round, so the flight after the loop can write.
  for (const DWORD othersMay : {0, FILE_SHARE_READ}) {
    const platform::UniqueHandle lock(
        CreateFileA(file.c_str(), GENERIC_READ, othersMay, nullptr, OPEN_EXISTING, 0, nullptr));
    FlyAgain();
    CHECK(Mark("TestGauge") == "N");
  }
  FlyAgain();
  CHECK(Text() == "[Other]\r\n" + std::string(kSection));
  CHECK(Mark("TestGauge") == "Y");
}

TEST_CASE_FIXTURE(Dump, "a gauge without a picture has every bitmap written") {
  // Neither value leads to a picture for gauge 2, so the module's bitmaps are written under their
  // own names in place of Switch.jpg.
  for (const uint32_t resource : {0, 999}) {
    (*gauge.Header(2).elements)->resourceId = resource;
    FlyWith("TestGauge=N\n");
    CHECK(Files() == Names{"GaugeDump.cfg", "TestGauge", "TestGauge\\100.jpg", "TestGauge\\101.jpg",
                           "TestGauge\\102.jpg", "TestGauge\\NEEDLE.jpg", "TestGauge\\Radio.jpg"});
    CHECK(JpegWidth("TestGauge\\NEEDLE.jpg") == 4);
    Exit();
    // Otherwise the second round would find the pictures of the first.
    std::filesystem::remove_all(folder);
  }
}

TEST_CASE_FIXTURE(Dump, "no name leads out of the dump folder or breaks a line") {
  // Slashes and the line break each become an underscore in the file name. com1 is a reserved
  // device name in Windows and gets an underscore in front.
  gauge.Header(1).name = "..\\../out\n[x]";
  gauge.Header(2).name = "com1";
  FlyWith("Gauges\\..\\Gauges\\TestGauge=N\n");
  const std::string module = "Gauges_.._Gauges_TestGauge";
  CHECK(Files() == Names{"GaugeDump.cfg", module, module + "\\.._.._out_[x].jpg", module + "\\_com1.jpg"});
  // The one heading stands at the very start of the text. A bracket after a line break would mean
  // that the name had opened a section.
  CHECK(Text().find("\n[") == std::string::npos);
}

TEST_CASE_FIXTURE(Dump, "rectangles may nest to any depth, and end more parents than they began") {
  const fsx::MOUSERECT* radio = gauge.Header(1).mouseRects;
  const fsx::MOUSERECT &child = radio[1], &parent = radio[2], &end = radio[6];
  // Indexes 0 and 1 are ends without a beginning, 2 to 21 are parents, 22 is a child, 23 to 52 are
  // ends and 53 is a child again.
  std::vector<fsx::MOUSERECT> rects(2, end);
  rects.insert(rects.end(), 20, parent);
  rects.push_back(child);
  rects.insert(rects.end(), 30, end);
  rects.insert(rects.end(), {child, {}});
  gauge.Header(2).mouseRects = rects.data();

  FlyWith("TestGauge=N\n");
  // Twenty parents at 100, 200 put the inner child, at 1, 2 in its parent, at 2001, 4002. The
  // surplus ends must not push the offset below zero, so the last child is at 1, 2.
  CHECK(Text().ends_with("0\n.;22;20020000;2001;4002;30;40;Switch\n.;53;20020000;1;2;30;40;Switch\n"));
}
