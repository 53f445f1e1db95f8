// The dialog "Gyrovane Preferences". It works on copies and changes nothing until OK.
#pragma once

#include <array>
#include <string>

#include "module/camera/dialogs/modal_dialog.h"
#include "module/camera/model/preferences.h"
#include "shared/camera_records.h"

namespace camera {

// Holds the whole state of a settings dialog that is edited through controls. The shortcut texts,
// axis signs and axis assignments are copied from the live globals when the object is constructed,
// so one object should serve one opening. Commands, box clicks and capture ticks come in through
// the overrides.
class PreferencesDialog : public ModalDialog {
 public:
  PreferencesDialog();

 private:
  // A row for each camera type and one for rotation.
  static constexpr int kColumns = std::tuple_size_v<MotionSettings>;
  static constexpr int kMotionCount = (kTypeCount + 1) * kColumns;
  // Hands out a reference, so the same lookup serves for reading a live value and for storing one.
  static float& LiveMotionSetting(int index);

  void OnOpen() override;
  void OnCommand(int control, int notification) override;
  void OnOk();

  void SetUpTrackbar(int id, int lowest, int highest, int position) const;
  int Position(int trackbar) const;
  void ShowMotionSettings() const;
  void OnResetMotion();
  void OnDisable();

  void OnCaptureBoxClick(int box) override;
  void OnCaptureTick() override;
  void OnModifierLeft();
  void SetModifier(int modifier, const std::string& button);
  void OnCheckDuplicates();

  void OnCheckRemap();
  void OnDefaultRemap();

  void FillAxisAssignmentList(const std::string& selectedInput);
  int SelectedFunctionName() const;
  int32_t* SelectedAxisSign();
  void OnAssignmentChosen();
  void OnReverse();
  void OnNewAssignment();
  void OnDeleteAssignment();

  // Has no initializer, unlike the copies below, so it must be filled before a control shows it.
  std::array<float, kMotionCount> motion_;
  ModifierTexts modifiers_ = ModifierShortcuts;
  decltype(AxisSigns) signs_ = AxisSigns;
  decltype(JoystickAssignments) assignments_ = JoystickAssignments;
  int capturingModifier_ = 0;  // while a capture runs
};

}
