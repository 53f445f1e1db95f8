#include "tests/endurance/camera_dialog.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "standin/import_override.h"
#include "tests/endurance/dialog_gestures.h"

namespace moved_cameras {

using standin::Dialog;

namespace {

// Selects a row of the dialog's list, or none with -1, as a click would.
void SelectRow(const Dialog& dialog, int row) {
  HWND list = dialog.Control(kList);
  SendMessageA(list, LB_SETCURSEL, row, 0);
  SendMessageA(dialog.Window(), WM_COMMAND, MAKEWPARAM(kList, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
}

const std::function<void(const Dialog&)>* operating = nullptr;
std::exception_ptr operatingFailure;

// In place of the modal loop, which would wait on the focus and on timers, and, under Wine, on a window
// manager for each window that leaves the screen.
INT_PTR WINAPI OperateOffScreen(HINSTANCE module, const char* resource, HWND owner, DLGPROC procedure,
                                LPARAM data) {
  HWND window = CreateDialogParamA(module, resource, owner, procedure, data);
  constexpr int kFarAway = -10'000;
  SetWindowPos(window, nullptr, kFarAway, kFarAway, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  ShowWindow(window, SW_SHOWNOACTIVATE);
  // Nothing may be thrown through Ventrix.
  try {
    (*std::exchange(operating, nullptr))(Dialog(window));
  } catch (...) {
    operatingFailure = std::current_exception();
  }
  DestroyWindow(window);
  return 0;
}

BOOL WINAPI NoteEnd(HWND dialog, INT_PTR) { return SetPropA(dialog, kDialogEnded, dialog); }

}

std::vector<Listed> Rows(const Dialog& dialog) {
  std::vector<Listed> rows;
  const Names names = dialog.Items(kList);
  for (size_t row = 0; row < names.size(); ++row) {
    SelectRow(dialog, row);
    if (!names[row].starts_with("Default")) rows.push_back({names[row], dialog.IsChecked(kGlobal)});
  }
  SelectRow(dialog, -1);
  return rows;
}

bool SelectCamera(const Dialog& dialog, const Listed& camera) {
  const Names names = dialog.Items(kList);
  for (size_t row = 0; row < names.size(); ++row) {
    if (names[row] != camera.name) continue;
    SelectRow(dialog, row);
    if (dialog.IsChecked(kGlobal) == camera.global) return true;
  }
  SelectRow(dialog, -1);
  return false;
}

std::string ChosenLink(const Dialog& dialog) {
  const int chosen = dialog.Selection(kLink);
  return chosen < 0 ? "" : dialog.Items(kLink)[chosen];
}

void Configure(CameraFlight& flight, const std::function<void(const Dialog&)>& operate) {
  const standin::ImportOverride open(flight.Ventrix(), "user32.dll", "DialogBoxParamA", OperateOffScreen);
  const standin::ImportOverride end(flight.Ventrix(), "user32.dll", "EndDialog", NoteEnd);
  operating = &operate;
  flight.ChooseMenuItem("&Camera settings...");
  if (std::exchange(operating, nullptr)) throw std::runtime_error("the camera dialog did not open");
  if (operatingFailure) std::rethrow_exception(std::exchange(operatingFailure, nullptr));
}

void Edit(const Dialog& dialog, const Action& edit) {
  switch (edit.kind) {
    case Kind::Rename:
      dialog.Write(kName, edit.name);
      // The box gives the camera its name as it loses the focus.
      SetFocus(dialog.Control(kList));
      return;
    case Kind::Delete: return dialog.Click(kDelete);
    default: return dialog.Click(kGlobal);
  }
}

}
