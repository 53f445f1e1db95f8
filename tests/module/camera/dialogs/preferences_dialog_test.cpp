/*
 * Drives the preferences dialog through its controls and compares the settings file, the reopened
 * dialog and the camera's movement with what was entered. A test first writes a [Common] section
 * and launches, then edits inside a callback that runs while the dialog is open. Edits count only
 * once OK or Enter has closed the dialog, so the stored values are read after that. Restarts in
 * between show that a setting comes from the file and not from memory.
 */
#include "tests/module/camera/dialogs/editing.h"

namespace {

enum Control {
  kFunctionName = 1001,
  kCheckRemap = 1003,
  kCheckDuplicates = 1004,
  kNew = 1007,
  kDelete = 1008,
  kResponse = 1009,
  kDefaultRemap = 1010,
  kRemap = 1012,
  kReset = 1023,
  kDisable = 1034,
  kFirstMotion = 1051,
  kModifier1 = 1080,
  kModifier2 = 1081,
  kAcceleration = 1082,
  kFunction = 1109,
  kInput = 1110,
  kAssignments = 1111,
  kNullZone = 1114,
  kReverse = 1201,
};

// The trackbars have consecutive ids from kFirstMotion, here 1051 to 1069, so tests address them
// by index.
constexpr int kVisibleMotionCount = 19;

struct Preferring : Editing {
  // The file must be in place before the launch. Each line needs its own line end, because the
  // first camera's header follows directly.
  void LaunchWithCommon(const std::string& lines) {
    standin::PutFile(GlobalFile(), "[Common]\r\n" + lines + kGlobalCameras);
    Launch();
  }

  std::string Stored(const char* key) const {
    return platform::Profile(GlobalFile()).ReadText("Common", key, 63);
  }

  static void NewAssignment(const Dialog& preferences, const Operate& operate) {
    standin::OperateDialog(
        "New POV or Axis Assignment", [&] { preferences.Click(kNew); }, operate);
  }

  static void Assign(const Dialog& preferences, const std::function<void()>& move, const char* function) {
    NewAssignment(preferences, [&](const Dialog& dialog) {
      dialog.Click(kInput);
      CHECK(dialog.Text(kInput) == "<Move axis or POV>");
      move();
      AwaitCapture(dialog, kInput);
      // An input alone is not enough for OK; a function must be chosen as well.
      CHECK_FALSE(dialog.IsEnabled(IDOK));
      dialog.Choose(kFunction, function);
      standin::SavePicture(*dialog.Picture(), "dialog_assignment");
      dialog.Click(IDOK);
    });
  }
};

}

TEST_CASE_FIXTURE(Preferring, "an assigned POV and an assigned axis move the camera" * NeedsDesktop()) {
  // The second joystick's RzAxis zooms, and its second slider banks.
  LaunchWithCommon("JA1=2743074816\r\n");
  Prefer([&](const Dialog& dialog) {
    CHECK(dialog.Items(kAssignments) == Texts{"joystick:1:NULL", "joystick:1:RzAxis"});
    dialog.Choose(kAssignments, "joystick:1:RzAxis");
    CHECK(dialog.Text(kFunctionName) == "Zoom axis");
    dialog.Click(kDelete);

    Assign(
        dialog, [&] { yoke.PushPov(0, 90); }, "POV camera move");
    // Centred again so that the next capture sees only the axis move.
    yoke.CentrePov(0);
    CHECK(dialog.Text(kFunctionName) == "POV camera move");
    CHECK_FALSE(dialog.IsEnabled(kReverse));
    Assign(
        dialog, [&] { quadrant.MoveAxis(1, 60000); }, "Heading axis");
    dialog.Click(kReverse);

    // Moving to the function list ends the capture with an empty box, and leaving without OK adds
    // nothing to the list.
    NewAssignment(dialog, [&](const Dialog& abandoned) {
      abandoned.Click(kInput);
      abandoned.PressKey(kFunction, VK_DOWN);
      CHECK(abandoned.Text(kInput) == "");
      CHECK_FALSE(abandoned.IsEnabled(IDOK));
    });
    CHECK(dialog.Items(kAssignments) == Texts{"joystick:0:POV:0", "joystick:1:NULL", "joystick:1:YAxis"});
    CaptureButton(dialog, kModifier1, quadrant, 12);
    dialog.Slide(kFirstMotion + 4, 12);
    standin::SavePicture(*dialog.Picture(), "dialog_preferences");
    dialog.Click(IDOK);
  });
  CHECK(Stored("JA0") == "2");
  // Each axis has three bits for its function. The initial value is 5 << 29 | 7 << 23; deleting
  // the zoom clears the 7, the slider's 5 stays, and heading adds 6 << 11 for the YAxis.
  CHECK(Stored("JA1") == std::to_string(5u << 29 | 6 << 11));
  // Reversing heading, function 6, negates the sixth sensitivity.
  CHECK(Stored("ASens") == "1,1,1,1,1,-1,1");

  // The second run repeats the moves after a restart, with assignments read from the file. The
  // pose is a reference into the running module, so it is fetched anew in each run.
  for (int run = 0; run < 2; ++run, Restart()) {
    Cameras().Select(0, false, false);
    const camera::CameraPose& pose = Cameras().GetCameras()->front().target;
    const camera::CameraPose start = pose;
    Move("joystick:0:POV:0", 9000);
    Frames(2);
    Move("joystick:0:POV:0", -1);
    CHECK(pose.x > start.x);
    Move("joystick:1:YAxis", 20000);
    Frames(2);
    CHECK(pose.heading != start.heading);
  }
}

TEST_CASE_FIXTURE(Preferring, "trackbars save what they show and show what was saved" * NeedsDesktop()) {
  LaunchWithCommon("CCP=0.55,0.55,2,0\r\nANZ=1000\r\nANL=25\r\n");
  Prefer([&](const Dialog& dialog) {
    // A full deflection of 1 is position 30, so 0.55 gives 16.5 and shows as 16.
    CHECK(dialog.Position(kFirstMotion) == 16);
    CHECK(dialog.Position(kNullZone) == 3);
    CHECK(dialog.Position(kResponse) == 25);
    dialog.PressKey(kFirstMotion + 1, VK_RIGHT);
    dialog.Slide(kFirstMotion + 3, 15);
    dialog.PressKey(kFirstMotion + 18, VK_HOME);
    dialog.Click(IDOK);
  });
  // Only moved trackbars are rewritten: the first keeps 0.550 and the third its 2.000, while one
  // step right from 16 gives 17/30, or 0.567.
  CHECK(Stored("CCP") == "0.550,0.567,2.000,0.500");
  CHECK(Stored("RP") == "0.000,0.000,-1.000,0.000");
  // The null zone moves in steps of 256, so 1000 shows as 3 and is saved as 768 even though
  // untouched.
  CHECK(Stored("ANZ") == "768");

  // The trackbars take different positions, so a mix-up would show. Three decimals must survive
  // the round trip: 13 is saved as 0.433, which gives 12.99 and must show as 13 again.
  for (const int first : {-29, -8, 11}) {
    const int response = 39 + first;
    Prefer([&](const Dialog& dialog) {
      for (int i = 0; i < kVisibleMotionCount; ++i) dialog.Slide(kFirstMotion + i, first + i);
      dialog.Slide(kResponse, response);
      dialog.Click(IDOK);
    });
    Restart();
    Prefer([&](const Dialog& dialog) {
      for (int i = 0; i < kVisibleMotionCount; ++i) CHECK(dialog.Position(kFirstMotion + i) == first + i);
      CHECK(dialog.Position(kResponse) == response);
    });
  }
}

TEST_CASE_FIXTURE(Preferring, "reset, remapping and disabling take effect with OK only" * NeedsDesktop()) {
  LaunchWithCommon("SCP=0.01,1,1,1\r\nAxisRemap=Ypp\r\n");
  const auto edit = [&](const Dialog& dialog) {
    CHECK(dialog.Position(kFirstMotion + 13) == 30);
    CHECK(dialog.Text(kRemap) == "Xh** Yppy Zpyy Pzyy B Hx** * ");
    dialog.Click(kDefaultRemap);
    CHECK(dialog.Text(kRemap) == "Xh** Y Zpyy Pzyy B Hx** *");
    dialog.Write(kRemap, "b-?-zzz");
    dialog.Click(kCheckRemap);
    // The check drops the unknown character and keeps at most three characters after the axis
    // letter.
    CHECK(dialog.Text(kRemap) == "b--z");
    dialog.Click(kReset);
    dialog.Click(kDisable);
    for (int i = 0; i < kVisibleMotionCount; ++i) CHECK_FALSE(dialog.IsEnabled(kFirstMotion + i));
  };

  const std::string before = standin::FileContent(GlobalFile());
  // The edits are abandoned here without OK. The same edits then start from the old values again,
  // which shows that the running module has not kept them either.
  standin::OperateDialog(
      kPreferences, [&] { Command(22); }, edit);
  CHECK(standin::FileContent(GlobalFile()) == before);

  Prefer([&](const Dialog& dialog) {
    edit(dialog);
    dialog.Click(IDOK);
  });
  CHECK(Stored("Disable") == "1");
  CHECK(Stored("SCP") == "0.000,0.000,0.000,0.000");
  // Axes missing from the text keep their saved mapping, so Y is still Yppy although the default
  // was shown for a while.
  CHECK(Stored("AxisRemap") == "Xh** Yppy Zpyy Pzyy B--z Hx** *");
}

TEST_CASE_FIXTURE(Preferring, "modifier buttons are captured, checked and taken away" * NeedsDesktop()) {
  LaunchWithCommon("POVm1=1\r\nPOVm2=2\r\nAccel=3\r\n");
  Prefer([&](const Dialog& dialog) {
    const auto check = [&] { dialog.Click(kCheckDuplicates); };
    CHECK(standin::AnswerMessageBox("Success", check, IDOK) == "Global camera shortcuts have no duplicates");

    CHECK(CaptureDuplicate(dialog, kModifier1, 5, IDOK) ==
          R"(joystick:0:button:5 shortcut is already assigned to "Wing". Continue?)");
    CHECK(standin::AnswerMessageBox(kDuplicate, check, IDOK) ==
          R"("joystick:0:button:5" shortcut is already assigned to "Wing".)");
    // Button 3 belongs to the acceleration box. Cancel empties the modifier box instead of
    // bringing back button 5.
    CHECK(CaptureDuplicate(dialog, kModifier1, 3, IDCANCEL)
              .ends_with(R"("Accelerate camera movement". Continue?)"));
    CHECK(dialog.Text(kModifier1) == "");

    // A click into another box moves the capture there.
    dialog.Click(kModifier1);
    CaptureButton(dialog, kModifier2, quadrant, 7);
    CHECK(dialog.Text(kModifier1) == "");
    dialog.PressEnter();
  });
  // A stored button is 100 times the joystick's number plus the button, so button 7 of joystick:1
  // is 107.
  CHECK(Texts{Stored("POVm1"), Stored("POVm2"), Stored("Accel")} == Texts{"", "107", "3"});

  Prefer([&](const Dialog& dialog) {
    dialog.Click(kModifier2);
    // A second click on the waiting box ends the capture and leaves it without a button.
    dialog.Click(kModifier2);
    CHECK(dialog.Text(kModifier2) == "");
    dialog.Click(kAcceleration);
    // Enter during a capture saves the box as empty, neither the prompt nor the old button.
    dialog.PressEnter();
  });
  CHECK(Texts{Stored("POVm2"), Stored("Accel")} == Texts{"", ""});
}
