#include "shared/panel_windows.h"

#include "standin/folders.h"
#include "tests/support/testing.h"

using namespace shared;

TEST_CASE_FIXTURE(standin::Folders, "the first window that names the gauge gives the ident and the title") {
  const std::string titles = "[Window Titles]\nA=First\nB=Second\n";
  const std::string second = "[B]\nGauge00=Dialmark!Folioscope\nident=22\n";
  const struct {
    std::string first;
    int32_t ident;
    std::string title;
  } cases[] = {
      {"[A]\ngauge00=Dialmark!Folioscope, 0, 0, 9, 9\nident=11\n", 11, "First"},
      {"[A]\ngauge00=Dialmark!Folioscope\nident=-3\n", 99, "First"},
      {"[C]\ngauge00=Dialmark!Folioscope\nident=33\n", 33, ""},
      {"[A]\ngauge00=dialmark!folioscope\nident=11\n", 22, "Second"},
      {"[A]\ngauge01=Dialmark!Folioscope\nident=11\n", 22, "Second"},
  };
  for (const auto& expected : cases) {
    CAPTURE(expected.first);
    standin::PutFile(simulator + "Gauges\\missionpanels.cfg", titles + expected.first + second);
    CHECK(FindPanelWindowIdent(kFolioscopeGauge, 99) == expected.ident);
    CHECK(GetGaugeWindowTitle(kFolioscopeGauge) == expected.title);
  }
}

TEST_CASE_FIXTURE(standin::Folders, "the mini panel is read only where there are no mission panels") {
  CHECK(FindPanelWindowIdent(kCameraDialogGauge, 99) == 99);
  standin::PutFile(simulator + "Gauges\\minipanel.cfg", "[A]\ngauge00=Dialmark!CameraDialog\nident=11\n");
  CHECK(FindPanelWindowIdent(kCameraDialogGauge, 99) == 11);
  standin::PutFile(simulator + "Gauges\\missionpanels.cfg", "");
  CHECK(FindPanelWindowIdent(kCameraDialogGauge, 99) == 99);
}
