/*
 * Drives the camera dialog with clicks and checks the results in the dialog's pixels, in the live
 * cameras behind Gyrovane() and in the files on disk. The tests begin a flight in the Trainer, or
 * in the Jet where the list has to shrink, and Reopen() separates what was saved from what was
 * merely held in memory. Row numbers follow the live order, so a clone, move or deletion changes
 * what a later ClickRow() hits.
 */
#include "standin/import_override.h"
#include "tests/gauges/cameradialog/editor.h"

TEST_CASE_FIXTURE(Editor, "the selection and the shown camera follow each other") {
  Start();
  CHECK(SelectedRow() == 0);
  Window().SavePicture("camera_dialog");

  const struct {
    const char* name;
    bool up, down, sync;
  } kRows[] = {{"Pilot", false, true, true},
               {"Wing", true, true, false},
               {kDefaultRoaming, true, true, false},
               {kDefaultSpot, true, false, false}};
  // Row 1 comes last so that the click on row 6, below the four rows, can be seen to leave the
  // selection alone, and Ctrl+P, Pilot's shortcut, to move it back to 0.
  for (const int row : {3, 2, 0, 1}) {
    ClickRow(row);
    CHECK(Shown() == kRows[row].name);
    CHECK(SelectedRow() == row);
    CHECK(IsEnabled(MoveUpButton) == kRows[row].up);
    CHECK(IsEnabled(MoveDownButton) == kRows[row].down);
    CHECK(IsEnabled(SyncButton) == kRows[row].sync);
  }
  ClickRow(6);
  CHECK(SelectedRow() == 1);
  Press("Ctrl+P");
  Frames();
  CHECK(SelectedRow() == 0);

  // The repaint that the switch caused has to be over first, since the three idle frames may
  // neither repaint nor allocate.
  Settle();
  const int repaints = Window().repaints;
  const standin::AllocationCounter allocations(gauges.Dialmark());
  Frames(3);
  CHECK(Window().repaints == repaints);
  CHECK(allocations.Count() == 0);
}

TEST_CASE_FIXTURE(Editor, "cameras are cloned, mirrored, moved and deleted, and stay so") {
  Start();
  Click(CloneButton);
  CHECK(SelectedRow() == 1);
  Click(MoveDownButton);
  CHECK(SelectedRow() == 2);
  // The list is now Pilot, Wing, Pilot (Clone). Mirroring inserts a selected copy below Pilot,
  // moving that up puts Pilot in row 1, and deleting row 1 leaves the three names checked below.
  ClickRow(0);
  Click(MirrorButton);
  Click(MoveUpButton);
  ClickRow(1);
  Click(DeleteButton);
  CHECK(SelectedRow() == -1);
  // Nothing is selected after a deletion, so these two clicks must neither delete nor clone a
  // camera.
  Click(DeleteButton);
  Click(CloneButton);

  Click(CloseButton);
  CHECK_FALSE(Window().IsOpen());
  CHECK(NamesIn(FileOf("Trainer")) == Names{"Pilot (Mirror)", "Wing", "Pilot (Clone)"});
  Reopen();
  CHECK(CameraNames() == Names{"Pilot (Mirror)", "Wing", "Pilot (Clone)", kDefaultRoaming, kDefaultSpot});
  CHECK(Camera(0).saved.x == doctest::Approx(0.3));
  CHECK(Camera(2).saved.x == doctest::Approx(-0.3));
}

TEST_CASE_FIXTURE(Editor, "options reach the camera as far as its type has them") {
  Start();
  for (const gg::CheckBox* option : {&SmoothCheck, &Limit180Check, &HeadSimCheck}) Click(*option);
  // The roaming camera is in the global file and has to stay there, even though its Global box is
  // clicked.
  ClickRow(2);
  Click(GlobalCheck);
  ClickRow(1);
  for (const gg::CheckBox* option : {&SmoothCheck, &Limit180Check, &StartupCheck}) Click(*option);
  CHECK_FALSE(Camera(0).startUp);
  Click(GlobalCheck);

  Reopen();
  CHECK(NamesIn(GlobalFile()) == Names{"Wing", kDefaultRoaming, kDefaultSpot});
  CHECK(Shown() == "Wing");
  const auto options = [&](int index) {
    return std::vector<int>{Camera(index).smoothTransition, Camera(index).limit180,
                            Camera(index).headSimulation};
  };
  CHECK(options(0) == std::vector{0, 1, 1});
  CHECK(options(1) == std::vector{1, 0, 0});
}

TEST_CASE_FIXTURE(Editor, "Reset turns the camera forward, Sync moves the others, and Save keeps the pose") {
  Start();
  Click(CloneButton);
  CHECK_FALSE(IsEnabled(SaveButton));
  Camera(1).target.x = -0.25;
  Click(SyncButton);
  CHECK(Camera(0).target.x == doctest::Approx(-0.25));

  Click(ResetButton);
  CHECK(IsEnabled(SaveButton));
  Click(SaveButton);
  CHECK_FALSE(IsEnabled(SaveButton));
  Reopen();
  // The position survives Reset: x is the target set above, y and z are the file's. The fields
  // left out are back at CameraPose's defaults.
  CHECK(Camera(1).saved == camera::CameraPose{.x = -0.25, .y = 0.05f, .z = 0.1f});
}

TEST_CASE_FIXTURE(Editor, "rows that a rebuild has left behind touch no camera, and are then replaced") {
  LoadAircraft("Jet");
  Start();
  // Leaves out the Deliver() and Frames() of ClickAt(), so the dialog gets no frame in which to
  // follow the new aircraft.
  const auto clickWithoutFrame = [&](POINT point) { Window().Click(point.x, point.y); };
  // The Jet has six rows and the Trainer four. Row 5 thus lies past the end of the new list, while
  // row 0 is in range but stands for another camera.
  for (const int row : {5, 0}) {
    LoadAircraft("Jet");
    Frames();
    ClickRow(row);
    LoadAircraft("Trainer");
    Gyrovane().Select(0, false, false);
    const std::initializer_list<const gg::GUIbase*> controls = {&SmoothCheck,  &StartupCheck,   &CloneButton,
                                                                &DeleteButton, &MoveDownButton, &SaveButton};
    for (const gg::GUIbase* control : controls) clickWithoutFrame(PointOn(*control));
    clickWithoutFrame(PointOnRow(4));
    CHECK(CameraNames() == Names{"Pilot", "Wing", kDefaultRoaming, kDefaultSpot});
    CHECK((Camera(0).smoothTransition && Camera(0).startUp));
  }

  Frames();
  const auto followed = LookAt(CameraDialogRoot);
  Window().Close();
  Open();
  CHECK((LookAt(CameraDialogRoot) == followed));
}
