/*
 * Edits the preferences shared by all cameras and writes them to the live settings only in OnOk.
 * Until then motion_, modifiers_, signs_ and assignments_ hold the edited values, while the
 * trackbars, the disable box and the remap text are read from their controls at the end. The
 * assignment list stores a name index with each row, from which the function's name and the axis
 * sign are found. OnOk then derives the speed tables, saves, and rebuilds the camera set.
 */
#include "module/camera/dialogs/preferences_dialog.h"

#include <commctrl.h>

#include "module/camera/dialogs/axis_assignment_dialog.h"
#include "module/camera/dialogs/duplicate_messages.h"
#include "module/camera/dialogs/resource_ids.h"
#include "module/camera/files/preferences_file.h"
#include "module/camera/model/axis_remap.h"
#include "module/camera/model/camera_list.h"
#include "module/camera/model/camera_types.h"
#include "module/camera/sets/camera_sets.h"
#include "module/camera/sets/joystick_assignments.h"
#include "module/camera/sets/shortcut_owners.h"
#include "platform/numbers.h"
#include "shared/camera_editing.h"

namespace camera {
namespace {

constexpr size_t kMaxRemapLength = 63;

constexpr int kNullZoneStep = 256;
// With steps of 256 the highest position stands for 64 * 256 = 16384.
constexpr int kMaxNullZonePosition = 64;
constexpr float kResponseStep = 0.1f;
// Positions 10 to 50 stand for exponents from 1.0 to 5.0.
constexpr int kMinResponsePosition = 10;
constexpr int kMaxResponsePosition = 50;

// A whole number of steps may come out a hair short of it.
int ResponsePositionOf(float exponent) { return platform::Truncate(exponent / kResponseStep + 0.001); }

// How FindShortcutOwner is told to pass over a modifier button.
int Excluding(int modifier) { return -(modifier + 1); }

}

PreferencesDialog::PreferencesDialog() : ModalDialog(IDD_PREFERENCES) {
  for (int i = 0; i < kMotionCount; ++i) motion_[i] = LiveMotionSetting(i);
}

// Maps the trackbars, counted row by row, to their settings: one row for each camera type, then
// one for RotationSettings. Index 0 is the first setting of CameraTypes[0], and index kTypeCount *
// kColumns is RotationSettings[0].
float& PreferencesDialog::LiveMotionSetting(int index) {
  const int row = index / kColumns;
  return (row < kTypeCount ? CameraTypes[row].settings : RotationSettings)[index % kColumns];
}

void PreferencesDialog::OnOpen() {
  SetChecked(IDC_DISABLE, CameraSystemDisabled);
  // Ticking the box from code sends no BN_CLICKED, so the trackbars are brought into line by hand.
  OnDisable();
  ShowMotionSettings();
  // Marks the middle. The range must be set by then, since a tick outside it is refused.
  for (int i = 0; i < kMotionCount; ++i) Send(IDC_FIRST_MOTION + i, TBM_SETTIC, 0, 0);
  SetUpTrackbar(IDC_NULL_ZONE, 0, kMaxNullZonePosition, AxisNullZone / kNullZoneStep);
  SetUpTrackbar(IDC_RESPONSE, kMinResponsePosition, kMaxResponsePosition,
                ResponsePositionOf(AxisResponseExponent));
  for (int modifier = 0; modifier < kModifierCount; ++modifier) {
    MakeCaptureBox(IDC_FIRST_MODIFIER + modifier);
    SetText(IDC_FIRST_MODIFIER + modifier, modifiers_[modifier]);
  }
  SetText(IDC_REMAP, ParseAxisRemap());
  FillAxisAssignmentList("");
  Enable(IDC_REVERSE, false);
}

// The modifier boxes are listed one by one here, although other places loop up to kModifierCount;
// a further box needs its own row.
void PreferencesDialog::OnCommand(int control, int notification) {
  static constexpr Handler<PreferencesDialog> kHandlers[] = {
      {IDC_ASSIGNMENTS, LBN_SELCHANGE, &PreferencesDialog::OnAssignmentChosen},
      {IDC_ASSIGNMENTS, LBN_SELCANCEL, &PreferencesDialog::OnAssignmentChosen},
      {IDC_NEW_ASSIGNMENT, BN_CLICKED, &PreferencesDialog::OnNewAssignment},
      {IDC_DELETE_ASSIGNMENT, BN_CLICKED, &PreferencesDialog::OnDeleteAssignment},
      {IDC_REVERSE, BN_CLICKED, &PreferencesDialog::OnReverse},
      {IDC_FIRST_MODIFIER, EN_KILLFOCUS, &PreferencesDialog::OnModifierLeft},
      {IDC_FIRST_MODIFIER + 1, EN_KILLFOCUS, &PreferencesDialog::OnModifierLeft},
      {IDC_FIRST_MODIFIER + 2, EN_KILLFOCUS, &PreferencesDialog::OnModifierLeft},
      {IDC_CHECK_DUPLICATES, BN_CLICKED, &PreferencesDialog::OnCheckDuplicates},
      {IDC_CHECK_REMAP, BN_CLICKED, &PreferencesDialog::OnCheckRemap},
      {IDC_DEFAULT_REMAP, BN_CLICKED, &PreferencesDialog::OnDefaultRemap},
      {IDC_RESET_MOTION, BN_CLICKED, &PreferencesDialog::OnResetMotion},
      {IDC_DISABLE, BN_CLICKED, &PreferencesDialog::OnDisable},
      {IDOK, BN_CLICKED, &PreferencesDialog::OnOk},
  };
  Dispatch(kHandlers, control, notification);
}

void PreferencesDialog::OnOk() {
  CameraSystemDisabled = IsChecked(IDC_DISABLE);
  for (int i = 0; i < kMotionCount; ++i) {
    // A setting between two positions stays as exact as it was until its trackbar is moved.
    const int position = Position(IDC_FIRST_MOTION + i);
    // An unmoved thumb gives back the very value that was read, and one moved away and back counts
    // as unmoved. After OnResetMotion, an unmoved thumb stores exactly 0.
    LiveMotionSetting(i) = position == SliderPositionOf(motion_[i]) ? motion_[i] : SettingAt(position);
  }
  // Needs the new motion settings, so it follows the loop.
  DeriveCameraSpeedTables();
  ModifierShortcuts = modifiers_;
  AxisNullZone = Position(IDC_NULL_ZONE) * kNullZoneStep;
  // Position 25 gives an exponent of 2.5.
  AxisResponseExponent = Position(IDC_RESPONSE) * kResponseStep;
  AxisSigns = signs_;
  JoystickAssignments = assignments_;
  ParseAxisRemap(Text(IDC_REMAP, kMaxRemapLength));

  // Saving waits until each live value is set, and the rebuild keeps the camera list as it is.
  SaveCameraCommonSettings();
  RebuildCameraSet(/*keepList*/ true);
  End();
}

void PreferencesDialog::SetUpTrackbar(int id, int lowest, int highest, int position) const {
  // The rows stand so close that a thumb of the usual size would push the tick marks out of sight.
  RECT size;
  GetClientRect(Control(id), &size);
  // Three fifths of the control's height: 12 pixels for a height of 20.
  Send(id, TBM_SETTHUMBLENGTH, size.bottom * 3 / 5);
  Send(id, TBM_SETRANGEMIN, FALSE, lowest);
  Send(id, TBM_SETRANGEMAX, TRUE, highest);
  // Wine moves the thumb only for a new position, not for a new range.
  Send(id, TBM_SETPOS, TRUE, highest);
  Send(id, TBM_SETPOS, TRUE, position);
}

int PreferencesDialog::Position(int trackbar) const { return Send(trackbar, TBM_GETPOS); }

void PreferencesDialog::ShowMotionSettings() const {
  for (int i = 0; i < kMotionCount; ++i) {
    SetUpTrackbar(IDC_FIRST_MOTION + i, -kSliderLimit, kSliderLimit, SliderPositionOf(motion_[i]));
  }
}

void PreferencesDialog::OnResetMotion() {
  motion_.fill(0);
  ShowMotionSettings();
}

// Greys out the motion trackbars alone; the null zone, response and assignments stay editable.
// CameraSystemDisabled itself changes only in OnOk.
void PreferencesDialog::OnDisable() {
  const bool enabled = !IsChecked(IDC_DISABLE);
  Enable(IDC_MOTION_FRAME, enabled);
  for (int i = 0; i < kMotionCount; ++i) Enable(IDC_FIRST_MOTION + i, enabled);
}

void PreferencesDialog::OnCaptureBoxClick(int box) {
  // The boxes have consecutive identifiers, so the difference is the modifier's index.
  const int modifier = box - IDC_FIRST_MODIFIER;
  if (IsCapturing()) {
    StopCapture();
    // A click on another box clears the one left waiting and goes on to capture for the new one. A
    // click on the same box just ends the capture, which is how a modifier is removed.
    SetModifier(capturingModifier_, "");
    if (modifier == capturingModifier_) return;
  }
  capturingModifier_ = modifier;
  // Comes before StartCapture, whose prompt it would otherwise overwrite.
  SetModifier(modifier, "");
  StartCapture(box, "<Press joystick button>");
}

void PreferencesDialog::OnCaptureTick() {
  const std::string button = capture.CaptureJoystickButton();
  if (button.empty()) return;
  // Ends the timer before a question opens, whose message loop would keep delivering ticks.
  StopCapture();
  // Compares with the modifiers as edited here, not with the live ones. Modifier 1 is passed over
  // as -2, which cannot be mistaken for a camera's index.
  const auto owner = FindShortcutOwner(button, CameraList, modifiers_, Excluding(capturingModifier_));
  SetModifier(capturingModifier_, !owner || ConfirmDuplicate(Window(), button, *owner) ? button : "");
}

// A click from one of the boxes into another has started the next capture before the focus moves.
void PreferencesDialog::OnModifierLeft() {
  if (!IsCapturing() || HasFocus(IDC_FIRST_MODIFIER + capturingModifier_)) return;
  StopCapture();
  SetModifier(capturingModifier_, "");
}

void PreferencesDialog::SetModifier(int modifier, const std::string& button) {
  modifiers_[modifier] = button;
  SetText(IDC_FIRST_MODIFIER + modifier, button);
}

void PreferencesDialog::OnCheckDuplicates() {
  bool found = false;
  // CancelAll may end this dialog while a report is open; then no further one may appear. found is
  // set by that time, so the closing message stays away too.
  for (int modifier = 0; modifier < kModifierCount && !HasEnded(); ++modifier) {
    const auto owner = FindShortcutOwner(modifiers_[modifier], CameraList, modifiers_, Excluding(modifier));
    if (!owner) continue;
    ReportDuplicate(Window(), Quoted(modifiers_[modifier]), *owner);
    found = true;
  }
  if (!found) ReportNoDuplicates(Window());
}

void PreferencesDialog::OnCheckRemap() {
  // Only rewrites the text in the box; it takes effect in OnOk.
  SetText(IDC_REMAP, NormalizeAxisRemapText(Text(IDC_REMAP, kMaxRemapLength)));
}

void PreferencesDialog::OnDefaultRemap() { SetText(IDC_REMAP, DefaultAxisRemapText()); }

void PreferencesDialog::FillAxisAssignmentList(const std::string& selectedInput) {
  Send(IDC_ASSIGNMENTS, LB_RESETCONTENT);
  for (const ListedAssignment& listed : ListAssignments(assignments_)) {
    // LB_ADDSTRING returns the row where the text landed, which in a sorted list need not be the
    // last, so the name index is attached to that row.
    Send(IDC_ASSIGNMENTS, LB_SETITEMDATA, SendText(IDC_ASSIGNMENTS, LB_ADDSTRING, listed.input), listed.name);
  }
  // A text that is not found gives LB_ERR, -1, which clears the selection. No notification
  // follows, so callers refresh the details themselves.
  Send(IDC_ASSIGNMENTS, LB_SETCURSEL, SendText(IDC_ASSIGNMENTS, LB_FINDSTRINGEXACT, selectedInput));
}

int PreferencesDialog::SelectedFunctionName() const {
  const int row = Send(IDC_ASSIGNMENTS, LB_GETCURSEL);
  // Without a selection this gives entry 0, the one that stands before the POV and axis names.
  return row == LB_ERR ? 0 : Send(IDC_ASSIGNMENTS, LB_GETITEMDATA, row);
}

// Null unless an axis is selected.
int32_t* PreferencesDialog::SelectedAxisSign() {
  // POV names give 0 or less and have no sign. Name kPovFunctionCount + 1 is the first axis and
  // uses signs_[0].
  const int axisFunction = SelectedFunctionName() - kPovFunctionCount;
  return axisFunction > 0 ? &signs_[axisFunction - 1] : nullptr;
}

void PreferencesDialog::OnAssignmentChosen() {
  SetText(IDC_FUNCTION_NAME, AssignmentFunctionNames[SelectedFunctionName()]);
  int32_t* const sign = SelectedAxisSign();
  // A sign of 0 becomes 1 once its axis is selected, so that from then on it is either 1 or -1.
  if (sign && *sign == 0) *sign = 1;
  Enable(IDC_REVERSE, sign);
  SetChecked(IDC_REVERSE, sign && *sign < 0);
}

void PreferencesDialog::OnReverse() {
  if (int32_t* const sign = SelectedAxisSign()) *sign = IsChecked(IDC_REVERSE) ? -1 : 1;
}

void PreferencesDialog::OnNewAssignment() {
  const std::optional<NewAssignment> assignment = AskForAssignment(Window());
  // Cancelling the inner dialog leaves the assignments and the selection as they were.
  if (!assignment) return;
  SetAxisAssignment(assignments_, assignment->function, assignment->input);
  FillAxisAssignmentList(assignment->input);
  OnAssignmentChosen();
}

void PreferencesDialog::OnDeleteAssignment() {
  const int row = Send(IDC_ASSIGNMENTS, LB_GETCURSEL);
  if (row == LB_ERR) return;
  std::string input(Send(IDC_ASSIGNMENTS, LB_GETTEXTLEN, row), '\0');
  // LB_GETTEXT also writes a terminator, which falls on the string's own behind its last
  // character.
  Send(IDC_ASSIGNMENTS, LB_GETTEXT, row, reinterpret_cast<LPARAM>(input.data()));
  // Function 0 takes the input's assignment away.
  SetAxisAssignment(assignments_, 0, input);
  FillAxisAssignmentList("");
  // With nothing selected now, this resets the function name and disables the reverse box.
  OnAssignmentChosen();
}

}
