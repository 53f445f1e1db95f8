/*
 * Captures one axis or POV movement, then offers the functions that suit that kind of input. A
 * click on the input box starts the capture, a tick that finds a movement fills the function list,
 * and a choice there enables OK. The result stays empty unless OnOk sets it, so Cancel yields
 * none.
 */
#include "module/camera/dialogs/axis_assignment_dialog.h"

#include <span>

#include "module/camera/dialogs/modal_dialog.h"
#include "module/camera/dialogs/resource_ids.h"
#include "module/camera/sets/joystick_assignments.h"

namespace camera {
namespace {

constexpr size_t kMaxInputLength = 31;
// Entry 0 belongs to neither group: the POV names start at 1, and the axis names are the last
// ones.
constexpr auto kPovFunctionNames = std::span(AssignmentFunctionNames).subspan<1, kPovFunctionCount>();
constexpr auto kAxisFunctionNames = std::span(AssignmentFunctionNames).last<kAxisFunctionCount>();

class AxisAssignmentDialog : public ModalDialog {
 public:
  AxisAssignmentDialog() : ModalDialog(IDD_AXIS_ASSIGNMENT) {}

  std::optional<NewAssignment> result;

 private:
  void OnOpen() override {
    MakeCaptureBox(IDC_INPUT);
    Enable(IDOK, false);
  }

  void OnCommand(int control, int notification) override {
    static constexpr Handler<AxisAssignmentDialog> kHandlers[] = {
        {IDC_FUNCTION, CBN_SELCHANGE, &AxisAssignmentDialog::OnFunctionChosen},
        {IDC_INPUT, EN_KILLFOCUS, &AxisAssignmentDialog::OnInputLeft},
        {IDOK, BN_CLICKED, &AxisAssignmentDialog::OnOk},
    };
    Dispatch(kHandlers, control, notification);
  }

  void OnCaptureBoxClick(int box) override {
    if (IsCapturing()) return;
    StartCapture(box, "<Move axis or POV>");
    // Records where the axes stand now; the ticks look for movement with snapshot off. The old
    // functions go, since the next input may be of the other kind.
    capture.CaptureJoystickAxis(/*snapshot*/ true);
    Send(IDC_FUNCTION, CB_RESETCONTENT);
    Enable(IDOK, false);
  }

  void OnCaptureTick() override {
    if (const std::string axis = capture.CaptureJoystickAxis(/*snapshot*/ false); !axis.empty()) {
      Offer(axis, kAxisFunctionNames);
    } else if (const std::string pov = capture.CaptureJoystickPov(); !pov.empty()) {
      Offer(pov, kPovFunctionNames);
    }
  }

  void Offer(const std::string& input, std::span<const char* const> functions) {
    StopCapture();
    SetText(IDC_INPUT, input);
    // With entry 0 on top, a row number is the function's number within its group: the third axis
    // name gives 3.
    SendText(IDC_FUNCTION, CB_ADDSTRING, AssignmentFunctionNames[0]);
    for (const char* name : functions) SendText(IDC_FUNCTION, CB_ADDSTRING, name);
    Send(IDC_FUNCTION, CB_SETCURSEL, 0);
  }

  void OnInputLeft() {
    if (!IsCapturing()) return;
    StopCapture();
    SetText(IDC_INPUT, "");
  }

  int ChosenFunction() const { return Send(IDC_FUNCTION, CB_GETCURSEL); }

  // Row 0 and CB_ERR, which is -1, both mean that nothing is chosen.
  void OnFunctionChosen() { Enable(IDOK, ChosenFunction() > 0); }

  void OnOk() {
    if (ChosenFunction() <= 0) return;
    result = {Text(IDC_INPUT, kMaxInputLength), ChosenFunction()};
    End();
  }
};

}

std::optional<NewAssignment> AskForAssignment(HWND owner) {
  AxisAssignmentDialog dialog;
  dialog.Run(owner);
  return dialog.result;
}

}
