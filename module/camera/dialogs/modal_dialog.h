// What the camera dialogs have in common: an object that lives for one modal loop, with an input capture for
// the read-only boxes that the pilot clicks in order to name a key, a button or an axis.
#pragma once

#include <windows.h>

#include <string>

#include "shared/input/input_capture.h"

namespace camera {

class ModalDialog {
 public:
  ModalDialog(const ModalDialog&) = delete;
  ModalDialog& operator=(const ModalDialog&) = delete;

  // Shows the dialog until it ends.
  void Run(HWND owner);

  // Ends every open dialog as Cancel would, and tells whether there was one.
  static bool CancelAll();

 protected:
  explicit ModalDialog(int resource) : resource_(resource) {}
  ~ModalDialog() = default;

  // The controls exist but are not shown yet.
  virtual void OnOpen() = 0;
  // Cancel and the close box are not passed on; they end the dialog.
  virtual void OnCommand(int control, int notification) = 0;
  // Comes before the click gives the box the focus.
  virtual void OnCaptureBoxClick(int box) = 0;
  virtual void OnCaptureTick() = 0;
  // Gives what a dialog procedure would.
  virtual INT_PTR OnOtherMessage(UINT, WPARAM, LPARAM) { return FALSE; }

  // A row of a dialog's table of handlers.
  template <class Dialog>
  struct Handler {
    int control;
    int notification;
    void (Dialog::*handle)();
  };

  template <class Dialog, size_t Count>
  void Dispatch(const Handler<Dialog> (&handlers)[Count], int control, int notification) {
    for (const Handler<Dialog>& handler : handlers) {
      if (handler.control == control && handler.notification == notification) {
        return (static_cast<Dialog*>(this)->*handler.handle)();
      }
    }
  }

  void End();
  // Also true when CancelAll came while a handler was waiting in a message box.
  bool HasEnded() const { return ended_; }

  void MakeCaptureBox(int box);
  // Shows the prompt in the box, and from then on polls the joysticks and ticks.
  void StartCapture(int box, const char* prompt);
  void StopCapture();
  bool IsCapturing() const { return capture.IsJoystickPolling(); }

  HWND Window() const { return window_; }
  HWND Control(int id) const { return GetDlgItem(window_, id); }
  int Send(int id, UINT message, WPARAM first = 0, LPARAM second = 0) const;
  // For the messages that add or look for a text.
  int SendText(int id, UINT message, const std::string& text) const;

  std::string Text(int id, size_t maxLength) const;
  void SetText(int id, const std::string& text) const { SetDlgItemTextA(window_, id, text.c_str()); }
  bool IsChecked(int id) const { return IsDlgButtonChecked(window_, id) == BST_CHECKED; }
  void SetChecked(int id, bool checked) const { CheckDlgButton(window_, id, checked); }
  void Enable(int id, bool enabled) const;
  bool HasFocus(int id) const { return GetFocus() == Control(id); }
  // An edit box gets its whole text selected.
  void Focus(int id) const;

  shared::InputCapture capture;

 private:
  static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM first, LPARAM second);
  INT_PTR OnMessage(UINT message, WPARAM first, LPARAM second);

  static inline ModalDialog* innermost_ = nullptr;

  int resource_;
  HWND window_ = nullptr;
  ModalDialog* outer_ = nullptr;
  bool ended_ = false;
};

}
