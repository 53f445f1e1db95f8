/*
 * Carries out what the pilot does with the editor's controls. Each handler first asks for the
 * selected camera and does nothing when there is none or Ventrix shows another. Changes go to
 * Ventrix at once, while EditsUnsaved marks what its files still lack. Handlers that add, remove
 * or move a camera also rebuild the list.
 */
#include "gauges/cameradialog/editing.h"

#include "gauges/cameradialog/binding.h"
#include "gauges/cameradialog/camera_list.h"
#include "gauges/cameradialog/widgets.h"
#include "platform/text.h"

namespace cameradialog {
namespace {

// Called after the interface has changed the list, when the caller's selection is no longer good
// and the rows are out of date.
void ListWasEdited() {
  EditsUnsaved = true;
  RefreshCameraList();
}

void AddCopy(const char* suffix, bool mirror) {
  const auto selected = SelectedCamera();
  if (!selected) return;
  // The new name is put together before the call, while the selected record is still good: "Left
  // wing" becomes "Left wing (Mirror)".
  selected->gyrovane.AddCamera(selected->camera.name + suffix, mirror);
  ListWasEdited();
}

void MoveBy(int32_t rows) {
  const auto selected = SelectedCamera();
  if (!selected) return;
  const int32_t neighbour = selected->row + rows;
  // Moving row 0 up gives -1, and moving the last of five rows down gives 5; both end here.
  if (neighbour < 0 || neighbour >= std::ssize(DialogCameraList())) return;
  selected->gyrovane.Swap(neighbour);
  ListWasEdited();
}

}

void OnCameraOptionChanged(bool) {
  const auto selected = SelectedCamera();
  if (!selected) return;
  camera::Camera& camera = selected->camera;
  // For other kinds of camera these two boxes are disabled, and the stored values stay as they
  // are.
  if (camera.Is(camera::TypeId::Cockpit)) {
    camera.limit180 = Limit180Check.checked;
    camera.headSimulation = HeadSimCheck.checked;
  }
  camera.smoothTransition = SmoothCheck.checked;
  camera.global = GlobalCheck.checked;
  // Last, because a start-up camera is the only one of its file, and the file may just have changed.
  selected->gyrovane.SetStartUp(StartupCheck.checked);
  EditsUnsaved = true;
}

void OnCameraNameChanged() {
  const auto selected = SelectedCamera();
  const std::string name = platform::Narrow(NameBox.text);
  // An unchanged name ends here and leaves nothing to be saved.
  if (!selected || name == selected->camera.name) return;
  selected->gyrovane.SetName(name.c_str());
  // Read back from the camera, because the row has to equal the name as stored. Otherwise it would
  // count as a leftover, and FollowVentrix would rebuild the list.
  CameraListBox.items[selected->row].text = platform::Widen(selected->camera.name);
  EditsUnsaved = true;
}

void OnCloneClicked(uint32_t) { AddCopy(" (Clone)", false); }

void OnMirrorClicked(uint32_t) { AddCopy(" (Mirror)", true); }

void OnDeleteClicked(uint32_t) {
  const auto selected = SelectedCamera();
  if (!selected) return;
  selected->gyrovane.DeleteCurrent();
  ListWasEdited();
}

void OnMoveUpClicked(uint32_t) { MoveBy(-1); }

void OnMoveDownClicked(uint32_t) { MoveBy(1); }

void OnSaveClicked(uint32_t) {
  const auto selected = SelectedCamera();
  if (!selected) return;
  selected->gyrovane.SavePosition();
  EditsUnsaved = true;
  SaveButton.SetEnabled(false);
}

void OnResetClicked(uint32_t) {
  if (const auto selected = SelectedCamera()) selected->gyrovane.ResetOrientation();
}

void OnSyncClicked(uint32_t) {
  const auto selected = SelectedCamera();
  // Checked here too, whatever state the button was last given.
  if (selected && selected->camera.Is(camera::TypeId::Cockpit)) selected->gyrovane.SyncCockpitCameras();
}

}
