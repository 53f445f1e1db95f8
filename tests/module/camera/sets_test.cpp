/*
 * Flies a simulated aircraft, changes its cameras through Editor() and reads the camera files back
 * to see which of them changed. The flight has to be under way before an edit takes effect: before
 * the start and after the stop, the same calls leave the files as they were. Cameras come from the
 * aircraft's own file or the file its Alias names, and a rebuild reads changed files again without
 * losing unsaved edits. The tests without a fixture check shortcut owners, axis remapping text and
 * slider positions on plain values.
 */
#include "module/camera/model/axis_remap.h"
#include "module/camera/sets/shortcut_owners.h"
#include "module/commands/command_list.h"
#include "platform/files.h"
#include "platform/text.h"
#include "shared/camera_editing.h"
#include "tests/module/camera/camera_flight.h"

TEST_CASE_FIXTURE(CameraFlight, "a linked set is edited in its own file, and cloning it costs no camera") {
  PutFile(FileOf("Jet"), Section("Jet seat", 0));
  // This set is itself a link, so the list below offers Jet and Trainer but not Linked, and the
  // loop further down finds that an alias to it is not followed.
  PutFile(FileOf("Linked"), "[Common]\nAlias=Jet\n" + Section("Hidden", 0));
  Fly(Section("Own seat", 0));
  CHECK(*Editor().ListCameraSets() == Names{"Jet", "Trainer"});

  Editor().SetAlias("Jet");
  Show("Jet seat");
  Editor().SetName("Captain");
  // Clearing the link takes the linked cameras along: after the save, the renamed Captain is in
  // Jet's file and also in the aircraft's own file, ahead of Own seat.
  Editor().ClearAlias();
  Editor().Save();
  CHECK(NamesIn(FileOf("Jet")) == Names{"Captain"});
  CHECK(NamesIn(OwnFile()) == Names{"Captain", "Own seat"});

  // None of these may be followed: a set that is a link, the aircraft's own set, and names that
  // would step through folders or drives. The aircraft then falls back to its own section and
  // reports no alias.
  for (const std::string alias : {"Linked", "Trainer", "..", ". ", "..\\Airplanes\\Jet", "Jet/", "C:Jet"}) {
    PutFile(OwnFile(), "[Common]\nAlias=" + alias + '\n' + Section("Own seat", 0));
    LoadAircraft("Trainer");
    CHECK(Loaded() == Names{"Own seat"});
    CHECK(Editor().GetAlias() == std::string());
  }
}

TEST_CASE_FIXTURE(CameraFlight, "a folder whose name the code page lacks is edited in its own file") {
  // The code page has neither the o with a double acute nor Cyrillic, and the nearest spelling of the first
  // is the neighbour's name. Only the wide functions can make such a folder, and the simulator, working in
  // the code page, names it by its short name, which Wine makes by a hash.
  Fly(Section("Own seat", 0));
  const struct {
    std::string what;
    std::wstring name;
  } sets[] = {{"Gyoer Cessna", L"Gy\u0151r Cessna"}, {"Yak-52 trainer", L"\u042F\u043A-52 trainer"}};
  for (const auto& set : sets) {
    const std::wstring folder = platform::FromCodePage(folders.airplanes) + set.name;
    const std::string shortName = standin::PutWideFolder(folder);
    std::string lowerName = shortName;
    // Lowers the copy in place, so that the second load links to the same folder in another case.
    CharLowerBuffA(lowerName.data(), lowerName.size());
    const std::wstring file = folder + L"\\Orvcameras.cfg";

    const struct {
      std::string what, alias, aircraft;
    } loads[] = {
        {"linked by the short name", shortName, "Trainer"},
        {"linked by the short name in another case", lowerName, "Trainer"},
        {"loaded from its folder under the short name", "", shortName},
    };
    for (const auto& load : loads) {
      CAPTURE(set.what);
      CAPTURE(load.what);
      // The round before renamed this seat, so each load starts from a fresh file.
      REQUIRE(platform::ReplaceWholeFile(file, Section("Seat", 0)));
      // The neighbour carries the nearest code page spelling of the first folder's name. A write
      // that went through that spelling would show up here.
      PutFile(FileOf("Gyor Cessna"), Section("Neighbour", 0));
      PutFile(OwnFile(),
              (load.alias.empty() ? "" : "[Common]\nAlias=" + load.alias + '\n') + Section("Own seat", 0));
      LoadAircraft(load.aircraft);
      const Names loaded = Loaded();
      CHECK(loaded == Names{"Seat"});
      // CHECK lets the test go on after a failure, and front() on an empty list would be
      // undefined.
      if (loaded.empty()) continue;
      Show(loaded.front());
      Editor().SetName("Renamed");
      Editor().Save();
      CHECK(NamesInText(platform::ReadWholeFile(file).value_or("")) == Names{"Renamed"});
      CHECK(NamesIn(FileOf("Gyor Cessna")) == Names{"Neighbour"});
      CHECK(NamesIn(OwnFile()) == Names{"Own seat"});
      // Offered by a name that opens it, once, as the link shows it.
      const Names offered = *Editor().ListCameraSets();
      CHECK(std::ranges::count(offered, shortName) == 1);
      CHECK(std::ranges::count(offered, "Gyor Cessna") == 1);
      // An alias written in lower case is reported in the folder's own spelling, so that it
      // matches the entry in the offered list.
      CHECK(Editor().GetAlias() == (load.alias.empty() ? std::string() : shortName));
    }
  }
}

TEST_CASE_FIXTURE(CameraFlight, "the current camera survives a rebuild that grows the list") {
  Fly(Section("One", 0) + Section("Two", 0), "[Common]\nDisable=1\n");
  Show("One");
  // One moves from index 0 to 1 and stays the current camera, so the shortcut set next belongs to
  // One and not to Two.
  Editor().Swap(1);
  CHECK(Editor().GetCameras()->size() == 2);
  CHECK(Editor().CurrentIndex() == 1);

  Editor().SetCommand("Ctrl+1");
  // With the global file emptied, the next rebuild grows the list from two cameras to five. A
  // reference into the old list would be stale by then.
  PutFile(GlobalFile(), "");
  Editor().Select(0, /*remapInputs*/ true, /*reopenDialogPanel*/ true);
  CHECK(Editor().GetCameras()->size() == 5);
  CHECK(view.Title() == "Two");
  CHECK(panels.openWindows.contains(10194));
  Press("Ctrl+1");
  CHECK(view.Title() == "One");
  // There is no Save here: loading another aircraft is enough to get the swapped order into the
  // file.
  LoadAircraft("Jet");
  CHECK(NamesIn(OwnFile()) == Names{"Two", "One"});
}

TEST_CASE_FIXTURE(CameraFlight, "changed sensitivities survive a rebuild, and others follow the file") {
  Fly(Section("Seat", 0, "Pos=0,0,0,0,0,0,1\nStartUp=1"));
  Editor().TypeSettings()[0] = 0.5f;
  // Both values change in the file, but CCP was also changed in memory. The rebuild in Swap(0)
  // keeps the unsaved 0.5 and takes 0.2 for the untouched RP.
  PutFile(GlobalFile(), "[Common]\nCCP=0.1\nRP=0.2\n");
  Editor().Swap(0);
  CHECK(Editor().TypeSettings()[0] == 0.5f);
  CHECK(Editor().Preferences()[0] == 0.2f);

  // Once saved, the sensitivity no longer counts as changed, so the next rebuild takes 0.3 from
  // the file.
  Editor().SavePreferences();
  PutFile(GlobalFile(), "[Common]\nCCP=0.3\n");
  Editor().Swap(0);
  CHECK(Editor().TypeSettings()[0] == 0.3f);
}

TEST_CASE_FIXTURE(CameraFlight, "stopping saves the editor's edits, and nothing is written before or after") {
  // Runs the editing calls where there is no flight. Both files are compared as one text, so a
  // write to either would show.
  const auto tryEverything = [&] {
    const std::string before = FileContent(OwnFile()) + FileContent(GlobalFile());
    Editor().Select(0, true, true);
    Editor().AddCamera("Late", false);
    Editor().DeleteCurrent();
    Editor().SetAlias("Jet");
    Editor().ClearAlias();
    Editor().Save();
    CHECK(Editor().SavePreferences() == 0);
    CHECK(Editor().GetCameras()->empty());
    CHECK(FileContent(OwnFile()) + FileContent(GlobalFile()) == before);
  };
  LoadVentrix();
  tryEverything();
  UnloadVentrix();

  Fly(Section("Seat", 0, "Pos=0,0,0,0,0,0,1\nStartUp=1"));
  Editor().SetName("Renamed");
  // Neither this nor the new name is saved by hand; stopping the module has to write both files.
  Editor().Preferences()[1] = -1;
  StopVentrix();
  CHECK(NamesIn(OwnFile()) == Names{"Renamed"});
  CHECK(Contains(FileContent(GlobalFile()), "RP=0.000,-1.000,"));
  tryEverything();
}

TEST_CASE("a shortcut is owned by a camera, a modifier or a Wisptap command with an action") {
  camera::Cameras cameras(1, camera::Camera(0));
  cameras[0].name = "Seat";
  cameras[0].shortcut = "Ctrl+A";
  // Ctrl+C loses its action in UnbindAll and is not bound again. It must therefore count as free,
  // although the command list has seen it.
  wisptap::Bind("Ctrl+C", {});
  wisptap::UnbindAll();
  wisptap::Bind("Ctrl+B", {});
  // The second argument is the index of a camera to leave out, with -1 for none. With camera 0
  // left out, ctrl+a falls through to the modifier that has the same shortcut.
  const auto owner = [&](const char* shortcut, int32_t excluded) {
    return camera::FindShortcutOwner(shortcut, cameras, {"", "Ctrl+A", ""}, excluded).value_or("nobody");
  };
  CHECK(owner("ctrl+a", -1) == "Seat");
  CHECK(owner("ctrl+a", 0) == "Activate Zoom POV mode");
  CHECK(owner("ctrl+b", 0) == "Wisptap command");
  CHECK(owner("ctrl+c", 0) == "nobody");
  CHECK(owner("", 0) == "nobody");
}

TEST_CASE("the remapping text changes only what it names") {
  CHECK(camera::ParseAxisRemap() == "Xh** Y Zpyy Pzyy B Hx** * ");
  // Letters overwrite places from the left and leave the rest at the default: x-p turns h** into
  // -p*, and z* turns pyy into *yy. In Bx?yzp the ? is skipped, and p finds no fourth place.
  CHECK(camera::ParseAxisRemap("x-p -z* Bx?yzp") == "X-p* Y Z*yy Pzyy Bxyz Hx** * ");
  // Normalizing keeps the case and turns the tab into a space. It drops the word -z*, whose two
  // separators stay.
  CHECK(camera::NormalizeAxisRemapText("x-P\t-z* Bx?yzp") == "x-P  Bxyz");
}

TEST_CASE("a slider position comes back from its three decimals") {
  for (int position = -camera::kSliderLimit; position <= camera::kSliderLimit; ++position) {
    // Neighbouring positions must still differ after rounding to three decimals, or a position
    // would shift when its setting is read back.
    CHECK(camera::SliderPositionOf(std::round(camera::SettingAt(position) * 1000) / 1000) == position);
  }
  CHECK(camera::SliderPositionOf(0.55f) == 16);
}
