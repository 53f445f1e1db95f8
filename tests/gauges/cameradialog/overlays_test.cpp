/*
 * Tests the two panels that open over the camera list: the sensitivity sliders and the list of
 * aircraft to link to. While one is open, ClickRow() hits the panel and not the cameras, so the
 * same call picks an aircraft after LinkToButton and a camera otherwise. Links are stored in the
 * aircraft's own file and sensitivities in the global one, both under [Common].
 */
#include "tests/gauges/cameradialog/editor.h"

namespace {

struct Overlays : Editor {
  std::string Stored(const char* key) const {
    return platform::Profile(GlobalFile()).ReadText("Common", key, 99);
  }
  std::string Alias() const { return platform::Profile(FileOf("Trainer")).ReadText("Common", "Alias", 99); }
  // Magenta in the status label marks a link that is in force.
  bool ShowsLink() { return Shows(StatusLabel, 0xFFFF00FF); }
};

const Names kJetCameras{"Captain", "Overhead", "Pedestal", "Tail"};

}

TEST_CASE_FIXTURE(Overlays,
                  "sensitivities act at once, outlast every rebuild and come back where they were") {
  Start();
  const float step = Camera(0).type->rates.stepX;
  Click(PreferencesButton);
  Slide(MovementSliders[0], 30);
  Slide(MovementSliders[3], 1);
  Slide(RotationSliders[1], -7);
  CHECK(Camera(0).type->rates.stepX > step);
  Window().SavePicture("camera_dialog_sensitivities");
  const auto sliders = LookAt(SensitivityPanel);

  Click(MoveDownButton);
  Click(DeleteButton);
  LoadAircraft("Jet");
  Frames();
  // The first run compares the sliders within the same session, the second after a restart.
  for (int run = 0; run < 2; ++run) {
    ClickRow(0);
    Click(PreferencesButton);
    CHECK((LookAt(SensitivityPanel) == sliders));
    Reopen();
  }
  // Values are stored as slider positions over 30: 1 / 30 gives 0.033 and -7 / 30 gives -0.233.
  CHECK(Stored("CCP") == "1.000,0.000,0.000,0.033");
  CHECK(Stored("RP") == "0.000,-0.233,0.000,0.000");
}

TEST_CASE_FIXTURE(Overlays, "the sliders stand for one type of camera, and Defaults centres them") {
  standin::PutFile(GlobalFile(), "[Common]\nCCP=0.55,-3,0,0\nACP=0.5,0.5,0.5,0.5\nRP=0.1,0,0,0.9\n");
  Start();
  Click(PreferencesButton);
  // The open panel lies over these rows, so the clicks must not select another camera.
  ClickRow(6);
  ClickRow(3);
  CHECK(Shown() == "Pilot");
  Slide(MovementSliders[2], 30);

  Gyrovane().Select(1, false, false);
  Frames();
  CHECK(SelectedRow() == 1);
  Click(PreferencesButton);
  Click(DefaultsButton);
  Exit();
  // 0.55 lands on step 16 of 30, which is 0.533; -3 is held to -1, and the third slider was moved
  // to its end. Defaults was clicked with Wing selected, so it clears ACP and RP but leaves CCP,
  // which goes with Pilot's type.
  CHECK(Stored("CCP") == "0.533,-1.000,1.000,0.000");
  CHECK(Stored("ACP") == "0.000,0.000,0.000,0.000");
  CHECK(Stored("RP") == "0.000,0.000,0.000,0.000");
}

TEST_CASE_FIXTURE(Overlays, "another aircraft's cameras are linked, and unlinked without losing an edit") {
  Start();
  CHECK_FALSE(IsEnabled(CloneConfigButton));
  Click(CloneButton);
  Click(LinkToButton);
  ClickRow(1);
  CHECK(ShowsLink());

  Reopen();
  CHECK(Alias() == "Jet");
  CHECK(Camera(0).name == "Captain");
  Click(LinkToButton);
  Window().SavePicture("camera_dialog_links");
  // Row 0 of the link list gives back the aircraft's own cameras; row 1 was the Jet.
  ClickRow(0);
  CHECK_FALSE(ShowsLink());
  CHECK(CameraNames() == Names{"Pilot", "Pilot (Clone)", "Wing", kDefaultRoaming, kDefaultSpot});
}

TEST_CASE_FIXTURE(Overlays, "a link that the aircraft's file cannot take is shown while it holds") {
  Start();
  // While this handle is open, others can read the file but not write it, so the link takes effect
  // without being stored.
  platform::UniqueHandle otherProgram = Lock(FileOf("Trainer"), FILE_SHARE_READ);
  Click(LinkToButton);
  ClickRow(1);
  CHECK(Camera(0).name == "Captain");
  CHECK(ShowsLink());
  CHECK(IsEnabled(CloneConfigButton));

  otherProgram.reset();
  Reopen();
  CHECK(Alias() == "");
  CHECK_FALSE(ShowsLink());
  CHECK(Camera(0).name == "Pilot");
}

TEST_CASE_FIXTURE(Overlays, "Clone config makes the linked cameras the aircraft's own") {
  // With no cameras in the Trainer's file, the names found there later can come only from the Jet.
  standin::PutFile(FileOf("Trainer"), "");
  Start();
  Click(LinkToButton);
  ClickRow(1);
  Click(CloneConfigButton);
  CHECK_FALSE(ShowsLink());
  CHECK(NamesIn(FileOf("Trainer")) == kJetCameras);
  // The link list is closed again, so this selects Overhead. Deleting it must change the Trainer's
  // copy and not the Jet's file.
  ClickRow(1);
  Click(DeleteButton);

  Reopen();
  CHECK(Alias() == "");
  CHECK(NamesIn(FileOf("Trainer")) == Names{"Captain", "Pedestal", "Tail"});
  CHECK(NamesIn(FileOf("Jet")) == kJetCameras);
}
