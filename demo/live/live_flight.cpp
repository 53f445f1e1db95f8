/*
 * Runs the flight in real time inside the simulator's main window. Cockpit puts its own procedure
 * on that window, adds the menu, gauges and text panes, and then alternates between pumping
 * messages and advancing the flight by a frame. Messages reach the current Cockpit through Get(),
 * and Handle passes them on to Keys or to the flight's menu. Closing the window sets a flag that
 * ends the loop.
 */
#include "demo/live/live_flight.h"

#include <cstdio>

#include "demo/live/keys.h"
#include "demo/live/readouts.h"
#include "standin/desktop/messages.h"

namespace demo {
namespace {

// Six pixels separate the areas. OpenGauges takes the right and bottom edges of this one as width
// and height, so it has to start at 0, 0.
constexpr RECT kChartArea{0, 0, 640, 473};
constexpr RECT kHelpArea{646, 0, 1000, 473};
constexpr POINT kEditorPlace{0, 479};
constexpr RECT kReadoutArea{454, 479, 1000, 800};

// The items' commands are their places in the add-on's list, counted from 1.
HMENU MakeMenuBar(const std::vector<standin::MenuItem>& items) {
  HMENU bar = CreateMenu();
  HMENU popup = nullptr;
  for (size_t i = 0; i < items.size(); ++i) {
    // An item with a parent goes into the popup begun last, so a heading must come before its
    // items. Headings use up numbers too: in the list A, A1, B, B1 the commands are 2 for A1 and 4
    // for B1.
    if (items[i].parent) {
      AppendMenuA(popup, MF_STRING, i + 1, items[i].text.c_str());
    } else {
      popup = CreatePopupMenu();
      AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), items[i].text.c_str());
    }
  }
  return bar;
}

// The simulator's main window, brought to life.
class Cockpit : public standin::Current<Cockpit> {
 public:
  explicit Cockpit(SampleFlight& flight) : flight_(flight) {
    // The members are complete by now, so the procedure can use them from the first message on.
    SetWindowLongPtrA(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Procedure));
    AddMenuBar();
    OpenGauges();
    ShowWindow(window_, SW_SHOW);
    SetForegroundWindow(window_);
  }
  // Messages that come later must not reach a Cockpit that is gone.
  ~Cockpit() { SetWindowLongPtrA(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DefWindowProcA)); }

  // A dialog stops this loop, as it pauses the simulator.
  void Run() {
    constexpr DWORD kFrameMs = 1000 / fsx::kTicksPerSecond;
    while (!closed_) {
      const DWORD start = GetTickCount();
      // The unsigned difference stays right when the tick count wraps round to zero.
      standin::PumpUntil([&] { return GetTickCount() - start >= kFrameMs; });
      flight_.Frames();
      readouts_.Update(flight_);
    }
  }

 private:
  void AddMenuBar() {
    RECT outer;
    GetWindowRect(window_, &outer);
    SetMenu(window_, MakeMenuBar(flight_.simConnect.events.menu));
    // The menu bar takes its height from the client area, so the window grows by as much.
    MoveWindow(window_, outer.left, outer.top, outer.right - outer.left,
               outer.bottom - outer.top + GetSystemMetrics(SM_CYMENU), FALSE);
  }

  void OpenGauges() {
    standin::GaugeHost& gauges = flight_.gauges;
    gauges.Chart().Resize(kChartArea.right, kChartArea.bottom);
    gauges.Chart().Open();
    gauges.CameraDialog().MoveTo(kEditorPlace.x, kEditorPlace.y);
    gauges.CameraDialog().Open();
  }

  // Tells whether the message was one of ours.
  bool Handle(UINT message, WPARAM wParam) {
    switch (message) {
      case WM_KEYDOWN: keys_.Press(wParam); return true;
      case WM_KEYUP: keys_.Release(wParam); return true;
      // Counting as handled keeps this from DefWindowProcA, which would destroy the window while
      // the loop still uses it.
      case WM_CLOSE: closed_ = true; return true;
      case WM_COMMAND: ChooseMenuItem(LOWORD(wParam)); return true;
      default: return false;
    }
  }

  void ChooseMenuItem(size_t command) {
    const auto& items = flight_.simConnect.events.menu;
    // Command 0 and numbers past the end of the list are ignored.
    if (command >= 1 && command <= items.size()) flight_.ChooseMenuItem(items[command - 1].text);
  }

  // Windows sends the wheel to the window with the focus, the simulator to the gauge under the pointer.
  void PassWheelOn(WPARAM wParam, LPARAM lParam) {
    // Screen coordinates are negative on a monitor to the left of the main one or above it, and
    // the casts keep the sign.
    const HWND target =
        WindowFromPoint({static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
    for (const standin::GaugeWindow* gauge : {&flight_.gauges.Chart(), &flight_.gauges.CameraDialog()}) {
      if (gauge->Handle() == target) SendMessageA(target, WM_MOUSEWHEEL, wParam, lParam);
    }
  }

  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_MOUSEWHEEL) Get().PassWheelOn(wParam, lParam);
    return Get().Handle(message, wParam) ? 0 : DefWindowProcA(window, message, wParam, lParam);
  }

  SampleFlight& flight_;
  // The members below are created as children of this window or refer to the flight, so the order
  // of declaration matters.
  const HWND window_ = flight_.gauges.MainWindowHandle();
  Keys keys_{flight_};
  const TextPane help_{window_, kHelpArea, kKeyHelp};
  Readouts readouts_{window_, kReadoutArea};
  bool closed_ = false;
};

}

void FlyLive(SampleFlight& flight) {
  std::puts("Flying. Close the window to end; nothing is kept.");
  Cockpit(flight).Run();
}

}
