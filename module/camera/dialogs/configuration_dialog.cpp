/*
 * Edits the cameras of one set in draft_ and hands them over in OnOk. The list box mirrors
 * cameras_ row by row, and selected_ ties the other controls to one element. Handlers change that
 * element, then call FillCameraListBox where the rows themselves change. The link combo decides
 * both which set is listed and which set OK applies to, and OnCloneAll separates the two on
 * purpose.
 */
#include "module/camera/dialogs/configuration_dialog.h"

#include <utility>

#include "module/camera/dialogs/camera_rows.h"
#include "module/camera/dialogs/duplicate_messages.h"
#include "module/camera/dialogs/resource_ids.h"
#include "module/camera/files/aliases.h"
#include "module/camera/model/camera_list.h"
#include "module/camera/model/camera_types.h"
#include "module/camera/sets/camera_sets.h"
#include "module/camera/sets/shortcut_owners.h"

namespace camera {
namespace {

constexpr size_t kMaxNameLength = 63;
// The combo row of "<Self>", which FillAircraftLinkCombo adds first.
constexpr int kSelfIndex = 0;

}

ConfigurationDialog::ConfigurationDialog() : ModalDialog(IDD_CONFIGURATION) {}

void ConfigurationDialog::OnOpen() {
  MakeCaptureBox(IDC_SHORTCUT);
  FillAircraftLinkCombo();
  FillCameraListBox(CurrentCameraIndex());
}

void ConfigurationDialog::OnCommand(int control, int notification) {
  static constexpr Handler<ConfigurationDialog> kHandlers[] = {
      {IDC_CAMERAS, LBN_SELCHANGE, &ConfigurationDialog::OnCameraChosen},
      {IDC_CAMERAS, LBN_SELCANCEL, &ConfigurationDialog::OnCameraChosen},
      {IDC_LINK, CBN_SELCHANGE, &ConfigurationDialog::OnLinkChosen},
      {IDC_CLONE_ALL, BN_CLICKED, &ConfigurationDialog::OnCloneAll},
      {IDC_NAME, EN_KILLFOCUS, &ConfigurationDialog::OnNameLeft},
      {IDC_SHORTCUT, EN_KILLFOCUS, &ConfigurationDialog::AbandonCapture},
      {IDC_LIMIT_180, BN_CLICKED, &ConfigurationDialog::OnOption},
      {IDC_HEAD_SIMULATION, BN_CLICKED, &ConfigurationDialog::OnOption},
      {IDC_SMOOTH, BN_CLICKED, &ConfigurationDialog::OnOption},
      {IDC_GLOBAL, BN_CLICKED, &ConfigurationDialog::OnGlobal},
      {IDC_STARTUP, BN_CLICKED, &ConfigurationDialog::OnStartUp},
      {IDC_CLONE, BN_CLICKED, &ConfigurationDialog::OnClone},
      {IDC_MIRROR, BN_CLICKED, &ConfigurationDialog::OnMirror},
      {IDC_DELETE_CAMERA, BN_CLICKED, &ConfigurationDialog::OnDelete},
      {IDC_MOVE_UP, BN_CLICKED, &ConfigurationDialog::OnMoveUp},
      {IDC_MOVE_DOWN, BN_CLICKED, &ConfigurationDialog::OnMoveDown},
      {IDOK, BN_CLICKED, &ConfigurationDialog::OnOk},
  };
  Dispatch(kHandlers, control, notification);
}

INT_PTR ConfigurationDialog::OnOtherMessage(UINT message, WPARAM first, LPARAM second) {
  if (message == WM_DRAWITEM && first == IDC_CAMERAS) {
    const auto& row = *reinterpret_cast<const DRAWITEMSTRUCT*>(second);
    // An empty list box asks for row -1, which as an unsigned number is far beyond the size and so
    // draws nothing.
    if (row.itemID < cameras_.size()) DrawCameraRow(row, cameras_[row.itemID]);
    return TRUE;
  }
  if (message == WM_CTLCOLORSTATIC && reinterpret_cast<HWND>(second) == Control(IDC_ORIGIN) && Selected()) {
    // For this message the dialog procedure returns the brush itself. Without a selected camera
    // the default colours stay.
    return reinterpret_cast<INT_PTR>(UseTypeColours(reinterpret_cast<HDC>(first), *Selected()));
  }
  return FALSE;
}

void ConfigurationDialog::OnOk() {
  // Enter ends the name, not the dialog.
  if (HasFocus(IDC_NAME)) return Focus(IDC_CAMERAS);
  // Comes before the draft is applied, so a capture still waiting for a key leaves the camera with
  // no shortcut.
  AbandonCapture();
  draft_.ApplyCameraListEdits(LinkedSet(), selected_);
  End();
}

void ConfigurationDialog::FillCameraListBox(int select) {
  // The click that takes the focus from the name must find the rows where they were.
  const int topRow = Send(IDC_CAMERAS, LB_GETTOPINDEX);
  Send(IDC_CAMERAS, LB_RESETCONTENT);
  for (const Camera& camera : cameras_) SendText(IDC_CAMERAS, LB_ADDSTRING, camera.name);
  Send(IDC_CAMERAS, LB_SETTOPINDEX, topRow);
  // Setting the selection from code sends no LBN_SELCHANGE, so ShowCameraInDialog is called
  // directly. A select of kNone clears the selection.
  Send(IDC_CAMERAS, LB_SETCURSEL, select);
  ShowCameraInDialog(select);
}

void ConfigurationDialog::ShowCameraInDialog(int index) {
  // Must come first, because Selected() reads it.
  selected_ = index;
  const Camera* const camera = Selected();
  SetText(IDC_NAME, camera ? camera->name : "");
  SetText(IDC_SHORTCUT, camera ? camera->shortcut : "");
  SetText(IDC_ORIGIN, camera ? DisplayName(camera->type->id) : "");
  SetChecked(IDC_LIMIT_180, camera && camera->limit180);
  SetChecked(IDC_HEAD_SIMULATION, camera && camera->headSimulation);
  SetChecked(IDC_SMOOTH, camera && camera->smoothTransition);
  SetChecked(IDC_GLOBAL, camera && camera->global);
  SetChecked(IDC_STARTUP, camera && camera->startUp);

  Enable(IDC_CLONE, camera);
  Enable(IDC_MIRROR, camera && !camera->Is(TypeId::Roaming));
  Enable(IDC_DELETE_CAMERA, camera);
  Enable(IDC_MOVE_UP, index > 0);
  // The test for a camera also keeps back() from being called on an empty list.
  Enable(IDC_MOVE_DOWN, camera && camera != &cameras_.back());
  if (!camera) return;
  // The 180 limit and head simulation can be switched for cockpit cameras only, and global for any
  // camera but a roaming one.
  Enable(IDC_LIMIT_180, camera->Is(TypeId::Cockpit));
  Enable(IDC_HEAD_SIMULATION, camera->Is(TypeId::Cockpit));
  Enable(IDC_GLOBAL, !camera->Is(TypeId::Roaming));
}

// Without a selection LB_GETCURSEL gives LB_ERR, which is -1 and thus equals kNone.
void ConfigurationDialog::OnCameraChosen() { ShowCameraInDialog(Send(IDC_CAMERAS, LB_GETCURSEL)); }

void ConfigurationDialog::FillAircraftLinkCombo() {
  SendText(IDC_LINK, CB_ADDSTRING, "<Self>");
  for (const std::string& set : ListCameraSets()) SendText(IDC_LINK, CB_ADDSTRING, set);
  if (const std::string alias = LinkedCameraSet(); !alias.empty()) {
    // If there is no alias, linkIndex_ keeps its initial 0, the row of "<Self>".
    linkIndex_ = SendText(IDC_LINK, CB_FINDSTRINGEXACT, alias);
    // A linked folder that has no cameras (any more) is no camera set. Were "<Self>" shown for it, OK would
    // cut the link unasked, and the aircraft's own cameras could not be brought into the list.
    if (linkIndex_ == CB_ERR) linkIndex_ = SendText(IDC_LINK, CB_ADDSTRING, alias);
  }
  Send(IDC_LINK, CB_SETCURSEL, linkIndex_);
}

// Empty for the aircraft's own.
std::string ConfigurationDialog::LinkedSet() const {
  return Send(IDC_LINK, CB_GETCURSEL) == kSelfIndex ? "" : Text(IDC_LINK, MAX_PATH);
}

void ConfigurationDialog::OnLinkChosen() {
  const int chosen = Send(IDC_LINK, CB_GETCURSEL);
  // Choosing the listed set again must not load it anew, which would drop the edits made so far.
  if (chosen == linkIndex_) return;
  // The old index may lie outside the new list, so it is dropped before the draft changes sets.
  selected_ = kNone;
  draft_.ShowSetOf(LinkedSet());
  linkIndex_ = chosen;
  FillCameraListBox(kNone);
}

// Moves only the combo, and that sends no CBN_SELCHANGE, so the listed cameras stay and OK applies
// them to the aircraft's own set. linkIndex_ keeps naming their source: with row 2 listed, picking
// row 2 again keeps the edits, while picking "<Self>" by hand loads the aircraft's own cameras.
void ConfigurationDialog::OnCloneAll() { Send(IDC_LINK, CB_SETCURSEL, kSelfIndex); }

// Runs whenever the name box loses the focus, so a new name reaches the draft before the click on
// another control is handled. The rows are refilled to show it.
void ConfigurationDialog::OnNameLeft() {
  Camera* const camera = Selected();
  if (!camera) return;
  camera->name = Text(IDC_NAME, kMaxNameLength);
  FillCameraListBox(selected_);
}

// Serves three check boxes by reading them all, so it need not know which one was clicked.
void ConfigurationDialog::OnOption() {
  Camera* const camera = Selected();
  if (!camera) return;
  camera->limit180 = IsChecked(IDC_LIMIT_180);
  camera->headSimulation = IsChecked(IDC_HEAD_SIMULATION);
  camera->smoothTransition = IsChecked(IDC_SMOOTH);
}

void ConfigurationDialog::OnGlobal() {
  Camera* const camera = Selected();
  if (!camera) return;
  camera->global = IsChecked(IDC_GLOBAL);
  // Switching global on or off takes the start-up mark away, and the refill unticks its box as
  // well as redrawing the row.
  camera->startUp = false;
  FillCameraListBox(selected_);
}

void ConfigurationDialog::OnStartUp() {
  if (Camera* const camera = Selected()) SetStartUpExclusive(*camera, cameras_, IsChecked(IDC_STARTUP));
}

void ConfigurationDialog::AppendCopy(bool mirror) {
  if (!Selected()) return;
  // The copy is a separate object, because push_back may move the elements and with them the
  // selected camera. A camera "Left" gives "Left <Copy>" at the end of the list.
  Camera copy = Camera::CopyFrom(*Selected(), mirror);
  copy.name += mirror ? " <Mirror>" : " <Copy>";
  cameras_.push_back(std::move(copy));
  FillCameraListBox(cameras_.size() - 1);
  // Only now is the copy selected, so what is typed goes into its name and not into the source's.
  Focus(IDC_NAME);
}

void ConfigurationDialog::OnDelete() {
  if (!Selected()) return;
  // The exchange clears selected_ in the same step, so that it never refers to the erased row.
  cameras_.erase(cameras_.begin() + std::exchange(selected_, kNone));
  FillCameraListBox(kNone);
}

// Swaps the selected camera with the one at index and lets the selection follow it. Moving up from
// row 2 swaps rows 2 and 1 and leaves row 1 selected; beyond either end nothing happens.
void ConfigurationDialog::MoveTo(int index) {
  if (!Selected() || index < 0 || index >= std::ssize(cameras_)) return;
  std::swap(*Selected(), cameras_[index]);
  FillCameraListBox(index);
}

// The click that only brings the focus starts nothing, so that it cannot cost the camera its shortcut.
void ConfigurationDialog::OnCaptureBoxClick(int box) {
  if (!HasFocus(box)) return;
  // A second click on the box ends the capture and clears the shortcut.
  if (IsCapturing()) return AbandonCapture();
  StartCapture(box, "<Press key/button>");
  capture.BeginKeyCapture({.swallowKeys = true, .allowTwoKeys = AllowTwoKeys});
}

void ConfigurationDialog::OnCaptureTick() {
  // A joystick button takes precedence over a key pressed within the same tick.
  std::string shortcut = capture.CaptureJoystickButton();
  if (shortcut.empty()) shortcut = capture.CaptureKeyChord();
  if (shortcut.empty()) return;
  // Stops before the question is asked. The message box runs its own message loop, in which the
  // timer would go on ticking, and it takes the focus, which would make AbandonCapture clear the
  // shortcut.
  StopCapture();
  // Passing selected_ keeps the camera's own present shortcut from being reported as a duplicate.
  const auto owner = FindShortcutOwner(shortcut, cameras_, ModifierShortcuts, selected_);
  SetShortcut(!owner || ConfirmDuplicate(Window(), Quoted(shortcut), *owner) ? shortcut : "");
}

// This is also how the pilot takes a shortcut away.
void ConfigurationDialog::AbandonCapture() {
  if (!IsCapturing()) return;
  StopCapture();
  SetShortcut("");
}

// Keeps the draft and the box in step, and replaces the prompt that StartCapture wrote there.
void ConfigurationDialog::SetShortcut(const std::string& shortcut) {
  if (Camera* const camera = Selected()) camera->shortcut = shortcut;
  SetText(IDC_SHORTCUT, shortcut);
}

}
