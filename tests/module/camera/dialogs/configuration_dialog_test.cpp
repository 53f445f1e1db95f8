/*
 * Operates the camera dialog as a pilot would and then checks three things: the list on screen,
 * the cameras in flight and the names in the camera files. Most tests write the files, launch,
 * take steps in the dialog, close it and exit before they read the files, because writes to a
 * blocked file wait until then. A large part blocks a file by a lock or a read-only mark and
 * expects the same end as with writable files. Table rows rewrite their files first, so they do
 * not depend on each other.
 */
#include <algorithm>
#include <filesystem>
#include <optional>

#include "platform/paths.h"
#include "standin/gauges/text_watch.h"
#include "tests/module/camera/dialogs/configuration_controls.h"
#include "tests/module/camera/dialogs/editing.h"

namespace {

using Controls = std::vector<int>;

Controls EnabledIn(const Dialog& dialog, Controls controls) {
  // Erasing keeps the order of the list passed in, so results can be compared with literal lists.
  std::erase_if(controls, [&](int id) { return !dialog.IsEnabled(id); });
  return controls;
}

Texts NamesIn(const std::string& path) {
  const platform::Profile file(path);
  Texts names;
  for (const std::string& section : file.SectionNames(4096)) {
    // Other sections, such as "Common" with the link, are passed over. Default cameras are
    // included; CamerasIn drops them.
    if (section.starts_with("Camera.")) names.push_back(file.ReadText(section, "Name", 63));
  }
  return names;
}

// One step of the pilot's in the dialog: a click, the choice of an item, or a new name for the chosen row.
struct Step {
  int control;
  std::string item = {};
  std::string name = {};
};

void Take(const Dialog& dialog, const std::vector<Step>& steps) {
  for (const auto& [control, item, name] : steps) {
    // Without an item the step is a click. The name is written after the choice and so goes to the
    // row just chosen: {kList, "Galley", "Z"} selects Galley and renames it to Z.
    item.empty() ? dialog.Click(control) : dialog.Choose(control, item);
    if (!name.empty()) dialog.Write(kName, name);
  }
}

Texts CamerasIn(const std::string& path) {
  Texts names = NamesIn(path);
  std::erase_if(names, [](const std::string& name) { return name.starts_with("Default"); });
  return names;
}

// Every file as it was first, and Jet, with "Jump seat" and "Galley", the aircraft of the flight.
void LaunchInJet(Editing& flight) {
  standin::PutFile(flight.GlobalFile(), kGlobalCameras);
  flight.PutCameras("Trainer", {"Captain", "Overhead"});
  flight.PutCameras("Jet", {"Jump seat", "Galley"});
  // Loaded before Launch, so that the flight starts in Jet and not in Trainer.
  flight.LoadAircraft("Jet");
  flight.Launch();
}

// Leaves the shortcut box with the focus, so that the next click captures.
void EnterShortcutOf(const Dialog& dialog, const std::string& camera) {
  dialog.Choose(kList, camera);
  dialog.Click(kShortcut);
}

}

TEST_CASE_FIXTURE(Editing,
                  "cameras are cloned, mirrored, renamed, moved and deleted for good" * NeedsDesktop()) {
  Launch();
  // The dialog opens on the camera that is current in the flight, hence row 0 below.
  Cameras().Select(0, false, false);
  Configure([&](const Dialog& dialog) {
    CHECK(simConnect.data.dialogMode);
    CHECK(dialog.Items(kList) == Texts{"Captain", "Overhead", "Wing", "Tower", "Chase"});
    CHECK(dialog.Selection(kList) == 0);
    CHECK(dialog.HasFocus(kList));
    CHECK(dialog.Text(kOrigin) == "COCKPIT camera");

    dialog.Click(kMirror);
    CHECK(dialog.Text(kName) == "Captain <Mirror>");
    // Mirror leaves the new name ready to be typed over. Enter then takes the name and returns to
    // the list; it must not close the dialog.
    keyboard.Type("First officer");
    keyboard.Tap({VK_RETURN});
    REQUIRE(dialog.IsOpen());
    CHECK(dialog.HasFocus(kList));
    // One click toggles each option of the new camera. Smooth transition ends off at the last
    // check, so it starts switched on.
    for (const int option : {kLimit, kHead, kSmooth, kStartUp}) dialog.Click(option);
    // The mirrored camera was appended as the sixth, so four moves bring it to second place,
    // behind Captain. Captain's single move down, further on, puts it first.
    for (int i = 0; i < 4; ++i) dialog.Click(kUp);

    dialog.Choose(kList, "Wing");
    dialog.Click(kClone);
    dialog.Choose(kList, "Overhead");
    dialog.Click(kDelete);
    dialog.Choose(kList, "Captain");
    dialog.Click(kDown);
    dialog.Click(kGlobal);
    CHECK(dialog.Items(kList) == Texts{"First officer", "Captain", "Wing", "Tower", "Chase", "Wing <Copy>"});
    dialog.Choose(kList, "First officer");
    standin::SavePicture(*dialog.Picture(), "dialog_configuration");
    dialog.Click(IDOK);
  });
  // No camera is current after this OK; the one marked as start-up camera is shown after the
  // restart.
  CHECK(Cameras().CurrentIndex() == -1);
  CHECK(NamesIn(FileOf("Trainer")) == Texts{"First officer", "Wing <Copy>"});
  CHECK(NamesIn(GlobalFile()) == Texts{"Captain", "Wing", "Tower", "Chase"});

  Restart();
  REQUIRE(Cameras().CurrentIndex() == 0);
  const camera::Camera& mirrored = Cameras().GetCameras()->front();
  CHECK(mirrored.saved.x == doctest::Approx(0.3));
  CHECK(mirrored.saved.heading == doctest::Approx(-0.5));
  CHECK((mirrored.limit180 && mirrored.headSimulation && !mirrored.smoothTransition));
}

TEST_CASE_FIXTURE(Editing, "the controls follow the selection, and Cancel changes nothing" * NeedsDesktop()) {
  PutCameras("Jet", {"Jump seat"});
  Launch();
  const auto files = [&] {
    return Texts{standin::FileContent(GlobalFile()), standin::FileContent(FileOf("Trainer")),
                 standin::FileContent(FileOf("Jet"))};
  };
  const Texts before = files();

  const auto operate = [&](const Dialog& dialog) {
    // No camera was selected in the flight, so no row is chosen, and the buttons that need a row
    // are off.
    CHECK(dialog.Selection(kList) == -1);
    CHECK(EnabledIn(dialog, {kClone, kMirror, kDelete, kUp, kDown}).empty());
    const Controls all = {kLimit, kHead, kGlobal, kMirror, kUp, kDown};
    dialog.Choose(kList, "Captain");
    // Captain is the first row and cannot go up, Chase is the last and cannot go down, and Tower,
    // in between, can do both but takes none of the other changes.
    CHECK(EnabledIn(dialog, all) == Controls{kLimit, kHead, kGlobal, kMirror, kDown});
    dialog.Choose(kList, "Tower");
    CHECK(EnabledIn(dialog, all) == Controls{kUp, kDown});
    dialog.Choose(kList, "Chase");
    CHECK(EnabledIn(dialog, all) == Controls{kGlobal, kMirror, kUp});

    dialog.Click(kDelete);
    CHECK(dialog.Text(kName) == "");
    dialog.Choose(kLink, "Jet");
    // Chase, deleted before the switch to Jet's set, stays away from the list, because edits of
    // global cameras outlive a change of link within the dialog.
    CHECK(dialog.Items(kList) == Texts{"Jump seat", "Wing", "Tower"});
    dialog.Click(IDCANCEL);
  };
  standin::OperateDialog(
      kConfiguration, [&] { Command(21); }, operate);
  CHECK(Cameras().GetCameras()->size() == 5);
  // The files are compared after the exit, so that a write put off until then would show as well.
  Exit();
  CHECK(files() == before);
}

TEST_CASE_FIXTURE(Editing, "a captured chord and a captured button switch cameras" * NeedsDesktop()) {
  Launch();
  Configure([&](const Dialog& dialog) {
    // Enter and Alt would work the dialog, were they not swallowed.
    EnterShortcutOf(dialog, "Overhead");
    dialog.Click(kShortcut);
    CHECK(dialog.Text(kShortcut) == "<Press key/button>");
    keyboard.Tap({VK_MENU, VK_RETURN});
    // The keys stay down until the box shows the chord, since it is picked up while messages are
    // pumped.
    keyboard.Hold({VK_CONTROL, 'K'});
    standin::PumpUntil([&] { return dialog.Text(kShortcut) == "Ctrl+K"; });
    keyboard.ReleaseAll();

    EnterShortcutOf(dialog, "Chase");
    CaptureButton(dialog, kShortcut, quadrant, 3);
    // The capture is over, so Enter works the dialog again and confirms it.
    keyboard.Tap({VK_RETURN});
    CHECK_FALSE(dialog.IsOpen());
  });
  // The second round follows a restart and proves that the shortcuts were saved in the files and
  // read back.
  for (int run = 0; run < 2; ++run, Restart()) {
    Press("Ctrl+K");
    CHECK(Cameras().CurrentIndex() == 1);
    Press("joystick:1:button:3");
    CHECK(Cameras().CurrentIndex() == 4);
  }
}

TEST_CASE_FIXTURE(Editing, "a duplicate is asked about, and no prompt becomes a shortcut" * NeedsDesktop()) {
  Launch();
  Configure([&](const Dialog& dialog) {
    EnterShortcutOf(dialog, "Wing");
    // Wing gets the button first; the two cameras after it then try to take the same one.
    CaptureButton(dialog, kShortcut, yoke, 5);

    EnterShortcutOf(dialog, "Captain");
    // Cancel leaves Captain without a shortcut, whereas OK, on Overhead below, assigns the button
    // in spite of the warning.
    CHECK(CaptureDuplicate(dialog, kShortcut, 5, IDCANCEL) ==
          R"("joystick:0:button:5" shortcut is already assigned to "Wing". Continue?)");
    EnterShortcutOf(dialog, "Overhead");
    CaptureDuplicate(dialog, kShortcut, 5, IDOK);

    EnterShortcutOf(dialog, "Wing");
    dialog.Click(kShortcut);
    // A second click during the capture ends it and leaves the shortcut empty.
    dialog.Click(kShortcut);
    CHECK(dialog.Text(kShortcut) == "");
    EnterShortcutOf(dialog, "Tower");
    // The capture for Tower is broken off by choosing another row, the one for Chase by Enter. In
    // both cases the prompt is in the box and must not be saved as a shortcut.
    dialog.Click(kShortcut);
    EnterShortcutOf(dialog, "Chase");
    dialog.Click(kShortcut);
    dialog.PressEnter();
  });
  Texts shortcuts;
  for (const camera::Camera& camera : *Cameras().GetCameras()) shortcuts.push_back(camera.shortcut);
  CHECK(shortcuts == Texts{"", "joystick:0:button:5", "", "", ""});
}

TEST_CASE_FIXTURE(Editing, "no mix of linking, cloning all and editing loses a camera" * NeedsDesktop()) {
  const Texts own = {"Captain", "Overhead"};
  const Texts jet = {"Jump seat", "Galley"};
  const Texts global = {"Wing", "Tower", "Chase"};
  const struct {
    // An empty aliasBefore writes an empty "Alias=" line, which stands for no link.
    std::string what, aliasBefore;
    std::vector<Step> steps;
    // The link and the files as they should be after OK and the exit.
    std::string alias;
    // A camera made local before linking stays in the global file, and one made global stays there
    // too, so neither vanishes with the set it left. In "link, edit, clone all", Galley is deleted
    // from the linked set before the cloning: Trainer gets Jump seat alone, and Jet's file keeps
    // both cameras.
    Texts own, jet, global;
  } cases[] = {
      {"link", "", {{kLink, "Jet"}}, "Jet", own, jet, global},
      {"unlink", "Jet", {{kLink, "<Self>"}}, "", own, jet, global},
      {"there and back", "", {{kLink, "Jet"}, {kLink, "<Self>"}}, "", own, jet, global},
      {"link to itself", "", {{kLink, "Trainer"}}, "", own, jet, global},
      {"linked to a folder without cameras", "Glider", {}, "Glider", own, jet, global},
      {"edit the linked set",
       "",
       {{kLink, "Jet"}, {kList, "Galley"}, {kDelete}},
       "Jet",
       own,
       {"Jump seat"},
       global},
      {"clone all", "Jet", {{kCloneAll}}, "", {"Jump seat", "Galley", "Captain", "Overhead"}, jet, global},
      {"link, edit, clone all",
       "",
       {{kLink, "Jet"}, {kList, "Galley"}, {kDelete}, {kCloneAll}},
       "",
       {"Jump seat", "Captain", "Overhead"},
       jet,
       global},
      {"clone all, link again", "Jet", {{kCloneAll}, {kLink, "Jet"}}, "Jet", own, jet, global},
      {"make local, link", "", {{kList, "Wing"}, {kGlobal}, {kLink, "Jet"}}, "Jet", own, jet, global},
      {"link, make local",
       "",
       {{kLink, "Jet"}, {kList, "Wing"}, {kGlobal}},
       "Jet",
       own,
       {"Jump seat", "Galley", "Wing"},
       {"Tower", "Chase"}},
      {"make global, link",
       "",
       {{kList, "Captain"}, {kGlobal}, {kLink, "Jet"}},
       "Jet",
       {"Overhead"},
       jet,
       {"Captain", "Wing", "Tower", "Chase"}},
      {"link, make global, back",
       "",
       {{kLink, "Jet"}, {kList, "Jump seat"}, {kGlobal}, {kLink, "<Self>"}},
       "",
       own,
       {"Galley"},
       {"Jump seat", "Wing", "Tower", "Chase"}},
      {"make global, there and back",
       "",
       {{kList, "Captain"}, {kGlobal}, {kLink, "Jet"}, {kLink, "<Self>"}},
       "",
       {"Overhead"},
       jet,
       {"Captain", "Wing", "Tower", "Chase"}},
  };
  // Glider exists as a folder but has no camera file, so one row can link to an aircraft without
  // cameras.
  std::filesystem::create_directories(folders.airplanes + "Glider");
  for (const auto& row : cases) {
    CAPTURE(row.what);
    standin::PutFile(GlobalFile(), kGlobalCameras);
    PutCameras("Trainer", own, "Alias=" + row.aliasBefore);
    PutCameras("Jet", jet);
    Launch();
    Configure([&](const Dialog& dialog) {
      Take(dialog, row.steps);
      dialog.Click(IDOK);
    });
    CHECK(Cameras().GetAlias() == row.alias);
    Exit();
    CHECK(NamesIn(FileOf("Trainer")) == row.own);
    CHECK(NamesIn(FileOf("Jet")) == row.jet);
    Texts globalNames = NamesIn(GlobalFile());
    // The default camera in this file is left out, as the table names just the cameras a pilot
    // could lose.
    std::erase(globalNames, "Default cockpit camera");
    CHECK(globalNames == row.global);
  }
}

TEST_CASE_FIXTURE(Editing,
                  "frames, a stop and the unloading may come while a dialog is open" * NeedsDesktop()) {
  Launch();
  Cameras().Select(0, false, false);
  Configure([&](const Dialog& dialog) {
    dialog.Write(kName, "Pilot");
    Frames(20);
    // The aircraft changes under the open dialog. The OK after it must still save the new name to
    // Trainer's file, where the edit began, and write no cameras to Jet's.
    LoadAircraft("Jet");
    dialog.Click(IDOK);
  });
  CHECK(NamesIn(FileOf("Trainer")) == Texts{"Pilot", "Overhead"});
  CHECK(NamesIn(FileOf("Jet")).empty());

  const std::string before = standin::FileContent(GlobalFile());
  const auto operate = [&](const Dialog& dialog) {
    dialog.Choose(kList, "Tower");
    dialog.Click(kDelete);
    EnterShortcutOf(dialog, "Chase");
    const auto stop = [&](const Dialog& question) {
      // The exit comes while the question about the duplicate is open on top of the dialog, and
      // both must close.
      Exit();
      CHECK_FALSE(question.IsOpen());
    };
    // The button belongs to Wing by now or is otherwise taken, which is what brings up the
    // question; it is pressed while the capture waits for input.
    standin::OperateDialog(
        kDuplicate, [&] { dialog.Click(kShortcut), yoke.Press(5); }, stop);
    CHECK_FALSE(dialog.IsOpen());
    // A late OK to the window that has closed. It must not save the deletion of Tower.
    SendMessageA(dialog.Window(), WM_COMMAND, IDOK, 0);
  };
  standin::OperateDialog(
      kConfiguration, [&] { Command(21); }, operate);
  CHECK(standin::FileContent(GlobalFile()) == before);
  // The dialog had joysticks open and keys intercepted for the capture; the devices must be
  // closed, and the G must reach the host again.
  CHECK(joysticks.openDevices == 0);
  keyboard.Type("g");
  CHECK(keyboard.TakeHostKeys() == std::vector<int>{'G'});
}

TEST_CASE_FIXTURE(Editing, "an edit through the link to a set that waited for its file is made once" *
                               NeedsDesktop()) {
  const Texts own = {"Captain", "Overhead"};
  const Texts global = {"Wing", "Tower", "Chase"};
  const struct {
    std::string what;
    std::vector<Step> steps;
    Texts jet, global;
  } cases[] = {
      {"rename", {{kList, "Galley <Copy>", "Z"}}, {"Jump seat", "Galley", "Z"}, global},
      {"delete", {{kList, "Galley <Copy>"}, {kDelete}}, {"Jump seat", "Galley"}, global},
      {"make global",
       {{kList, "Galley <Copy>"}, {kGlobal}},
       {"Jump seat", "Galley"},
       {"Galley <Copy>", "Wing", "Tower", "Chase"}},
      {"no edit", {}, {"Jump seat", "Galley", "Galley <Copy>"}, global},
  };
  for (const auto& row : cases) {
    CAPTURE(row.what);
    LaunchInJet(*this);
    // Others may read the file but not write it, so the clone made next has to wait in memory.
    platform::UniqueHandle otherProgram = Lock(FileOf("Jet"), FILE_SHARE_READ);
    Configure([&](const Dialog& dialog) {
      Take(dialog, {{kList, "Galley"}, {kClone}});
      dialog.Click(IDOK);
    });
    LoadAircraft("Trainer");
    // Released before the second dialog: the file can be written again while the clone is still
    // waiting. The edit and the waiting write must not both add it, so "rename" ends with Z and
    // without "Galley <Copy>".
    otherProgram.reset();
    Configure([&](const Dialog& dialog) {
      dialog.Choose(kLink, "Jet");
      // The linked set is listed with the waiting clone, although the file did not get it when it
      // was made.
      CHECK(dialog.Items(kList) == Texts{"Jump seat", "Galley", "Galley <Copy>", "Wing", "Tower", "Chase"});
      Take(dialog, row.steps);
      dialog.Click(IDOK);
    });
    Exit();
    CHECK(CamerasIn(FileOf("Trainer")) == own);
    CHECK(CamerasIn(FileOf("Jet")) == row.jet);
    CHECK(CamerasIn(GlobalFile()) == row.global);
  }
}

TEST_CASE_FIXTURE(Editing,
                  "a set cloned while the global file waits is listed as its file has it" * NeedsDesktop()) {
  PutCameras("Jet", {"Jump seat", "Galley"});
  LoadAircraft("Jet");
  Launch();
  platform::UniqueHandle otherProgram = Lock(GlobalFile(), FILE_SHARE_READ);
  Configure([&](const Dialog& dialog) {
    // Wing moves into Jet's file at once, while its removal from the locked global file waits.
    // Until then both files name it.
    Take(dialog, {{kList, "Wing"}, {kGlobal}});
    dialog.Click(IDOK);
  });
  Configure([&](const Dialog& dialog) {
    Take(dialog, {{kLink, "Trainer"}, {kCloneAll}});
    dialog.Click(IDOK);
  });
  // The cloned cameras come first, then Jet's own two, then Wing, which must not be doubled by its
  // leftover in the global file.
  const Texts jet = {"Captain", "Overhead", "Jump seat", "Galley", "Wing"};
  CHECK(CamerasIn(FileOf("Jet")) == jet);
  Configure([&](const Dialog& dialog) {
    // Jet is linked to Trainer again, and the deletion goes to Trainer's file. Jet's own copy of
    // Captain has to survive it, as the list under "<Self>" shows.
    Take(dialog, {{kLink, "Trainer"}, {kList, "Captain"}, {kDelete}});
    dialog.Click(IDOK);
  });
  Configure([&](const Dialog& dialog) {
    dialog.Choose(kLink, "<Self>");
    CHECK(dialog.Items(kList) == Texts{"Captain", "Overhead", "Jump seat", "Galley", "Wing", "Tower", "Chase",
                                       "Default airframe camera"});
    dialog.Click(IDCANCEL);
  });
  otherProgram.reset();
  Exit();
  CHECK(CamerasIn(FileOf("Jet")) == jet);
  CHECK(CamerasIn(FileOf("Trainer")) == Texts{"Overhead"});
  CHECK(CamerasIn(GlobalFile()) == Texts{"Tower", "Chase"});
}

TEST_CASE_FIXTURE(Editing, "a link that the aircraft's file cannot take holds for the flight, and is shown" *
                               NeedsDesktop()) {
  // How a file comes to be one that cannot be written.
  enum class Held { ByAnotherProgram, MarkedReadOnly };
  const struct {
    std::string what;
    Held held;
    std::string aliasBefore, link;
    std::vector<Step> edits;
    // The flight's cameras without the global ones, and Jet's file after the exit. An edit through
    // the link is saved, because Jet's file is not the one blocked.
    Texts shown, jet;
  } cases[] = {
      {"link, the file held",
       Held::ByAnotherProgram,
       "",
       "Jet",
       {{kList, "Galley", "G2"}},
       {"Jump seat", "G2"},
       {"Jump seat", "G2"}},
      {"link, the file read-only",
       Held::MarkedReadOnly,
       "",
       "Jet",
       {{kList, "Galley", "G2"}},
       {"Jump seat", "G2"},
       {"Jump seat", "G2"}},
      {"unlink, the file held",
       Held::ByAnotherProgram,
       "Jet",
       "",
       {},
       {"Captain", "Overhead"},
       {"Jump seat", "Galley"}},
  };
  for (const auto& row : cases) {
    CAPTURE(row.what);
    standin::PutFile(GlobalFile(), kGlobalCameras);
    PutCameras("Trainer", {"Captain", "Overhead"}, "Alias=" + row.aliasBefore);
    PutCameras("Jet", {"Jump seat", "Galley"});
    Launch();
    // Declared outside the condition, so that the lock lasts until the reset and not just to the
    // end of the if.
    platform::UniqueHandle otherProgram;
    if (row.held == Held::ByAnotherProgram) otherProgram = Lock(FileOf("Trainer"), FILE_SHARE_READ);
    if (row.held == Held::MarkedReadOnly)
      SetFileAttributesA(FileOf("Trainer").c_str(), FILE_ATTRIBUTE_READONLY);

    Configure([&](const Dialog& dialog) {
      dialog.Choose(kLink, row.link.empty() ? "<Self>" : row.link);
      Take(dialog, row.edits);
      dialog.Click(IDOK);
    });
    Texts shown;
    for (const camera::Camera& camera : *Cameras().GetCameras())
      if (!camera.global) shown.push_back(camera.name);
    CHECK(shown == row.shown);
    CHECK(std::string(Cameras().GetAlias()) == row.link);
    // Opened a second time to see that the combo shows the link in force in the flight and not the
    // one in the file.
    Configure([&](const Dialog& dialog) {
      CHECK(dialog.Text(kLink) == (row.link.empty() ? "<Self>" : row.link));
      dialog.Click(IDOK);
    });

    otherProgram.reset();
    // The program must not get at the file by clearing the read-only mark itself.
    const bool markKept = GetFileAttributesA(FileOf("Trainer").c_str()) & FILE_ATTRIBUTE_READONLY;
    CHECK(markKept == (row.held == Held::MarkedReadOnly));
    // The file can be written from here on, yet the check after the exit still finds the earlier
    // alias: the link held for that flight and is not saved late. Clearing the mark also lets the
    // next row replace the file.
    SetFileAttributesA(FileOf("Trainer").c_str(), FILE_ATTRIBUTE_NORMAL);
    Exit();
    CHECK(CamerasIn(FileOf("Trainer")) == Texts{"Captain", "Overhead"});
    CHECK(platform::Profile(FileOf("Trainer")).ReadText("Common", "Alias", 99) == row.aliasBefore);
    CHECK(CamerasIn(FileOf("Jet")) == row.jet);
    CHECK(CamerasIn(GlobalFile()) == Texts{"Wing", "Tower", "Chase"});
  }
}

TEST_CASE_FIXTURE(Editing,
                  "confirming a link to a set that has come to link on changes no cameras" * NeedsDesktop()) {
  PutCameras("Trainer", {"Captain", "Overhead"}, "Alias=Jet");
  PutCameras("Jet", {"Jump seat", "Galley"});
  Launch();
  // As another program might.
  PutCameras("Jet", {"Jump seat", "Galley"}, "Alias=Glider");
  Configure([&](const Dialog& dialog) { dialog.Click(IDOK); });
  // The flight goes on with Jet's set, while Trainer's file ends without an alias. Neither file
  // may receive the other's cameras.
  CHECK(std::string(Cameras().GetAlias()) == "Jet");
  Exit();
  CHECK(CamerasIn(FileOf("Trainer")) == Texts{"Captain", "Overhead"});
  CHECK(platform::Profile(FileOf("Trainer")).ReadText("Common", "Alias", 99) == "");
  CHECK(CamerasIn(FileOf("Jet")) == Texts{"Jump seat", "Galley"});
}

TEST_CASE_FIXTURE(Editing,
                  "a camera made global from a set that waits for its file ends in the global file alone" *
                      NeedsDesktop()) {
  const Texts own = {"Captain", "Overhead"};
  const Texts global = {"Wing", "Tower", "Chase"};
  const std::vector<Step> renamed = {{kList, "Galley", "G1"}};
  const std::vector<Step> madeGlobal = {{kLink, "Jet"}, {kList, "G1"}, {kGlobal}};
  const std::vector<Step> backToOwn = {{kLink, "Jet"}, {kList, "G1"}, {kGlobal}, {kLink, "<Self>"}};
  const std::vector<Step> chosenAgain = {
      {kLink, "Jet"}, {kList, "G1"}, {kGlobal}, {kLink, "<Self>"}, {kLink, "Jet"}};
  const Texts listedOwn = {"Captain", "Overhead", "G1", "Wing", "Tower", "Chase"};
  const Texts listedJet = {"Jump seat", "G1", "Wing", "Tower", "Chase"};
  const Texts jetLeft = {"Jump seat"};
  const Texts globalWithG1 = {"G1", "Wing", "Tower", "Chase"};
  const struct {
    std::string what;
    // Whether Jet's file is locked through both dialogs. Rows without the lock give the result
    // that the locked ones have to match.
    bool held;
    // The steps taken in Jet, and those taken in Trainer after the change of aircraft.
    std::vector<Step> first, then;
    int close;
    Texts listed;
    std::string alias;
    Texts jet, global;
  } cases[] = {
      {"back to its own, every file writable", false, renamed, backToOwn, IDOK, listedOwn, "", jetLeft,
       globalWithG1},
      {"back to its own", true, renamed, backToOwn, IDOK, listedOwn, "", jetLeft, globalWithG1},
      {"not renamed, back to its own",
       true,
       {},
       {{kLink, "Jet"}, {kList, "Galley"}, {kGlobal}, {kLink, "<Self>"}},
       IDOK,
       {"Captain", "Overhead", "Galley", "Wing", "Tower", "Chase"},
       "",
       jetLeft,
       {"Galley", "Wing", "Tower", "Chase"}},
      {"the link kept", true, renamed, madeGlobal, IDOK, listedJet, "Jet", jetLeft, globalWithG1},
      {"Jet chosen again, every file writable", false, renamed, chosenAgain, IDOK, listedJet, "Jet", jetLeft,
       globalWithG1},
      {"Jet chosen again", true, renamed, chosenAgain, IDOK, listedJet, "Jet", jetLeft, globalWithG1},
      {"then Cancel", true, renamed, backToOwn, IDCANCEL, listedOwn, "", {"Jump seat", "G1"}, global},
  };
  const auto shown = [&] {
    Texts names;
    for (const camera::Camera& camera : *Cameras().GetCameras()) names.push_back(camera.name);
    std::erase_if(names, [](const std::string& name) { return name.starts_with("Default"); });
    return names;
  };
  for (const auto& row : cases) {
    CAPTURE(row.what);
    LaunchInJet(*this);
    platform::UniqueHandle otherProgram;
    if (row.held) otherProgram = Lock(FileOf("Jet"), FILE_SHARE_READ);
    Configure([&](const Dialog& dialog) {
      Take(dialog, row.first);
      dialog.Click(IDOK);
    });
    LoadAircraft("Trainer");
    Configure([&](const Dialog& dialog) {
      Take(dialog, row.then);
      // Checked before the dialog closes, so the Cancel row shows its edited list too.
      CHECK(dialog.Items(kList) == row.listed);
      dialog.Click(row.close);
    });
    // The lock goes just before the exit, the last chance for the waiting rename and removal to
    // reach Jet's file.
    otherProgram.reset();
    Exit();
    CHECK(CamerasIn(FileOf("Trainer")) == own);
    CHECK(platform::Profile(FileOf("Trainer")).ReadText("Common", "Alias", 99) == row.alias);
    CHECK(CamerasIn(FileOf("Jet")) == row.jet);
    CHECK(CamerasIn(GlobalFile()) == row.global);

    LoadAircraft("Jet");
    Launch();
    // A new flight in Jet must list the cameras of its file and then the global ones, with G1 in
    // one of the two and not in both.
    Texts next = row.jet;
    next.insert(next.end(), row.global.begin(), row.global.end());
    CHECK(shown() == next);
    Exit();
  }
}

namespace {

// The camera editor gauge beside the dialog, with an edit that the pilot has not saved yet.
struct WithEditor : Editing {
  void OpenEditor() {
    gauges.Load();
    // The watch needs the loaded gauge and has to be there before the dialog opens, or the first
    // drawing would go unseen.
    texts.emplace(gauges.Dialmark());
    gauges.CameraDialog().Open();
    Settle();
  }

  // The list's row and the name box show the name of the camera being edited.
  void RenameInEditor(int camera, const std::string& name) {
    Cameras().Select(camera, false, false);
    Settle();
    // A copy, because the camera's own name may change while the new one is typed.
    const std::wstring old = platform::Widen(Cameras().GetCameras()->at(camera).name);
    std::vector<POINT> places;
    for (const standin::DrawnText& drawn : texts->shown) {
      if (drawn.text == old) places.push_back(drawn.at);
    }
    // Exactly two places, the row first and the name box last. A third text equal to the name
    // would make the clicks below ambiguous.
    REQUIRE(places.size() == 2);
    ClickInEditor(places.back());
    keyboard.Tap({VK_END});
    // Deletes the old name one character at a time from its end, as typing alone would add to it.
    for (size_t i = 0; i < old.size(); ++i) keyboard.Tap({VK_BACK});
    keyboard.Type(name);
    // Goes back to the row to leave the name box. Nothing here saves the edit, which the tests
    // rely on.
    ClickInEditor(places.front());
  }

  // Takes the point by value: callers pass it out of the list of drawn texts, which a redraw may
  // replace.
  void ClickInEditor(POINT at) {
    gauges.CameraDialog().Click(at.x, at.y);
    Deliver();
    Settle();
  }

  void ClickCaption(std::wstring_view caption) {
    const auto drawn = std::ranges::find(texts->shown, caption, &standin::DrawnText::text);
    // Stops the test if the caption is not on screen, rather than reading past the end of the
    // list.
    REQUIRE(drawn != texts->shown.end());
    ClickInEditor(drawn->at);
  }

  // The link that the gauge's status line names, as it last drew it.
  std::string LinkInEditor() const {
    constexpr std::wstring_view kLinked = L"Linked to: ";
    for (const standin::DrawnText& drawn : texts->shown) {
      if (drawn.text.starts_with(kLinked)) return platform::Narrow(drawn.text.substr(kLinked.size()));
    }
    // No status line with a link was drawn.
    return "";
  }

  // Empty until the editor is opened, which Cloning uses to open it just once. The tests reset it
  // before Exit.
  std::optional<standin::TextWatch> texts;
};

}

TEST_CASE_FIXTURE(WithEditor, "a set is one set under every spelling of its folder" * NeedsDesktop()) {
  const Texts own = {"Captain", "Overhead"};
  const Texts global = {"Wing", "Tower", "Chase"};
  // Camera files are in the ANSI code page, 1252 here: "\xC5" is a capital A with a ring, "\xE5" a small one.
  const struct {
    // An empty alias stands for the folder's short name, which is looked up at run time.
    std::string what, folder, alias;
  } spellings[] = {
      {"another case", "Jet", "jet"},
      {"another case beyond ASCII", "\xC5sa", "\xE5sa"},
      {"a trailing dot", "Jet", "Jet."},
      {"the short name", "Learjet 45", ""},
  };
  const struct {
    std::string what;
    bool inEditor;
    std::vector<Step> steps;
    // Jet's part of the list when the dialog opens, and its file after the exit. The rename in the
    // editor is already in the first although it was not saved there; OK in the dialog saves it.
    Texts before, after;
  } edits[] = {
      {"rename", false, {{kList, "Galley", "Z"}}, {"Jump seat", "Galley"}, {"Jump seat", "Z"}},
      {"delete", false, {{kList, "Galley"}, {kDelete}}, {"Jump seat", "Galley"}, {"Jump seat"}},
      {"unsaved rename in the editor", true, {}, {"Jump seat", "G1"}, {"Jump seat", "G1"}},
  };
  for (const auto& spelling : spellings) {
    for (const auto& edit : edits) {
      CAPTURE(spelling.what);
      CAPTURE(edit.what);
      const std::string& folder = spelling.folder;
      standin::PutFile(GlobalFile(), kGlobalCameras);
      PutCameras(folder, {"Jump seat", "Galley"});
      std::string alias = spelling.alias;
      if (alias.empty()) {
        // Wine makes other short names than Windows does, so the test asks for it.
        char shortPath[MAX_PATH];
        REQUIRE(GetShortPathNameA((folders.airplanes + folder).c_str(), shortPath, MAX_PATH) > 0);
        alias = platform::FileNameOf(shortPath);
        // A short name equal to the folder's own would test nothing.
        REQUIRE(alias != folder);
      }
      PutCameras("Trainer", own, "Alias=" + alias);
      Launch();
      // The flight gives the folder's real name, however the file spells it.
      CHECK(std::string(Cameras().GetAlias()) == folder);
      if (edit.inEditor) {
        OpenEditor();
        RenameInEditor(1, "G1");
        CHECK(LinkInEditor() == folder);
        texts.reset();
      }
      Texts listed = edit.before;
      listed.insert(listed.end(), global.begin(), global.end());
      Configure([&](const Dialog& dialog) {
        // The folder is offered once; the other spelling must not add a second entry.
        CHECK(dialog.Items(kLink) == Texts{"<Self>", folder});
        CHECK(dialog.Text(kLink) == folder);
        CHECK(dialog.Items(kList) == listed);
        if (edit.inEditor) {
          // Choosing the set that is already linked must not load it from the file again, which
          // would lose the unsaved G1.
          dialog.Choose(kLink, folder);
          CHECK(dialog.Items(kList) == listed);
        }
        Take(dialog, edit.steps);
        dialog.Click(IDOK);
      });
      CHECK(std::string(Cameras().GetAlias()) == folder);
      Exit();
      CHECK(CamerasIn(FileOf(folder)) == edit.after);
      CHECK(CamerasIn(FileOf("Trainer")) == own);
      CHECK(CamerasIn(GlobalFile()) == global);
      // The file keeps the pilot's spelling, as OK changed nothing about the link.
      CHECK(platform::Profile(FileOf("Trainer")).ReadText("Common", "Alias", 99) == alias);
      // Otherwise the next spelling would find this folder in the link combo as well.
      std::filesystem::remove_all(folders.airplanes + folder);
    }
  }
}

namespace {

// How an aircraft's file, Jet's unless said otherwise, is kept from being written while the pilot works,
// until just before the exit.
enum class Block { kNone, kHeldOpen, kReadOnly };

std::string NameOf(Block block, const std::string& aircraft = "Jet") {
  if (block == Block::kNone) return "every file writable";
  return aircraft + (block == Block::kHeldOpen ? "'s file held open" : "'s file read-only");
}

// Puts the block on that file. The handle is the other program's, which lets others only read it.
platform::UniqueHandle Begin(Block block, const std::string& path) {
  platform::UniqueHandle otherProgram;
  if (block == Block::kHeldOpen) {
    otherProgram = Lock(path, FILE_SHARE_READ);
    // Without the lock the run would equal the writable one and pass for no reason; the same goes
    // for the mark below.
    REQUIRE(otherProgram);
  }
  if (block == Block::kReadOnly) REQUIRE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
  // Empty for a read-only file. That mark outlives the handle, so the caller has to clear it.
  return otherProgram;
}

// One thing that the pilot does in Jet: Clone all of Trainer's cameras in the camera dialog; in the editor
// gauge, a link to Trainer and Clone config, or one more click on Clone config; Clone of one camera in the
// camera dialog; or a load of Prop and then of Jet again. Each camera dialog is closed with OK.
enum class Act { kCloneAll, kCloneConfig, kCloneConfigAgain, kClone, kReload };

struct Gesture {
  Act act;
  // Used by Act::kClone alone.
  std::string camera = {};
};

// What the pilot saw after each gesture, what the files hold after the exit, and the list at the next start.
struct Outcome {
  // One list for each gesture, so a blocked run that goes astray midway is caught even if it ends
  // well.
  std::vector<Texts> listed;
  Texts jet, trainer, global, prop;
  std::string jetAlias;
  Texts next;
};

// Trainer's cameras cloned into Jet's file: as the flight lists them, and as the file holds them, beside its
// own.
const Texts kListedClones = {"Captain", "Overhead", "Wing", "Tower", "Chase"};
// Right after the cloning, the flight lists the clones without Jump seat and Galley, though the
// file holds all four. They show once Jet is loaded again, as in the row that goes to Prop and
// back.
const Texts kJetWithClones = {"Captain", "Overhead", "Jump seat", "Galley"};
// The second copy is made from the first while that one may still be waiting for the file.
const Texts kJetWithCloneOfClone = {"Jump seat", "Galley", "Galley <Copy>", "Galley <Copy> <Copy>"};
const Texts kGlobalNames = {"Wing", "Tower", "Chase"};

// With every file writable: the list after the last gesture, and Jet's file after the exit, which the next
// start lists before the global cameras. Trainer's and the global file keep their cameras, Prop gets no file,
// and Jet's has no link.
const struct CloningCase {
  std::string what;
  std::vector<Gesture> gestures;
  Texts shown, jet;
} kCloningCases[] = {
    {"Clone all", {{Act::kCloneAll}}, kListedClones, kJetWithClones},
    {"Clone all twice", {{Act::kCloneAll}, {Act::kCloneAll}}, kListedClones, kJetWithClones},
    {"Clone all twice, then Prop and Jet again",
     {{Act::kCloneAll}, {Act::kCloneAll}, {Act::kReload}},
     {"Captain", "Overhead", "Jump seat", "Galley", "Wing", "Tower", "Chase"},
     kJetWithClones},
    {"Clone config", {{Act::kCloneConfig}}, kListedClones, kJetWithClones},
    {"Clone config twice", {{Act::kCloneConfig}, {Act::kCloneConfig}}, kListedClones, kJetWithClones},
    {"Clone config clicked twice",
     {{Act::kCloneConfig}, {Act::kCloneConfigAgain}},
     kListedClones,
     kJetWithClones},
    {"a clone cloned",
     {{Act::kClone, "Galley"}, {Act::kClone, "Galley <Copy>"}},
     {"Jump seat", "Galley", "Galley <Copy>", "Galley <Copy> <Copy>", "Wing", "Tower", "Chase"},
     kJetWithCloneOfClone},
};

bool InEditor(const CloningCase& row) {
  // One gesture in the gauge is enough to count the row as the editor's. Each row thus runs in
  // exactly one of the two tests.
  return std::ranges::any_of(row.gestures, [](const Gesture& gesture) {
    return gesture.act == Act::kCloneConfig || gesture.act == Act::kCloneConfigAgain;
  });
}

struct Cloning : WithEditor {
  // Flies each row with every file writable, which must give what the row expects, and then with each block,
  // which must give what that writable twin gave.
  void CheckAgainstWritableTwins(bool inEditor) {
    for (const CloningCase& row : kCloningCases) {
      if (InEditor(row) != inEditor) continue;
      CAPTURE(row.what);
      // The writable run comes first and is held to the table; the blocked runs are then compared
      // with it and not with the table.
      const Outcome writable = Fly(row.gestures, Block::kNone);
      CHECK(writable.listed.back() == row.shown);
      CHECK(writable.jet == row.jet);
      CHECK(writable.trainer == Texts{"Captain", "Overhead"});
      CHECK(writable.global == kGlobalNames);
      CHECK(writable.prop.empty());
      CHECK(writable.jetAlias == "");
      // At the next start Jet's own cameras come first and the global ones after them, without any
      // default camera.
      Texts next = row.jet;
      next.insert(next.end(), kGlobalNames.begin(), kGlobalNames.end());
      CHECK(writable.next == next);
      for (const Block block : {Block::kHeldOpen, Block::kReadOnly}) {
        CAPTURE(NameOf(block));
        const Outcome blocked = Fly(row.gestures, block);
        CHECK(blocked.listed == writable.listed);
        CHECK(blocked.jet == writable.jet);
        CHECK(blocked.trainer == writable.trainer);
        CHECK(blocked.global == writable.global);
        CHECK(blocked.prop == writable.prop);
        CHECK(blocked.jetAlias == writable.jetAlias);
        CHECK(blocked.next == writable.next);
      }
    }
  }

  Outcome Fly(const std::vector<Gesture>& gestures, Block block) {
    LaunchInJet(*this);
    const std::string jet = FileOf("Jet");
    platform::UniqueHandle otherProgram = Begin(block, jet);

    Outcome outcome;
    for (const Gesture& gesture : gestures) {
      Take(gesture);
      outcome.listed.push_back(Listed());
    }
    // The watch ends, then the file is freed, then comes the exit, which can write what has
    // waited. With the file freed after the exit, the clones would not get there.
    texts.reset();
    otherProgram.reset();
    if (block == Block::kReadOnly) {
      // The program may wait for the file but must not clear the mark itself; the test does that
      // on the next lines.
      const bool markKept = GetFileAttributesA(jet.c_str()) & FILE_ATTRIBUTE_READONLY;
      CHECK(markKept);
      SetFileAttributesA(jet.c_str(), FILE_ATTRIBUTE_NORMAL);
    }
    Exit();
    outcome.jet = NamesIn(jet);
    outcome.trainer = NamesIn(FileOf("Trainer"));
    outcome.global = NamesIn(GlobalFile());
    outcome.prop = NamesIn(FileOf("Prop"));
    outcome.jetAlias = platform::Profile(jet).ReadText("Common", "Alias", 99);

    // Launches again from the files alone, to prove that they hold all that the next flight needs.
    LoadAircraft("Jet");
    Launch();
    outcome.next = Listed();
    Exit();
    return outcome;
  }

  // Hides the function of the same name that takes dialog steps, so the cases below work the
  // dialog directly.
  void Take(const Gesture& gesture) {
    switch (gesture.act) {
      case Act::kCloneAll:
        Configure([&](const Dialog& dialog) {
          dialog.Choose(kLink, "Trainer");
          dialog.Click(kCloneAll);
          dialog.Click(IDOK);
        });
        break;
      case Act::kClone:
        Configure([&](const Dialog& dialog) {
          dialog.Choose(kList, gesture.camera);
          dialog.Click(kClone);
          dialog.Click(IDOK);
        });
        break;
      case Act::kCloneConfig:
        // Opened for the first such gesture; a second one goes on in the same dialog and links
        // again.
        if (!texts) OpenEditor();
        // The first click opens the list of sets, the second picks Trainer from it, and the third
        // copies that set into Jet.
        ClickCaption(L"Link to...");
        ClickCaption(L"Trainer");
        ClickCaption(L"Clone config");
        break;
      // Here the link is not chosen again. The click comes when the cameras are already Jet's own
      // and must not copy them twice.
      case Act::kCloneConfigAgain: ClickCaption(L"Clone config"); break;
      case Act::kReload:
        // Leaves Jet and returns within one flight, so a set still waiting for its file has to
        // come back from memory.
        LoadAircraft("Prop");
        LoadAircraft("Jet");
        break;
    }
  }

  Texts Listed() {
    Texts names;
    // Default cameras are kept here, so one that turned up unasked would fail the comparison.
    for (const camera::Camera& camera : *Cameras().GetCameras()) names.push_back(camera.name);
    return names;
  }
};

}

TEST_CASE_FIXTURE(Cloning,
                  "Clone all and Clone into a file that was held or read-only end as in a writable one" *
                      NeedsDesktop()) {
  CheckAgainstWritableTwins(false);
}

TEST_CASE_FIXTURE(Cloning, "Clone config into a file that was held or read-only ends as in a writable one" *
                               NeedsDesktop()) {
  CheckAgainstWritableTwins(true);
}

namespace {

// A set that comes or goes while its file waits: the aircraft of the flight and the one whose file is
// blocked, what the pilot does in a dialog closed with OK, the aircraft loaded after it (none: the same
// flight), and the sets that the link combo then offers with every file writable. Prop has a file without
// cameras, or none.
const struct OfferingCase {
  std::string what;
  // With the file, Prop starts with a camera file that names no cameras; without it, with none.
  bool propHasFile;
  std::string flown, blocked;
  std::vector<Step> steps;
  std::string then;
  // What the second dialog offers. In the first row Jet has lost its last camera and is no longer
  // offered. In the third Trainer is gone as well, since it has become a link to Jet. A set that
  // gains its first camera, as Prop does, appears.
  Texts offered;
} kOfferingCases[] = {
    {"Jet's cameras deleted",
     false,
     "Jet",
     "Jet",
     {{kList, "Jump seat"}, {kDelete}, {kList, "Galley"}, {kDelete}},
     "Prop",
     {"<Self>", "Trainer"}},
    {"Jet's cameras made global",
     false,
     "Jet",
     "Jet",
     {{kList, "Jump seat"}, {kGlobal}, {kList, "Galley"}, {kGlobal}},
     "Prop",
     {"<Self>", "Trainer"}},
    {"Jet's cameras deleted through the link",
     false,
     "Trainer",
     "Jet",
     {{kLink, "Jet"}, {kList, "Jump seat"}, {kDelete}, {kList, "Galley"}, {kDelete}},
     "Prop",
     {"<Self>"}},
    {"Trainer's cameras cloned into Prop",
     true,
     "Prop",
     "Prop",
     {{kLink, "Trainer"}, {kCloneAll}},
     "Jet",
     {"<Self>", "Jet", "Prop", "Trainer"}},
    // Jet then has no airframe camera, and the list a default one, which is not to be saved.
    {"a global camera made Prop's own",
     true,
     "Prop",
     "Prop",
     {{kList, "Wing"}, {kGlobal}},
     "Jet",
     {"<Self>", "Jet", "Prop", "Trainer"}},
};

// The sets that the link combo and the editor gauge's "Link to..." list offered; and Jet's, Prop's, Trainer's
// and the global file after the exit, each as the names of its cameras and then its link.
struct Offer {
  Texts combo, gauge;
  // In a fixed order, so that two runs can be compared as a whole.
  std::vector<Texts> files;
};

struct Offering : WithEditor {
  Offer Fly(const OfferingCase& row, Block block) {
    standin::PutFile(GlobalFile(), kGlobalCameras);
    PutCameras("Trainer", {"Captain", "Overhead"});
    PutCameras("Jet", {"Jump seat", "Galley"});
    // A file left by an earlier row or run would put Prop among the sets.
    std::filesystem::remove(FileOf("Prop"));
    if (row.propHasFile) PutCameras("Prop", {});
    LoadAircraft(row.flown);
    Launch();
    const std::string blocked = FileOf(row.blocked);
    // The file is blocked after the launch, so the flight has read it, and what the steps change
    // in it has to wait.
    platform::UniqueHandle otherProgram = Begin(block, blocked);

    Configure([&](const Dialog& dialog) {
      Take(dialog, row.steps);
      dialog.Click(IDOK);
    });
    if (!row.then.empty()) LoadAircraft(row.then);
    Offer offer;
    Configure([&](const Dialog& dialog) {
      // Read while the file is still blocked, so the combo has to go by the waiting changes and
      // not by the file.
      offer.combo = dialog.Items(kLink);
      dialog.Click(IDCANCEL);
    });
    OpenEditor();
    ClickCaption(L"Link to...");
    offer.gauge = OfferedInEditor();
    texts.reset();

    otherProgram.reset();
    // Does no harm to a file that was not marked, so all blocks share this line. It must precede
    // Exit, which writes the waiting changes.
    SetFileAttributesA(blocked.c_str(), FILE_ATTRIBUTE_NORMAL);
    Exit();
    for (const std::string& file : {FileOf("Jet"), FileOf("Prop"), FileOf("Trainer"), GlobalFile()}) {
      offer.files.push_back(NamesIn(file));
      // The link is added as a last entry, even when empty, so a changed link fails the comparison
      // like a changed name.
      offer.files.back().push_back("Alias=" + platform::Profile(file).ReadText("Common", "Alias", 99));
    }
    return offer;
  }

  // The folders in the rows below the gauge's "no link" row, as it last drew them.
  Texts OfferedInEditor() const {
    // The rows of the list are drawn after this one, so the search for folders starts behind it.
    const auto noLink = std::ranges::find(texts->shown, L"<< No alias >>", &standin::DrawnText::text);
    REQUIRE(noLink != texts->shown.end());
    Texts offered;
    for (auto drawn = noLink + 1; drawn != texts->shown.end(); ++drawn) {
      const std::string name = platform::Narrow(drawn->text);
      // Other texts of the gauge follow too. They are told apart by the disk: a caption such as
      // "Clone config" has no folder of that name.
      if (std::filesystem::is_directory(folders.airplanes + name)) offered.push_back(name);
    }
    return offered;
  }
};

}

TEST_CASE_FIXTURE(Offering,
                  "a set that comes or goes while its file waits is offered as with every file writable" *
                      NeedsDesktop()) {
  for (const OfferingCase& row : kOfferingCases) {
    CAPTURE(row.what);
    const Offer writable = Fly(row, Block::kNone);
    CHECK(writable.combo == row.offered);
    // The gauge has its own row for no link, so the leading "<Self>" of the combo is left out.
    CHECK(writable.gauge == Texts(row.offered.begin() + 1, row.offered.end()));
    for (const Block block : {Block::kHeldOpen, Block::kReadOnly}) {
      CAPTURE(NameOf(block, row.blocked));
      // The same row with the file blocked; combo, gauge and files must each match the writable
      // run.
      const Offer blocked = Fly(row, block);
      CHECK(blocked.combo == writable.combo);
      CHECK(blocked.gauge == writable.gauge);
      CHECK(blocked.files == writable.files);
    }
  }
}
