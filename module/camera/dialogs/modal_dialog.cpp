/*
 * Connects a C++ object to a Windows dialog for the length of one modal loop. Run passes the
 * object to DialogProc, which stores it with the window and forwards messages to OnMessage, and
 * from there to the derived class's handlers. Open dialogs form a chain from innermost_ through
 * outer_, which CancelAll walks. A capture is driven by a timer whose ticks reach OnCaptureTick.
 */
#include "module/camera/dialogs/modal_dialog.h"

#include <commctrl.h>

#include <utility>

#include "platform/guard.h"
#include "platform/modules.h"

namespace camera {
namespace {

constexpr UINT kCaptureBoxClicked = WM_APP;
constexpr UINT_PTR kCaptureTimer = 193;
constexpr UINT kCaptureIntervalMs = 50;

LRESULT CALLBACK CaptureEditSubclassProc(HWND box, UINT message, WPARAM first, LPARAM second, UINT_PTR id,
                                         DWORD_PTR) {
  if (message == WM_LBUTTONDOWN) {
    // Sent, not posted: the dialog handles it before DefSubclassProc moves the focus, so a handler
    // can still tell whether the box had it.
    SendMessageA(GetParent(box), kCaptureBoxClicked, GetDlgCtrlID(box), reinterpret_cast<LPARAM>(box));
  }
  // A subclass has to be removed before its window is gone.
  if (message == WM_NCDESTROY) RemoveWindowSubclass(box, CaptureEditSubclassProc, id);
  return DefSubclassProc(box, message, first, second);
}

}

void ModalDialog::Run(HWND owner) {
  InitCommonControls();
  outer_ = std::exchange(innermost_, this);
  DialogBoxParamA(platform::ThisModule(), MAKEINTRESOURCEA(resource_), owner, DialogProc,
                  reinterpret_cast<LPARAM>(this));
  innermost_ = outer_;
}

bool ModalDialog::CancelAll() {
  for (ModalDialog* dialog = innermost_; dialog; dialog = dialog->outer_) {
    // Without a popup this function returns the dialog's own window. A message box must end too,
    // or the handler waiting for it would never return.
    if (HWND messageBox = GetLastActivePopup(dialog->window_); messageBox != dialog->window_) {
      EndDialog(messageBox, IDCANCEL);
    }
    dialog->End();
  }
  // EndDialog only asks the modal loops to end. Run resets innermost_ after they return, so here
  // it still tells whether a dialog was open.
  return innermost_;
}

void ModalDialog::End() {
  // Set first, so that DialogProc ignores what closing the window still brings, such as a lost
  // focus.
  ended_ = true;
  StopCapture();
  capture.Close();
  EndDialog(window_, 0);
}

INT_PTR CALLBACK ModalDialog::DialogProc(HWND window, UINT message, WPARAM first, LPARAM second) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrA(window, DWLP_USER, second);
    reinterpret_cast<ModalDialog*>(second)->window_ = window;
  }
  auto* dialog = reinterpret_cast<ModalDialog*>(GetWindowLongPtrA(window, DWLP_USER));
  // Some messages arrive before WM_INITDIALOG has stored the object.
  if (!dialog || dialog->ended_) return FALSE;
  return platform::Guarded([&] { return dialog->OnMessage(message, first, second); });
}

INT_PTR ModalDialog::OnMessage(UINT message, WPARAM first, LPARAM second) {
  switch (message) {
    case WM_INITDIALOG:
      // Half filled, the dialog would offer to save less than there is.
      if (!platform::Guarded([&] { return OnOpen(), true; })) End();
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(first) == IDCANCEL) {
        End();
      } else {
        OnCommand(LOWORD(first), HIWORD(first));
      }
      return TRUE;
    case kCaptureBoxClicked: OnCaptureBoxClick(first); return TRUE;
    case WM_TIMER:
      // A tick may already be in the queue when KillTimer is called, hence the second condition.
      if (first == kCaptureTimer && IsCapturing()) OnCaptureTick();
      return TRUE;
    default: return OnOtherMessage(message, first, second);
  }
}

void ModalDialog::MakeCaptureBox(int box) { SetWindowSubclass(Control(box), CaptureEditSubclassProc, 0, 0); }

void ModalDialog::StartCapture(int box, const char* prompt) {
  SetText(box, prompt);
  capture.StartJoystickPolling();
  SetTimer(window_, kCaptureTimer, kCaptureIntervalMs, nullptr);
}

// Also called with no capture running, since End does so every time.
void ModalDialog::StopCapture() {
  KillTimer(window_, kCaptureTimer);
  capture.EndKeyCapture();
  capture.StopJoystickPolling();
}

int ModalDialog::Send(int id, UINT message, WPARAM first, LPARAM second) const {
  return SendDlgItemMessageA(window_, id, message, first, second);
}

int ModalDialog::SendText(int id, UINT message, const std::string& text) const {
  // The messages that search start behind this row, so -1 covers the whole list; those that add a
  // text ignore it.
  constexpr WPARAM kFromTheTop = -1;
  return Send(id, message, kFromTheTop, reinterpret_cast<LPARAM>(text.c_str()));
}

std::string ModalDialog::Text(int id, size_t maxLength) const {
  std::string text(maxLength, '\0');
  // The count includes the terminator, which lands in the string's own: for 63 characters, 64 are
  // passed. The returned length leaves it out.
  text.resize(GetDlgItemTextA(window_, id, text.data(), maxLength + 1));
  return text;
}

void ModalDialog::Enable(int id, bool enabled) const {
  // A disabled control that kept the focus would leave the dialog deaf to the keyboard.
  if (!enabled && HasFocus(id)) SendMessageA(window_, WM_NEXTDLGCTL, 0, FALSE);
  EnableWindow(Control(id), enabled);
}

void ModalDialog::Focus(int id) const {
  SendMessageA(window_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Control(id)), TRUE);
}

}
