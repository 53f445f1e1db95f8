/*
 * Keeps the dialog's rows in line with the cameras of Ventrix and shows one of them in the
 * controls. Row and camera share an index, but a row counts as valid only while serial and name
 * still agree. Rebuilding the list binds Ventrix again, selecting a row fills the controls and may
 * switch the simulator's camera, and following Ventrix decides which of the two is needed. Camera
 * pointers are fetched anew for each operation, because the interface's next operation may end
 * them.
 */
#include "gauges/cameradialog/camera_list.h"

#include <algorithm>

#include "gauges/cameradialog/binding.h"
#include "gauges/cameradialog/widgets.h"
#include "platform/text.h"
#include "shared/camera_editing.h"

namespace cameradialog {
namespace {

using camera::Camera;
using camera::TypeId;
using platform::Widen;

// On exactly while a shortcut is captured; the capture keeps it in step with its own flag.
bool prompting = false;

// A row's kind is the serial of its camera.
bool StandsFor(const gg::ListItem& row, const Camera& camera) {
  // The stored character is taken as unsigned, so that 0xE9 equals the wide character 0xE9. As a
  // signed char it would be -23 and never match.
  const auto same = [](wchar_t shown, unsigned char stored) { return shown == stored; };
  return static_cast<uint32_t>(row.kind) == camera.serial && std::ranges::equal(row.text, camera.name, same);
}

// Null also when Ventrix has rebuilt its list, and the row is a leftover.
Camera* CameraOfRow(int32_t row) {
  const std::span<Camera> cameras = DialogCameraList();
  if (row < 0 || row >= CameraListBox.RowCount() || row >= std::ssize(cameras)) return nullptr;
  return StandsFor(CameraListBox.items[row], cameras[row]) ? &cameras[row] : nullptr;
}

void ShowShortcut(const Camera* camera) {
  // During a capture the prompt goes before any shortcut, even when another row is selected
  // meanwhile.
  ShortcutBox.colorText = prompting ? gg::kYellow : NameBox.colorText;
  ShortcutBox.SetText(prompting ? L" Press key/button..." : camera ? Widen(camera->shortcut) : L"");
}

void ShowDetails(const Camera* camera) {
  NameBox.SetText(camera ? Widen(camera->name) : L"");
  ShowShortcut(camera);
  GlobalCheck.SetChecked(camera && camera->global);
  StartupCheck.SetChecked(camera && camera->startUp);
  SmoothCheck.SetChecked(camera && camera->smoothTransition);
  Limit180Check.SetChecked(camera && camera->limit180);
  HeadSimCheck.SetChecked(camera && camera->headSimulation);
}

void EnableControls(const Camera* camera, int32_t row) {
  const bool cockpit = camera && camera->Is(TypeId::Cockpit);
  // Without a camera these three keep their state, while the buttons below are all disabled.
  if (camera) {
    GlobalCheck.SetEnabled(!camera->Is(TypeId::Roaming));
    Limit180Check.SetEnabled(cockpit);
    HeadSimCheck.SetEnabled(cockpit);
  }
  SyncButton.SetEnabled(cockpit);
  MoveUpButton.SetEnabled(camera && row > 0);
  // The last row has no neighbour below: of five rows, row 4 is not less than 4, and the button
  // goes off.
  MoveDownButton.SetEnabled(camera && row < CameraListBox.RowCount() - 1);
  for (gg::Button* button : {&ResetButton, &CloneButton, &MirrorButton, &DeleteButton, &PreferencesButton}) {
    button->SetEnabled(camera);
  }
}

std::string MakeLinkedToText(const std::string& alias) { return "Linked to: " + alias; }

void ShowLink(const std::string& alias) {
  StatusLabel.SetText(alias.empty() ? L"" : Widen(MakeLinkedToText(alias)));
  CloneConfigButton.SetEnabled(!alias.empty());
}

void SelectRow(int32_t row) {
  CameraListBox.SetCurrent(row);
  SelectCamera(row);
}

}

std::optional<Selection> SelectedCamera() {
  const int32_t row = CameraListBox.current;
  Camera* camera = CameraOfRow(row);
  // An inactive camera is refused because the interface's editing calls act on the current camera,
  // not on the one passed by the dialog.
  if (!camera || !camera->active) return std::nullopt;
  // The interface cannot be null here, as the camera has just come from it.
  return Selection{*CameraInterface(), *camera, row};
}

void RefreshCameraList() {
  // Emptied before the binding, so that no rows remain when Ventrix is not found.
  CameraListBox.Clear();
  camera::Gyrovane* gyrovane = BindVentrix();
  if (!gyrovane) return;

  for (const Camera& camera : DialogCameraList()) {
    CameraListBox.AddItem(Widen(camera.name), camera::CameraTypeColour(camera.type->id), camera.serial);
  }
  if (const int32_t current = gyrovane->CurrentIndex(); current >= 0) SelectRow(current);
  ShowLink(gyrovane->GetAlias());
}

void SelectCamera(int32_t index, uint32_t) {
  const Camera* camera = CameraOfRow(index);
  ShowDetails(camera);
  EnableControls(camera, index);
  SensitivityPanel.SetVisible(false);
  // A camera that Ventrix already shows is not selected again, so following Ventrix does not
  // switch its camera.
  if (camera && !camera->active) CameraInterface()->Select(index, false, false);
  // The selection may have ended the record, so the pointer is merely tested for null from here
  // on.
  SaveButton.SetEnabled(camera && CameraInterface()->IsModified());
}

void FollowVentrix() {
  // Old rows would have the pilot rename or delete one camera while looking at the name of another.
  const bool rebuilt = !std::ranges::equal(CameraListBox.items, DialogCameraList(), StandsFor);
  if (rebuilt) RefreshCameraList();

  camera::Gyrovane* gyrovane = CameraInterface();
  // Without Ventrix this is -1, and selecting row -1 empties the controls.
  const int32_t current = gyrovane ? gyrovane->CurrentIndex() : -1;
  // After a rebuild the same row number may stand for another camera, so an equal index is not
  // enough to skip the selection.
  if (rebuilt || current != CameraListBox.current) SelectRow(current);
  if (current >= 0) SaveButton.SetEnabled(gyrovane->IsModified());
}

void ShowShortcutPrompt(bool show) {
  prompting = show;
  ShowShortcut(CameraOfRow(CameraListBox.current));
}

}
