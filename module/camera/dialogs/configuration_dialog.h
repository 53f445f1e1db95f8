// The dialog "Gyrovane Camera Configuration". It works on a copy of the cameras and changes nothing until OK.
#pragma once

#include <string>

#include "module/camera/dialogs/modal_dialog.h"
#include "module/camera/sets/camera_set_draft.h"

namespace camera {

// Handlers find the camera to change through selected_, so each change to the order or size of
// cameras_ must also set the selection anew.
class ConfigurationDialog : public ModalDialog {
 public:
  ConfigurationDialog();

 private:
  // Equal to LB_ERR, so list box results can be stored in selected_ unchanged.
  static constexpr int kNone = -1;

  void OnOpen() override;
  void OnCommand(int control, int notification) override;
  INT_PTR OnOtherMessage(UINT message, WPARAM first, LPARAM second) override;
  void OnOk();

  // Points into cameras_ and is invalid once an element is added or erased. The index is not
  // checked against the size.
  Camera* Selected() { return selected_ == kNone ? nullptr : &cameras_[selected_]; }
  void FillCameraListBox(int select);
  void ShowCameraInDialog(int index);
  void OnCameraChosen();

  void FillAircraftLinkCombo();
  std::string LinkedSet() const;
  void OnLinkChosen();
  void OnCloneAll();

  void OnNameLeft();
  void OnOption();
  void OnGlobal();
  void OnStartUp();

  void AppendCopy(bool mirror);
  void OnClone() { AppendCopy(false); }
  void OnMirror() { AppendCopy(true); }
  void OnDelete();
  void MoveTo(int index);
  void OnMoveUp() { MoveTo(selected_ - 1); }
  void OnMoveDown() { MoveTo(selected_ + 1); }

  void OnCaptureBoxClick(int box) override;
  void OnCaptureTick() override;
  void AbandonCapture();
  void SetShortcut(const std::string& shortcut);

  CameraSetDraft draft_;
  // Refers to a member of draft_ and must therefore be declared after it.
  Cameras& cameras_ = draft_.EditCameraList;
  int selected_ = kNone;
  int linkIndex_ = 0;  // the set whose cameras are listed
};

}
