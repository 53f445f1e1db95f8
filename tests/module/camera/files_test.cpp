/*
 * Checks what the camera module reads from and writes to its ini files, one global file and one
 * for each aircraft. The first test calls the parser and the serializer directly; the others fly
 * sessions through CameraFlight, edit through Editor(), and then check files and loaded cameras.
 * The tests built on tables share one fixture, so each run first ends the session with Exit, puts
 * fresh files in place and launches again. Two of them use a run with a writable file as the
 * measure for runs where it was blocked.
 */
#include <cfloat>
#include <functional>
#include <map>
#include <regex>
#include <sstream>

#include "module/camera/files/camera_section.h"
#include "tests/module/camera/camera_flight.h"

namespace {

const std::string kFarTower = Section("Far", 2, "Pos=50,8.5,400,0,0,0,1");

// A write numbers the camera sections anew, and they are never read by their numbers.
std::string Unnumbered(const std::string& text) {
  return std::regex_replace(text, std::regex(R"(\[Camera\.[0-9]+\])"), "[Camera]");
}

// wchar_t has two bytes on Windows, low byte first, so 0xFEFF becomes FF FE. The length is passed
// because ASCII letters leave zero bytes, which would end a C string early.
std::string Utf16(std::wstring_view text) {
  return {reinterpret_cast<const char*>(text.data()), text.size() * 2};
}

}

// Angles out of range are reduced, not refused: in Pos, 1.6 becomes 1.6 - 1.5708 = 0.0292 and -4
// becomes -4 + 3.1416 = -0.8584, while values on the limit stay. PAZ is in degrees, and its 270
// turns into -90, written as -1.5708. Type 33 gives an angle and a distance, so 1.5707963 and 10
// become x = 10. For type 2, latitude 95 becomes 5 and longitude -190 becomes -10. A zoom of 0 or
// an infinite number drops the camera.
TEST_CASE("poses are written as they were meant, and then stay the same") {
  const struct {
    const char *type, *read, *written;
  } cases[] = {
      {"0", "Pos=-0.3 , 0.05,0.1,1.5708,-3.1416,3.1416,1",
       "-0.3000,0.0500,0.1000,1.5708,-3.1416,3.1416,1.000"},
      {"0", "Pos=0,0,0,1.6,0,-4,1", "0.0000,0.0000,0.0000,0.0292,0.0000,-0.8584,1.000"},
      {"0", "PAZ=0,0,0,10,0,270,1", "0.0000,0.0000,0.0000,0.1745,0.0000,-1.5708,1.000"},
      {"33", "Pos=1.5707963,0,10,0,0,0,1", "10.0000,0.0000,0.0000,0.0000,0.0000,0.0000,1.000"},
      {"2", "Pos=95,-190,-1001,0,0,0,1", "5.000000,-10.000000,-1001.00,0.0000,0.0000,0.0000,1.000"},
      {"0", "Pos=0,0,0,0,0,0,0", "left out"},
      {"0", "Pos=0,inf,0,0,0,0,1", "left out"},
  };
  for (const auto& [type, read, written] : cases) {
    camera::IniSection section{{}, {camera::KeyLine("Type", type), {read}}};
    for (int round = 0; round < 2; ++round) {
      const auto parsed = camera::ParseCameraSection(section);
      // The second round parses what the first one wrote, so a pose converted twice would show. A
      // refused section stays as it was and is refused again.
      if (parsed) section = camera::SerializeCamera(*parsed);
      CHECK((parsed ? section.Text("Pos") : "left out") == written);
    }
  }
}

// The camera the list holds comes first, its lines put in the writer's order: Cmd moves behind Pos
// and the note goes last. Far and Damaged, which the list could not take, follow with their poses
// spelled as before, under new numbers. Line ends become CRLF.
TEST_CASE_FIXTURE(CameraFlight, "a rewrite keeps once all that the list does not hold, and nothing deleted") {
  const std::string longName(100, 'n');
  const std::string before = "; mine\n[Vantorel]\nAllowTwoKeys=1\n" + kFarTower +
                             Section("Damaged", 0, "Pos=1,2") +
                             Section(longName, 16, "; note\nCmd=A\nPos=0,0,0,0,0,0,1") +
                             Section("Unwanted", 0) + "[common]\nGaugePos=1,2\n";
  Fly(before);
  Show("Unwanted");
  Editor().DeleteCurrent();
  Names global;
  for (int round = 0; round < 3; ++round) {
    Editor().Save();
    Editor().Save();
    CHECK(FileContent(OwnFile()) ==
          "; mine\r\n[common]\r\nGaugePos=1,2\r\n[Vantorel]\r\nAllowTwoKeys=1\r\n[Camera.000]\r\nName=" +
              longName +
              "\r\nType=16\r\nPos=0.0000,0.0000,0.0000,0.0000,0.0000,0.0000,1.000\r\nCmd=A\r\n; note\r\n"
              "[Camera.001]\r\nName=Far\r\nType=2\r\nPos=50,8.5,400,0,0,0,1\r\n"
              "[Camera.002]\r\nName=Damaged\r\nType=0\r\nPos=1,2\r\n");
    CHECK(NamesIn(GlobalFile()).size() == 3);
    Restart();
  }
  // Six saves later the backup still has the text from before the first one, deleted camera
  // included, so later saves must not replace it.
  CHECK(FileContent(OwnFile() + ".bak") == before);
}

// Each change is taken from the side that made it: One changed only on the disk and keeps x = 7,
// Two changed only in the editor and becomes Renamed, and New exists only on the disk and is
// added.
TEST_CASE_FIXTURE(CameraFlight, "what is edited by hand during a flight survives its saves") {
  Fly(Section("One", 0) + Section("Two", 0), "[Common]\nANZ=5\n");
  Show("Two");
  Editor().SetName("Renamed");
  Editor().TypeSettings()[0] = 0.5f;
  // Two still has its old name here, so the save has to match it with the renamed camera instead
  // of keeping both.
  PutFile(OwnFile(), Section("One", 0, "Pos=7,0,0,0,0,0,1") + Section("Two", 0) + Section("New", 0));
  PutFile(GlobalFile(), "[Common]\nANZ=9\n");
  Editor().Save();
  Editor().Save();
  Editor().SavePreferences();
  Restart();
  CHECK(Loaded() == Names{"One", "Renamed", "New"});
  CHECK(Named("One").saved.x == 7);
  CHECK(Contains(FileContent(GlobalFile()), "ANZ=9\r\n"));
  CHECK(Contains(FileContent(GlobalFile()), "CCP=0.500,0.000,0.000,0.000\r\n"));
}

// Each edit runs with a writable file and with both kinds of block. The blocked runs must end with
// the same names and the same bytes as the writable one.
TEST_CASE_FIXTURE(CameraFlight,
                  "what is edited by hand once a held file can be written is kept as if it always could") {
  // Each hand edit changes the file as it then stands, and the pilot saves again.
  const struct {
    std::string what;
    void (*edit)(camera::IniDocument&);
    Names loaded;  // at the next start, with every file writable throughout
  } cases[] = {
      {"a camera added",
       [](camera::IniDocument& file) {
         file.sections.push_back({{"[Camera.9]"}, {camera::KeyLine("Name", "New"), {"Pos=0,0,0,0,0,0,1"}}});
       },
       {"One", "Renamed", "New"}},
      {"a camera deleted",
       [](camera::IniDocument& file) {
         std::erase_if(file.sections, [](auto& section) { return section.Text("Name") == "One"; });
       },
       {"One", "Renamed"}},
      {"a camera placed elsewhere",
       [](camera::IniDocument& file) {
         for (camera::IniSection& section : file.sections) {
           for (camera::IniLine& line : section.lines) {
             if (section.Text("Name") == "One" && line.Key() == "Pos") line = {"Pos=7,0,0,0,0,0,1"};
           }
         }
       },
       {"One", "Renamed"}},
  };
  enum class Block { None, Held, ReadOnly };
  Fly("");
  for (const auto& [what, edit, loaded] : cases) {
    CAPTURE(what);
    std::map<Block, std::pair<Names, std::string>> ends;
    for (const Block block : {Block::None, Block::Held, Block::ReadOnly}) {
      CAPTURE(static_cast<int>(block));
      Exit();
      PutFile(OwnFile(), Section("One", 0) + Section("Two", 0));
      Launch();
      // FILE_SHARE_READ lets others open the file for reading but not for writing, so it is the
      // save that fails.
      platform::UniqueHandle held = block == Block::Held ? Lock(OwnFile(), FILE_SHARE_READ) : nullptr;
      if (block == Block::ReadOnly) SetFileAttributesA(OwnFile().c_str(), FILE_ATTRIBUTE_READONLY);
      Show("Two");
      Editor().SetName("Renamed");
      Editor().Save();
      // A blocked save leaves the file as it was. From here on the rename exists only in the
      // editor, and the hand edits a file that still says Two.
      CHECK(NamesIn(OwnFile()) == (block == Block::None ? Names{"One", "Renamed"} : Names{"One", "Two"}));
      held.reset();
      SetFileAttributesA(OwnFile().c_str(), FILE_ATTRIBUTE_NORMAL);

      camera::IniDocument file = *camera::IniDocument::Load(OwnFile());
      edit(file);
      REQUIRE(file.Save(platform::Backup::None));
      Editor().Save();
      Restart();
      ends[block] = {Loaded(), FileContent(OwnFile())};
    }
    CHECK(ends[Block::None].first == loaded);
    // This looks at the last run, the read-only one, whose cameras are still loaded. The
    // comparisons below tie the other runs to it.
    if (what == "a camera placed elsewhere") CHECK(Named("One").saved.x == 7);
    CHECK(ends[Block::Held] == ends[Block::None]);
    CHECK(ends[Block::ReadOnly] == ends[Block::None]);
  }
}

// Here the editor does not save after the edit by hand: loading an aircraft, restarting or ending
// the flight must write the waiting rename. Where both sides changed one camera, the name comes
// from the pilot and the place from the hand, but a camera deleted by hand stays deleted.
TEST_CASE_FIXTURE(CameraFlight,
                  "what is edited by hand while the pilot's edits wait keeps its place and words") {
  using camera::IniDocument;
  using camera::IniSection;
  // The first section of any of those names.
  const auto named = [](IniDocument& file, const Names& names) {
    // One of the names must be in the file, as the callers use the result without comparing it
    // with end().
    return std::ranges::find_if(
        file.sections, [&](const IniSection& s) { return std::ranges::count(names, s.Text("Name")) > 0; });
  };
  const auto rename = [=](IniDocument& file, const std::string& name, const std::string& to) {
    for (camera::IniLine& line : named(file, {name})->lines) {
      if (line.Key() == "Name") line = camera::KeyLine("Name", to);
    }
  };
  const auto place = [=](IniDocument& file, const Names& name) {
    for (camera::IniLine& line : named(file, name)->lines) {
      if (line.Key() == "Pos") line = {"Pos=7,0,0,0,0,0,1"};
    }
  };
  const auto swap = [=](IniDocument& file, const std::string& a, const std::string& b) {
    std::swap(named(file, {a})->lines, named(file, {b})->lines);
  };
  // AwayAndBack passes through Jet before Trainer is loaded again, and Load loads Trainer while it
  // is already the aircraft. AnotherAircraft and EndOfFlight do not load it again, so the waiting
  // edit has to be written on leaving.
  enum class Then { AwayAndBack, Load, Restart, AnotherAircraft, EndOfFlight };
  // The pilot renames the second camera while the file waits; the hand edits the file as it stands on the
  // disk, while the block lasts or once it is lifted; then the file is read, or caught up without a save of
  // the editor.
  struct Case {
    std::string what;
    bool whileBlocked;
    std::function<void(IniDocument&)> edit;
    Then then;
    Names loaded;  // with every file writable
    Names cameras = {"Jump seat", "Galley", "Tail"};
    std::string to = "G1";
  };
  std::vector<Case> cases = {
      {"renamed by hand",
       false,
       [=](IniDocument& file) { rename(file, "Jump seat", "By hand"); },
       Then::AwayAndBack,
       {"By hand", "G1", "Tail"}},
      {"placed elsewhere by hand",
       false,
       [=](IniDocument& file) { place(file, {"Jump seat"}); },
       Then::Load,
       {"Jump seat", "G1", "Tail"}},
      {"swapped by hand",
       false,
       [=](IniDocument& file) { swap(file, "Jump seat", "Tail"); },
       Then::Load,
       {"Tail", "G1", "Jump seat"}},
      {"renamed and deleted by the program that holds it",
       true,
       [=](IniDocument& file) {
         rename(file, "Jump seat", "By hand");
         file.sections.erase(named(file, {"Tail"}));
       },
       Then::Load,
       {"By hand", "G1"}},
      {"swapped by the program that holds it",
       true,
       [=](IniDocument& file) { swap(file, "Jump seat", "Tail"); },
       Then::Load,
       {"Tail", "G1", "Jump seat"}},
      // The pilot's name, and the hand's place.
      {"placed elsewhere by hand where the pilot renamed it",
       false,
       [=](IniDocument& file) {
         // Both names are given because the file has G1 where the pilot's save went through and
         // still Galley where it was blocked.
         place(file, {"Galley", "G1"});
       },
       Then::Load,
       {"Jump seat", "G1", "Tail"}},
      {"deleted by hand where the pilot renamed it",
       false,
       [=](IniDocument& file) {
         // Without a block this removes G1. With one it removes Galley, and the waiting rename
         // must not bring the camera back.
         file.sections.erase(named(file, {"Galley", "G1"}));
       },
       Then::Load,
       {"Jump seat", "Tail"}},
      {"put in by hand between two",
       false,
       [=](IniDocument& file) {
         file.sections.insert(named(file, {"Tail"}), {{"[Camera.9]"}, {{"Name=Aft"}, {"Pos=0,0,0,0,0,0,1"}}});
       },
       Then::Load,
       {"Jump seat", "G1", "Aft", "Tail"}},
  };
  for (const Then then : {Then::Restart, Then::AnotherAircraft, Then::EndOfFlight}) {
    cases.push_back({"placed elsewhere by hand, caught up",
                     false,
                     [=](IniDocument& file) { place(file, {"One"}); },
                     then,
                     {"One", "Renamed"},
                     {"One", "Two"},
                     "Renamed"});
  }

  enum class Block { None, HeldReadable, Held, ReadOnly };
  Fly("");
  for (const auto& [what, whileBlocked, edit, then, loaded, cameras, to] : cases) {
    CAPTURE(what);
    CAPTURE(static_cast<int>(then));
    std::map<Block, std::pair<Names, std::string>> ends;
    for (const Block block : {Block::None, Block::HeldReadable, Block::Held, Block::ReadOnly}) {
      CAPTURE(static_cast<int>(block));
      Exit();
      std::string text;
      for (const std::string& name : cameras) text += Section(name, 0);
      PutFile(OwnFile(), text);
      LoadAircraft("Trainer");
      Launch();
      platform::UniqueHandle hold;
      const auto blockIt = [&] {
        if (block == Block::HeldReadable) hold = Lock(OwnFile(), FILE_SHARE_READ);
        if (block == Block::Held) hold = Lock(OwnFile());
        if (block == Block::ReadOnly) SetFileAttributesA(OwnFile().c_str(), FILE_ATTRIBUTE_READONLY);
      };
      const auto lift = [&] {
        hold.reset();
        SetFileAttributesA(OwnFile().c_str(), FILE_ATTRIBUTE_NORMAL);
      };
      const auto editByHand = [&] {
        IniDocument file = *IniDocument::Load(OwnFile());
        edit(file);
        REQUIRE(file.Save(platform::Backup::None));
      };
      blockIt();
      Show(cameras[1]);
      Editor().SetName(to.c_str());
      Editor().Save();
      if (whileBlocked) {
        // The program that holds the file writes to it.
        lift();
        // The test's own handle or the read-only mark would refuse this write too, so the block is
        // lifted for it and then set again.
        editByHand();
        blockIt();
      }
      lift();
      if (!whileBlocked) editByHand();

      if (then == Then::AwayAndBack) LoadAircraft("Jet");
      if (then == Then::AwayAndBack || then == Then::Load) LoadAircraft("Trainer");
      if (then == Then::AnotherAircraft) LoadAircraft("Jet");
      if (then == Then::EndOfFlight) SimStop();
      if (then == Then::Restart) Restart();
      // The text is taken before the next two lines, which could write the waiting edit themselves
      // and hide that the step under test had not.
      const std::string file = Unnumbered(FileContent(OwnFile()));
      LoadAircraft("Trainer");
      Restart();
      ends[block] = {Loaded(), file};
    }
    CHECK(ends[Block::None].first == loaded);
    for (const Block block : {Block::HeldReadable, Block::Held, Block::ReadOnly}) {
      CAPTURE(static_cast<int>(block));
      CHECK(ends[block].first == ends[Block::None].first);
      CHECK(ends[block].second == ends[Block::None].second);
    }
  }
}

// The three Cyrillic letters come out as question marks in the loaded name, yet the file must keep
// the real letters. A save therefore cannot write this name from the loaded one; it has to keep
// the line as the file spells it.
TEST_CASE_FIXTURE(CameraFlight, "files in UTF-16 or with a UTF-8 mark load, and keep their spelling") {
  const std::wstring name = L"Name=\x041A\x0430\x0431\r\n";
  Fly(Utf16(L"\xFEFF[Camera.000]\r\n" + name + L"Pos=0,0,0,0,0,0,1\r\n"),
      "\xEF\xBB\xBF" + Section("Marked", 0));
  Editor().Save();
  Restart();
  CHECK(Loaded() == Names{"???", "Marked"});
  // The file had no Type line, so Type=0 right behind the name, in UTF-16, shows that the section
  // was written anew in its old encoding.
  CHECK(Contains(FileContent(OwnFile()), Utf16(name + L"Type=0")));
}

TEST_CASE_FIXTURE(CameraFlight, "edits outlast a locked file and a change of aircraft") {
  Fly(Section("Seat", 0), Section("Shared", 0));
  auto lock = Lock(OwnFile());
  Show("Shared");
  Named("Shared").global = false;
  Editor().SetStartUp(false);
  Editor().AddCamera("Clone", false);
  Editor().Save();
  // Shared now belongs to the aircraft, but that file is locked, so the global file must go on
  // holding the stored copy.
  CHECK(NamesIn(GlobalFile()).front() == "Shared");

  SUBCASE("unlocked at once") {
    lock.reset();
    SimStop();
  }
  SUBCASE("unlocked in another aircraft") {
    LoadAircraft("Jet");
    LoadAircraft("Trainer");
    CHECK(Named("Clone").global == false);
    CHECK(Loaded() == Names{"Seat", "Shared", "Clone"});
    LoadAircraft("Jet");
    CHECK(Loaded() == Names{});
    lock.reset();
    // Trainer's edits are written here while Jet is loaded, so they must still go to Trainer's
    // file.
    SimStop();
  }
  CHECK(std::ranges::count(NamesIn(GlobalFile()), "Shared") == 0);
  CHECK(NamesIn(OwnFile()) == Names{"Seat", "Shared", "Clone"});
}

// The old file gives the camera up only after the new one has taken it, so that it is never stored
// in neither. In the first row Shared waits for Trainer's file through three loads, and the global
// file, writable all along, must still hold it.
TEST_CASE_FIXTURE(CameraFlight,
                  "a moved camera stays in its old file until the new one has it, and then only there") {
  // Each step loads an aircraft, unlocks a file ("own" or "global") or saves. At the end all is unlocked and
  // saved.
  const struct {
    std::string moved;  // Mine goes to the global file, Shared to the aircraft's
    Names locked, steps;
  } cases[] = {
      {"Shared", {"own"}, {"Jet", "Trainer", "Jet", "own"}},
      {"Shared", {"own"}, {"Jet", "own", "Trainer"}},
      {"Shared", {"own"}, {"Jet", "own", "save", "Trainer"}},
      {"Shared", {"own"}, {"Jet", "Trainer", "own"}},
      {"Shared", {"global"}, {"Jet", "global", "Trainer"}},
      {"Shared", {"own", "global"}, {"Jet", "global", "Trainer", "Jet", "own"}},
      {"Shared", {"own", "global"}, {"Jet", "own", "Trainer", "global"}},
      {"Mine", {"global"}, {"Jet", "global", "Trainer"}},
      {"Mine", {"global"}, {"Jet", "global", "save", "Trainer"}},
      {"Mine", {"global"}, {"Jet", "Trainer", "Jet", "global"}},
      {"Mine", {"own"}, {"Jet", "own", "Trainer"}},
      {"Mine", {"own", "global"}, {"Jet", "own", "Trainer", "Jet", "global"}},
      {"Mine", {"own", "global"}, {"Jet", "global", "Trainer", "own"}},
  };
  const auto count = [](const Names& names, const std::string& name) {
    return std::ranges::count(names, name);
  };
  Fly("");
  for (const auto& [moved, locked, steps] : cases) {
    CAPTURE(moved);
    CAPTURE(steps);
    Exit();
    PutFile(OwnFile(), Section("Seat", 0) + Section("Mine", 0));
    PutFile(GlobalFile(), Section("Shared", 0));
    Launch();
    const bool toGlobal = moved == "Mine";
    const auto path = [&](const std::string& file) { return file == "own" ? OwnFile() : GlobalFile(); };
    const std::string from = toGlobal ? "own" : "global", to = toGlobal ? "global" : "own";
    std::map<std::string, platform::UniqueHandle> locks;
    for (const std::string& file : locked) locks[file] = Lock(path(file));
    Show(moved);
    Named(moved).global = toGlobal;
    Editor().SetStartUp(false);
    Editor().Save();

    std::string aircraft = "Trainer";
    for (const std::string& step : steps) {
      if (step == "save") {
        Editor().Save();
      } else if (!locks.erase(step)) {
        // erase returned 0, so the step names no locked file and must be an aircraft. A row may
        // therefore unlock only what it locked, and only once.
        LoadAircraft(aircraft = step);
      }
      CAPTURE(step);
      const bool shown = aircraft == "Trainer" || toGlobal;
      CHECK(count(Loaded(), moved) == shown);
      // Trainer shows Seat, Mine and Shared. Jet shows Mine and Shared when Mine has become
      // global, and nothing when Shared has moved to Trainer.
      CHECK(Loaded().size() == (aircraft == "Trainer" ? 3 : toGlobal ? 2 : 0));
      if (shown) CHECK(Named(moved).global == toGlobal);
      if (locks.contains(to) && !locks.contains(from)) CHECK(count(NamesIn(path(from)), moved) == 1);
    }
    locks.clear();
    // A row may end with Jet loaded, as the first does, so this save has to finish the move in the
    // file of an aircraft that is not loaded.
    Editor().Save();
    CHECK(count(NamesIn(path(from)), moved) == 0);
    CHECK(count(NamesIn(path(to)), moved) == 1);
    LoadAircraft("Trainer");
    CHECK(count(Loaded(), moved) == 1);
    CHECK(Named(moved).global == toGlobal);
  }
}

// In the first row T1 goes from Trainer to global and on to Jet, but neither new file can be
// written, so Trainer's must keep it.
TEST_CASE_FIXTURE(CameraFlight, "a camera moved twice while files cannot be written is kept, and only once") {
  // Each step "lock" or "unlock" a file ("global" or an aircraft's), "load" an aircraft, make a camera
  // "global" or "local" (a camera of the aircraft loaded), "rename" one, or "save". At the end Ventrix stops.
  const struct {
    Names steps;
    std::map<std::string, Names> files;
  } cases[] = {
      {{"lock global", "lock Jet", "global T1", "load Jet", "local T1", "save"},
       {{"Trainer", {"Seat", "T1"}}, {"Jet", {"Jet seat"}}, {"global", {"G1"}}}},
      // T1 stays where it was last stored, in the global file, while Jet's cannot take it.
      {{"lock Trainer", "lock Jet", "global T1", "local G1", "load Jet", "local T1", "save", "unlock Trainer",
        "save"},
       {{"Trainer", {"Seat", "G1"}}, {"Jet", {"Jet seat"}}, {"global", {"T1"}}}},
      // The global file still has G1, so Trainer's gives it up.
      {{"lock global", "local G1", "load Trainer", "global G1"},
       {{"Trainer", {"Seat", "T1"}}, {"Jet", {"Jet seat"}}, {"global", {"G1"}}}},
      {{"lock global", "local G1", "load Jet", "load Trainer", "global G1"},
       {{"Trainer", {"Seat", "T1"}}, {"Jet", {"Jet seat"}}, {"global", {"G1"}}}},
      // The global file holds only the camera's old name, so Trainer's keeps the new one.
      {{"global T1", "save", "lock global", "rename T1 N5", "local N5", "save", "global N5", "save"},
       {{"Trainer", {"Seat", "N5"}}, {"Jet", {"Jet seat"}}, {"global", {"T1", "G1"}}}},
  };
  const auto path = [&](const std::string& file) { return file == "global" ? GlobalFile() : FileOf(file); };
  Fly("");
  for (const auto& [steps, files] : cases) {
    CAPTURE(steps);
    Exit();
    PutFile(OwnFile(), Section("Seat", 0) + Section("T1", 0));
    PutFile(FileOf("Jet"), Section("Jet seat", 0));
    PutFile(GlobalFile(), Section("G1", 0));
    Launch();
    // The first two rows end with Jet loaded, so Trainer is loaded again before the steps that
    // expect it.
    LoadAircraft("Trainer");
    std::map<std::string, platform::UniqueHandle> locks;
    for (const std::string& step : steps) {
      std::string what, which, name;
      // The step is split at spaces, so cameras named in it must have none. Words that are missing
      // leave their strings empty.
      std::istringstream(step) >> what >> which >> name;
      if (what == "lock") locks[which] = Lock(path(which));
      if (what == "unlock") locks.erase(which);
      if (what == "load") LoadAircraft(which);
      if (what == "save") Editor().Save();
      if (what == "rename") Show(which), Editor().SetName(name.c_str());
      if (what == "global" || what == "local") {
        Show(which);
        Named(which).global = what == "global";
        Editor().SetStartUp(false);
      }
    }
    // Exit comes before the locks are lifted, so the last attempt to write still meets them and
    // the files show what a blocked end leaves.
    Exit();
    locks.clear();
    for (const auto& [file, names] : files) {
      Names stored = NamesIn(path(file));
      std::erase_if(stored, [](const std::string& name) { return name.starts_with("Default"); });
      CHECK(stored == names);
    }
  }
}

// Through the alias Trainer uses Jet's cameras, so Shared, once local, belongs in Jet's file.
// ClearAlias then gives Trainer its own set with the same cameras, and Shared has two files to
// reach.
TEST_CASE_FIXTURE(CameraFlight,
                  "a camera on its way to a cloned set leaves the global file once both sets have it") {
  PutFile(FileOf("Jet"), Section("Jet seat", 0));
  Fly("[Common]\nAlias=Jet\n", Section("Shared", 0));
  auto jetLock = Lock(FileOf("Jet"));
  Show("Shared");
  Named("Shared").global = false;
  Editor().SetStartUp(false);
  Editor().ClearAlias();
  auto ownLock = Lock(OwnFile());
  Editor().Save();
  CHECK(std::ranges::count(NamesIn(GlobalFile()), "Shared") == 1);

  ownLock.reset();
  Editor().Save();
  CHECK(NamesIn(OwnFile()) == Names{"Jet seat", "Shared"});
  // Trainer's file has Shared now, but Jet's is still locked, so the global file may not drop it
  // yet.
  CHECK(std::ranges::count(NamesIn(GlobalFile()), "Shared") == 1);

  jetLock.reset();
  Editor().Save();
  CHECK(std::ranges::count(NamesIn(GlobalFile()), "Shared") == 0);
  LoadAircraft("Jet");
  CHECK(Loaded() == Names{"Jet seat", "Shared"});
  CHECK(NamesIn(FileOf("Jet")) == Names{"Jet seat", "Shared"});
}

// The lock is taken before Launch, so the module starts without this text. A save that wrote only
// what had been loaded would wipe out the settings and Shared.
TEST_CASE_FIXTURE(CameraFlight, "a file that was locked when it was loaded loses nothing when it is saved") {
  PutFile(GlobalFile(), "[Common]\nJA3=7\nANL=23\n" + Section("Shared", 0));
  auto lock = Lock(GlobalFile());
  Launch();
  lock.reset();
  Editor().Save();
  CHECK(Editor().SavePreferences() == 1);
  CHECK(NamesIn(GlobalFile()).back() == "Shared");
  CHECK(Contains(FileContent(GlobalFile()), "JA3=7\r\nANL=23\r\n"));
}

// With 24 bits, numbers near 151 lie 2^-16 apart, about 0.000015, so x87 arithmetic left at that
// precision would lose the last decimals of 151.123457, more than a metre on the ground.
TEST_CASE_FIXTURE(CameraFlight, "a world position stays exact while the caller computes in 24 bits") {
  aircraft["PLANE LONGITUDE"] = 151;
  _controlfp(_PC_24, _MCW_PC);
  Fly(Section("Tower", 2, "Pos=47.123457,151.123457,400,0,0,0,1\nStartUp=1"));
  Editor().Save();
  // The precision is raised again for the exact comparison below and for the tests that follow.
  _controlfp(_PC_64, _MCW_PC);
  CHECK(view.worldPosition.longitude == 151.123457);
  CHECK(Contains(FileContent(OwnFile()), "Pos=47.123457,151.123457,400.00,"));
}
