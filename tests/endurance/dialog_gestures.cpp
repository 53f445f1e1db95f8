/*
 * Works a dialog by sending messages to its controls, and then closes it. WorkDialog lists the
 * controls in reach anew before each gesture, since the one before may have disabled or hidden
 * some. WorkControl then treats the chosen control by its window class. The draws come from
 * flight.random, so they follow from the seed.
 */
#include "tests/endurance/dialog_gestures.h"

#include <commctrl.h>

#include "platform/text.h"
#include "standin/desktop/dialog.h"
#include "tests/endurance/long_flight.h"

namespace {

using standin::Dialog;

constexpr int kMostGestures = 30;
// No timer is set here. The tick is sent by hand, so that nobody has to wait for it.
constexpr WPARAM kCaptureTimer = 193;

const std::string kEntries[] = {
    "",  " ",    "Pilot", "[Camera.000]",        "a=b;c",          "\"quoted\"", "-1",
    "7", "1e39", "nan",   std::string(300, 'W'), "99999999999999", "\xE4\xFF",   "x,y,z"};

std::vector<int> ControlsInReach(HWND dialog) {
  std::vector<int> ids;
  for (HWND control = GetWindow(dialog, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
    const int id = GetDlgCtrlID(control);
    const bool inert = SendMessageA(control, WM_GETDLGCODE, 0, 0) & DLGC_STATIC;
    // OK and Cancel have the ids 1 and 2. They are left out because WorkDialog uses them to leave.
    if (id > IDCANCEL && !inert && IsWindowEnabled(control) && IsWindowVisible(control)) ids.push_back(id);
  }
  return ids;
}

void OfferInputToCapture(LongFlight& flight, HWND dialog) {
  // When two ticks are drawn, the order is tick, wiggle, tick, wiggle, tick. The last change of
  // the joystick thus gets a tick as well.
  for (int ticks = flight.random.Below(4); ticks > 0; --ticks) {
    SendMessageA(dialog, WM_TIMER, kCaptureTimer, 0);
    WiggleJoystick(flight);
  }
  SendMessageA(dialog, WM_TIMER, kCaptureTimer, 0);
}

void WorkControl(LongFlight& flight, const Dialog& dialog, int id) {
  Random& random = flight.random;
  char kind[32] = {};
  GetClassNameA(dialog.Control(id), kind, sizeof kind);
  const auto is = [&](const char* name) { return platform::EqualsNoCase(kind, name); };

  if (is(WC_LISTBOXA) || is(WC_COMBOBOXA)) {
    // The focus comes first: the control that loses it may commit what it holds and so refill this list,
    // or take it out of reach.
    HWND list = dialog.Control(id);
    SetFocus(list);
    if (!IsWindowEnabled(list) || !IsWindowVisible(list)) return;
    if (const auto items = dialog.Items(id); !items.empty()) dialog.Choose(id, random.Among(items));
  } else if (is(TRACKBAR_CLASSA)) {
    dialog.Slide(id, random.Between(-120, 120));
  } else if (is(WC_EDITA) && !(GetWindowLongA(dialog.Control(id), GWL_STYLE) & ES_READONLY)) {
    dialog.Write(id, random.Among(kEntries));
  } else {
    dialog.Click(id);
    OfferInputToCapture(flight, dialog.Window());
  }
}

}

void WorkDialog(LongFlight& flight, HWND window) {
  char caption[64] = {};
  GetWindowTextA(window, caption, sizeof caption);
  flight.reached.insert(caption);
  // Off the screen: without a window manager, Wine waits two seconds for each window that leaves it.
  constexpr int kFarAway = -10'000;
  SetWindowPos(window, nullptr, kFarAway, kFarAway, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  ShowWindow(window, SW_SHOWNOACTIVATE);

  const auto isOpen = [&] { return !GetPropA(window, kDialogEnded); };
  for (int left = flight.random.Between(1, kMostGestures); left > 0 && isOpen(); --left) {
    Step("working a dialog");
    const std::vector<int> ids = ControlsInReach(window);
    if (!ids.empty()) WorkControl(flight, Dialog(window), flight.random.Among(ids));
  }
  Step("leaving a dialog");
  // Without an OK button GetDlgItem gives null, for which IsWindowEnabled is false, so the dialog
  // is left by Cancel.
  const bool accepts = !flight.random.OneIn(4) && IsWindowEnabled(GetDlgItem(window, IDOK));
  if (accepts && isOpen()) SendMessageA(window, WM_COMMAND, IDOK, 0);
  // An OK that the dialog turned down leaves it open, and then Cancel follows.
  if (isOpen()) SendMessageA(window, WM_COMMAND, IDCANCEL, 0);
}

void WiggleJoystick(LongFlight& flight) {
  Random& random = flight.random;
  standin::Joystick& joystick = flight.joystick;
  // Starts from rest, so a button from the last wiggle is released unless it is drawn again.
  joystick = {};
  joystick.unplugged = random.OneIn(20);
  if (random.OneIn(2)) joystick.Press(random.Below(6));
  if (random.OneIn(3)) joystick.PushPov(0, 45 * random.Below(8));
  if (random.OneIn(3)) {
    // Drawn in a statement of its own, because C++ leaves the order of arguments open. Two draws
    // in one call could make the same seed play differently under another compiler.
    const int axis = random.Below(8);
    joystick.MoveAxis(axis, random.Below(0x10000));
  }
}
