// Works a real dialog of the add-on as a pilot would, from inside the dialog's own modal loop.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gdiplus.h"

namespace standin {

// Controls go by their ids. Working one that is missing, hidden or disabled throws.
class Dialog {
 public:
  explicit Dialog(HWND window) : window_(window) {}

  HWND Window() const { return window_; }
  HWND Control(int id) const;
  bool IsOpen() const { return IsWindowVisible(window_); }

  std::string Text(int id) const;
  bool IsEnabled(int id) const { return IsWindowEnabled(Control(id)); }
  bool IsChecked(int id) const { return IsDlgButtonChecked(window_, id) == BST_CHECKED; }
  bool HasFocus(int id) const { return GetFocus() == Control(id); }
  int Position(int trackbar) const;

  // Of a list box or a combo box; the selection is -1 when there is none.
  std::vector<std::string> Items(int id) const;
  int Selection(int id) const;

  // Each of these gives the control the focus first.
  void Click(int id) const;
  void Choose(int id, const std::string& item) const;
  void Write(int id, const std::string& text) const;
  void PressKey(int id, int virtualKey) const;
  void Slide(int trackbar, int position) const;

  // Enter and the close box, which leave the focus where it is.
  void PressEnter() const;
  void Close() const;

  // As the screen shows it, without the frame: under Wine that is the window manager's to draw.
  std::unique_ptr<Gdiplus::Bitmap> Picture() const;

 private:
  HWND Focus(int id) const;

  HWND window_;
};

// Calls open, waits until that has brought up a dialog or message box with this caption, and calls operate
// while it is up. What operate leaves open is closed. Calls may be nested, and what they throw comes out
// here.
void OperateDialog(const std::string& caption, const std::function<void()>& open,
                   const std::function<void(const Dialog&)>& operate);

// The same for a message box: clicks the button and gives the text.
std::string AnswerMessageBox(const std::string& caption, const std::function<void()>& open, int button);

}
