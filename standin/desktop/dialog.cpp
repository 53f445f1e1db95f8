/*
 * Drives a dialog from inside its own message loop and reads back what it shows. OperateDialog
 * makes an Appointment, whose timer looks for a window with the right caption while open is still
 * running. When it is found, Keep lets the caller's function work the Dialog, closes what is left
 * open and stores any exception for Await to throw.
 */
#include "standin/desktop/dialog.h"

#include <commctrl.h>

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "platform/handle.h"
#include "platform/text.h"
#include "standin/desktop/messages.h"

namespace standin {
namespace {

// The two kinds of list have the same operations under different numbers.
struct ListMessages {
  UINT count, text, textLength, selection;
};
constexpr ListMessages kListBox{LB_GETCOUNT, LB_GETTEXT, LB_GETTEXTLEN, LB_GETCURSEL};
constexpr ListMessages kComboBox{CB_GETCOUNT, CB_GETLBTEXT, CB_GETLBTEXTLEN, CB_GETCURSEL};

bool HasClass(HWND window, std::string_view name) {
  char found[32] = {};
  GetClassNameA(window, found, sizeof found);
  return platform::EqualsNoCase(found, name);
}

const ListMessages& MessagesOf(HWND list) { return HasClass(list, WC_COMBOBOXA) ? kComboBox : kListBox; }

std::string TextOf(HWND window) {
  // The ending zero that Windows writes falls on the string's own, hence the size plus one in the
  // call.
  std::string text(GetWindowTextLengthA(window), '\0');
  GetWindowTextA(window, text.data(), text.size() + 1);
  return text;
}

// A dialog that someone waits for. A modal loop hands out the thread's timers, which is the way into it.
class Appointment {
 public:
  Appointment(std::string caption, std::function<void(const Dialog&)> operate)
      : caption_(std::move(caption)), operate_(std::move(operate)) {
    next_ = this;
  }
  // Needed when open throws: otherwise the timer would go on and next_ would point to a dead
  // object.
  ~Appointment() { StopLooking(); }

  // A modal open returns with the appointment already kept. If open returns before its dialog is
  // up, the pumping here lets it appear and be found.
  void Await() {
    PumpUntil([&] { return kept_; });
    if (failure_) std::rethrow_exception(failure_);
  }

 private:
  static constexpr UINT kLookIntervalMs = 10;

  static void CALLBACK Look(HWND, UINT, UINT_PTR, DWORD) {
    // This is the active window of the calling thread only, so the dialog must belong to the
    // thread that waits.
    HWND window = GetActiveWindow();
    if (next_ && IsWindowVisible(window) && TextOf(window) == next_->caption_) next_->Keep(Dialog(window));
  }

  void StopLooking() {
    if (next_ == this) next_ = nullptr;
    // The number is cleared because StopLooking runs again in the destructor and must not stop a
    // timer that has since got the same number.
    if (timer_) KillTimer(nullptr, std::exchange(timer_, 0));
  }

  void Keep(const Dialog& dialog) {
    // Comes before operate, which may run message loops of its own: a further tick would find the
    // same dialog again, and a nested appointment needs next_ for itself.
    StopLooking();
    try {
      operate_(dialog);
    } catch (...) {
      // An exception must not pass through the frames of Windows that called the timer, so it
      // waits here until Await.
      failure_ = std::current_exception();
    }
    // A dialog left open, after a failure too, would keep its modal loop running and open would
    // never return.
    if (dialog.IsOpen()) dialog.Close();
    kept_ = true;
  }

  // The one appointment being looked for; null while none is or while its dialog is being worked.
  static inline Appointment* next_ = nullptr;

  std::string caption_;
  std::function<void(const Dialog&)> operate_;
  UINT_PTR timer_ = SetTimer(nullptr, 0, kLookIntervalMs, Look);
  bool kept_ = false;
  std::exception_ptr failure_;
};

}

HWND Dialog::Control(int id) const {
  HWND control = GetDlgItem(window_, id);
  // Throws because a message sent to a null window would simply be lost.
  if (!control) throw std::runtime_error(platform::Format("the dialog has no control %d", id));
  return control;
}

HWND Dialog::Focus(int id) const {
  HWND control = Control(id);
  if (!IsWindowEnabled(control) || !IsWindowVisible(control)) {
    throw std::runtime_error(platform::Format("control %d is out of reach", id));
  }
  SetFocus(control);
  return control;
}

std::string Dialog::Text(int id) const { return TextOf(Control(id)); }

int Dialog::Position(int trackbar) const { return SendMessageA(Control(trackbar), TBM_GETPOS, 0, 0); }

std::vector<std::string> Dialog::Items(int id) const {
  HWND list = Control(id);
  const ListMessages& messages = MessagesOf(list);
  std::vector<std::string> items(SendMessageA(list, messages.count, 0, 0));
  for (size_t i = 0; i < items.size(); ++i) {
    items[i].resize(SendMessageA(list, messages.textLength, i, 0));
    // The text buffer has no room beyond its length but the string's own ending zero, which the
    // message overwrites with another zero.
    SendMessageA(list, messages.text, i, reinterpret_cast<LPARAM>(items[i].data()));
  }
  return items;
}

int Dialog::Selection(int id) const {
  return SendMessageA(Control(id), MessagesOf(Control(id)).selection, 0, 0);
}

void Dialog::Click(int id) const {
  HWND control = Control(id);
  // An edit box takes the focus by itself, and its owner may care whether it had it before.
  if (!HasClass(control, WC_EDITA)) Focus(id);
  // Sent straight to the control, so the mouse pointer stays put. The point must lie inside the
  // control, since a button counts a click only when it is released over it.
  SendMessageA(control, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
  SendMessageA(control, WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
}

void Dialog::Choose(int id, const std::string& item) const {
  HWND list = Focus(id);
  const std::vector<std::string> items = Items(id);
  const auto found = std::ranges::find(items, item);
  if (found == items.end()) throw std::runtime_error("the list does not hold " + item);
  const bool isCombo = HasClass(list, WC_COMBOBOXA);
  SendMessageA(list, isCombo ? CB_SETCURSEL : LB_SETCURSEL, found - items.begin(), 0);
  // Setting a selection by message does not notify the dialog, so the notice that a user's choice
  // would cause is sent by hand.
  SendMessageA(window_, WM_COMMAND, MAKEWPARAM(id, isCombo ? CBN_SELCHANGE : LBN_SELCHANGE),
               reinterpret_cast<LPARAM>(list));
}

void Dialog::Write(int id, const std::string& text) const {
  HWND box = Focus(id);
  // Selects the whole text, so that the new one replaces it rather than being inserted.
  SendMessageA(box, EM_SETSEL, 0, -1);
  SendMessageA(box, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
}

void Dialog::PressKey(int id, int virtualKey) const {
  HWND control = Focus(id);
  // Goes past the message loop, so no WM_CHAR follows and the dialog's own key handling does not
  // see it.
  SendMessageA(control, WM_KEYDOWN, virtualKey, 0);
  SendMessageA(control, WM_KEYUP, virtualKey, 0);
}

void Dialog::Slide(int trackbar, int position) const {
  HWND control = Focus(trackbar);
  SendMessageA(control, TBM_SETPOS, TRUE, position);
  // TBM_SETPOS moves the thumb silently; this tells the dialog. The position travels in the high
  // word, so it has 16 bits.
  SendMessageA(window_, WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, position),
               reinterpret_cast<LPARAM>(control));
}

void Dialog::PressEnter() const {
  MSG key{GetFocus(), WM_KEYDOWN, VK_RETURN, 0, 0, {}};
  // Enter is the dialog's business and not the control's: this call turns it into a press of the
  // default button.
  IsDialogMessageA(window_, &key);
}

void Dialog::Close() const { SendMessageA(window_, WM_SYSCOMMAND, SC_CLOSE, 0); }

std::unique_ptr<Gdiplus::Bitmap> Dialog::Picture() const {
  // Paints window and controls before returning, so that the copy below does not pick up stale
  // pixels.
  RedrawWindow(window_, nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  RECT inside;
  GetClientRect(window_, &inside);
  const SIZE size{inside.right, inside.bottom};

  // Without DCX_CLIPCHILDREN the controls are part of the picture, even if the dialog's style
  // clips them.
  HDC screen = GetDCEx(window_, nullptr, DCX_CACHE);
  const platform::Owned<HBITMAP, DeleteObject> pixels(CreateCompatibleBitmap(screen, size.cx, size.cy));
  platform::Owned<HDC, DeleteDC> copy(CreateCompatibleDC(screen));
  SelectObject(copy.get(), pixels.get());
  BitBlt(copy.get(), 0, 0, size.cx, size.cy, screen, 0, 0, SRCCOPY);
  // GDI+ must not be given a bitmap that is still selected into a device context.
  copy.reset();
  ReleaseDC(window_, screen);
  return std::make_unique<Gdiplus::Bitmap>(pixels.get(), nullptr);
}

void OperateDialog(const std::string& caption, const std::function<void()>& open,
                   const std::function<void(const Dialog&)>& operate) {
  // Must exist before open is called, because a modal open does not return until the dialog has
  // gone.
  Appointment appointment(caption, operate);
  open();
  appointment.Await();
}

std::string AnswerMessageBox(const std::string& caption, const std::function<void()>& open, int button) {
  constexpr int kMessageText = 0xFFFF;
  std::string text;
  OperateDialog(caption, open, [&](const Dialog& box) {
    // Read before the click, which ends the box.
    text = box.Text(kMessageText);
    box.Click(button);
  });
  return text;
}

}
