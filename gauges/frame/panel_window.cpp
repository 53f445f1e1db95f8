/*
 * Searches the top-level windows of this process for the simulator's main window, then its
 * children for the one that bears the gauge's title, and measures that child against the first of
 * its siblings. A step that fails ends the search with an empty result.
 */
#include "gauges/frame/panel_window.h"

#include <string>

#include "platform/fsx/window_classes.h"
#include "platform/text.h"
#include "shared/panel_windows.h"

namespace frame {
namespace {

BOOL CALLBACK KeepIfMainWindow(HWND window, LPARAM found) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process != GetCurrentProcessId()) return TRUE;

  // Room for one character more than the class name has, so that a longer name with the same
  // beginning stays unequal after being cut off.
  char name[sizeof fsx::kMainWindowClass + 1] = {};
  GetClassNameA(window, name, sizeof name);
  if (!platform::EqualsNoCase(name, fsx::kMainWindowClass)) return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

// FindWindow would as soon give the window of another simulator on the same desktop.
HWND FindMainWindow() {
  HWND found = nullptr;
  EnumWindows(KeepIfMainWindow, reinterpret_cast<LPARAM>(&found));
  return found;
}

SIZE SizeOf(const RECT& rect) { return {rect.right - rect.left, rect.bottom - rect.top}; }

}

std::optional<PanelWindow> FindPanelWindow(const char* gauge) {
  const HWND mainWindow = FindMainWindow();
  if (!mainWindow) return std::nullopt;
  const std::string title = shared::GetGaugeWindowTitle(gauge);
  if (title.empty()) return std::nullopt;

  const HWND window = FindWindowExA(mainWindow, nullptr, fsx::kChildWindowClass, title.c_str());
  RECT own, reference;
  if (!window || !GetWindowRect(window, &own)) return std::nullopt;
  // The fractions in PanelWindow divide by this size. If the gauge's window is itself the first
  // sibling, its offset is (0, 0).
  if (!GetWindowRect(GetWindow(window, GW_HWNDFIRST), &reference) || IsRectEmpty(&reference))
    return std::nullopt;
  return PanelWindow{
      window, {own.left - reference.left, own.top - reference.top}, SizeOf(own), SizeOf(reference)};
}

}
