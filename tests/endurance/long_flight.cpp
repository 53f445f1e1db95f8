/*
 * Loads the DLLs, flies and unloads them for the endurance tests, with some of their Windows calls
 * sent to the replacements defined first. Load must come before Begin, and End clears up so that
 * the same fixture can fly again. The replacements need no user: dialogs are worked on the spot
 * and message boxes answered from the seeded generator. Look then sorts the shown texts by window.
 */
#include "tests/endurance/long_flight.h"

#include "platform/text.h"
#include "tests/endurance/dialog_gestures.h"

namespace {

LongFlight& TheFlight() { return standin::Current<LongFlight>::Get(); }

HHOOK WINAPI InstallHook(int kind, HOOKPROC procedure, HINSTANCE module, DWORD thread) {
  return TheFlight().hooks.emplace_back(SetWindowsHookExA(kind, procedure, module, thread), procedure).first;
}

BOOL WINAPI RemoveHook(HHOOK hook) {
  std::erase_if(TheFlight().hooks, [&](const auto& installed) { return installed.first == hook; });
  return UnhookWindowsHookEx(hook);
}

// The folder browser leads anywhere, and a click there has the whole disk indexed.
HANDLE WINAPI FindAmongOwnFiles(const wchar_t* pattern, WIN32_FIND_DATAW* found) {
  const bool own = platform::StartsWithNoCase(pattern, platform::Widen(TheFlight().folders.user));
  return own ? FindFirstFileW(pattern, found) : INVALID_HANDLE_VALUE;
}

// CreateDialogParamA returns at once instead of running a modal loop, so the dialog is worked and
// destroyed within the DLL's own call.
INT_PTR WINAPI OpenDialog(HINSTANCE module, const char* resource, HWND owner, DLGPROC procedure,
                          LPARAM data) {
  HWND dialog = CreateDialogParamA(module, resource, owner, procedure, data);
  WorkDialog(TheFlight(), dialog);
  DestroyWindow(dialog);
  return 0;
}

// Only marks the dialog, which OpenDialog destroys later. The handle serves as a value other than
// null, which GetPropA returns for a property that is not set.
BOOL WINAPI CloseDialog(HWND dialog, INT_PTR) { return SetPropA(dialog, kDialogEnded, dialog); }

int WINAPI AnswerAtRandom(HWND, const char*, const char*, UINT style) {
  TheFlight().reached.insert("message box");
  const bool agrees = TheFlight().random.OneIn(2);
  switch (style & MB_TYPEMASK) {
    case MB_OK: return IDOK;
    case MB_OKCANCEL: return agrees ? IDOK : IDCANCEL;
    default: return agrees ? IDYES : IDNO;
  }
}

}

LongFlight::LongFlight() { Install(folders, files); }

void LongFlight::Load(With what) {
  Step("loading");
  LoadVentrix();
  clock.emplace(Ventrix(), "KERNEL32.dll", "QueryPerformanceCounter", FrameClock);
  if (what == With::Gauges) {
    gauges.Load();
    texts_.emplace(gauges.Dialmark());
    overrides_.emplace_back(gauges.Dialmark(), "KERNEL32.dll", "FindFirstFileW", FindAmongOwnFiles);
  }
  // Redirect looks up both modules when it is called, so these calls must follow gauges.Load, or
  // the gauge DLL would be passed over.
  Redirect("user32.dll", "SetWindowsHookExA", InstallHook);
  Redirect("user32.dll", "UnhookWindowsHookEx", RemoveHook);
  // A modal loop would depend on the focus and on timers.
  Redirect("user32.dll", "DialogBoxParamA", OpenDialog);
  Redirect("user32.dll", "EndDialog", CloseDialog);
  Redirect("user32.dll", "MessageBoxA", AnswerAtRandom);
}

void LongFlight::Begin() {
  Step("starting");
  StartVentrix();
  Pause(false);
  SimStart();
  // Without the gauges texts_ is empty, and Look would dereference it.
  if (!gauges.Dialmark()) return Frames();
  gauges.Chart().Open();
  Look();
  menuStrip = texts_->prepared;
}

void LongFlight::End() {
  Step("unloading");
  Exit();
  overrides_.clear();
  texts_.reset();
  clock.reset();

  // The next flight starts as this one did.
  panels.openWindows.clear();
  gauges.heldKeys.clear();
  joystick = {};
  aircraft.variables = standin::Aircraft().variables;
  view.Select({});
  LoadAircraft("Trainer");
  chartTexts = editorTexts = {};
  TakeEvents();
  TakeKeyEvents();
}

void LongFlight::Look() {
  const int chartRepaints = gauges.Chart().repaints, editorRepaints = gauges.CameraDialog().repaints;
  Deliver();
  Settle();
  // Both windows share one list of shown texts, so the repaint counts tell whose it is. If both
  // were repainted it goes to the camera dialog; if neither was, both keep their earlier texts.
  if (gauges.CameraDialog().repaints != editorRepaints) {
    editorTexts = texts_->shown;
  } else if (gauges.Chart().repaints != chartRepaints) {
    chartTexts = texts_->shown;
  }
  for (const standin::DrawnText& drawn : texts_->shown) reached.insert(platform::Narrow(drawn.text));
}

void LongFlight::ShowPlate() {
  constexpr size_t kPlateItem = 4;
  // Needs the menu that Begin stored. With fewer than five items at() throws, and ForEachSeed
  // fails the round.
  const POINT at = menuStrip.at(kPlateItem).at;
  gauges.Chart().Click(at.x, at.y);
  Look();
}

void LongFlight::Type(int virtualKey) {
  if (hooks.empty()) return;
  reached.insert("keyboard hook");
  // Calls the procedure directly, without the system. To a keyboard hook an lParam of 1 means one
  // repeat with the release bit clear, so a key going down.
  hooks.back().second(HC_ACTION, virtualKey, 1);
}
