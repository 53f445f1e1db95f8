/*
 * Injects keystrokes with SendInput and returns once they have taken effect. Hold, ReleaseAll, Tap
 * and Type come down to Send, which pumps messages until a DirectInput device reports the key in
 * its new state. The keys that are down are kept in held_, so that they can go up in reverse
 * order. Presses that reach the host window arrive in HostProc, which adds them to hostKeys_ until
 * TakeHostKeys empties it.
 */
#include "standin/desktop/keyboard.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/modules.h"
#include "standin/desktop/messages.h"

namespace standin {
namespace {

constexpr char kHostClass[] = "StandinKeyboardHost";
constexpr BYTE kExtendedKeyCodeBit = 0x80;

// The keys that share their scan code with another one.
bool IsExtended(int key) {
  return (key >= VK_PRIOR && key <= VK_DOWN) || key == VK_INSERT || key == VK_DELETE || key == VK_DIVIDE;
}

// On the main block, and whether it takes Shift. VkKeyScan may answer with a key that hardly any keyboard
// has.
std::pair<int, bool> KeyThatTypes(char character) {
  constexpr UINT kLastMainScanCode = 0x39;
  for (UINT scanCode = 1; scanCode <= kLastMainScanCode; ++scanCode) {
    const int key = MapVirtualKeyA(scanCode, MAPVK_VSC_TO_VK);
    for (const bool shifted : {false, true}) {
      BYTE state[256] = {};
      state[VK_SHIFT] = shifted ? 0x80 : 0;
      WORD typed = 0;
      // A result of 1 means one finished character; a dead key gives a negative number and is
      // passed over.
      if (ToAscii(key, scanCode, state, &typed, 0) == 1 && typed == character) return {key, shifted};
    }
  }
  throw std::runtime_error(std::string("no key types ") + character);
}

}

Keyboard::Keyboard() : directInput_(platform::CreateDirectInput()) {
  WNDCLASSA hostClass{};
  hostClass.lpfnWndProc = HostProc;
  hostClass.hInstance = platform::ThisModule();
  hostClass.lpszClassName = kHostClass;
  RegisterClassA(&hostClass);
  host_.reset(CreateWindowA(kHostClass, "", WS_POPUP | WS_VISIBLE, 0, 0, 16, 16, nullptr, nullptr,
                            hostClass.hInstance, nullptr));
  SetForegroundWindow(host_.get());
  // Injected keys go to the window with the focus, so construction waits until the host has it.
  PumpUntil([&] { return GetFocus() == host_.get() && GetForegroundWindow() == host_.get(); });

  if (directInput_) witness_ = platform::OpenSharedDevice(*directInput_, GUID_SysKeyboard, c_dfDIKeyboard);
  // A throw here keeps the destructor from running, which may therefore count on witness_.
  if (!witness_ || FAILED(witness_->Acquire())) throw std::runtime_error("DirectInput has no keyboard");
}

Keyboard::~Keyboard() {
  // Comes before Unacquire, since Send reads the key state from the witness.
  ReleaseAll();
  witness_->Unacquire();
}

LRESULT CALLBACK Keyboard::HostProc(HWND window, UINT message, WPARAM key, LPARAM flags) {
  if (message == WM_KEYDOWN || message == WM_SYSKEYDOWN) Get().hostKeys_.push_back(key);
  // Windows would take Alt for the way into a menu.
  if (message >= WM_KEYFIRST && message <= WM_KEYLAST) return 0;
  return DefWindowProcA(window, message, key, flags);
}

void Keyboard::Send(int key, bool down) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.wScan = LOBYTE(MapVirtualKeyA(key, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = (down ? 0 : KEYEVENTF_KEYUP) | (IsExtended(key) ? KEYEVENTF_EXTENDEDKEY : 0);
  SendInput(1, &input, sizeof input);

  // DirectInput hears of a key on a thread of its own.
  const BYTE keyCode = input.ki.wScan | (IsExtended(key) ? kExtendedKeyCodeBit : 0);
  // The state table is indexed by scan code, with the high bit set for extended keys: VK_UP has
  // scan code 0x48 and is found at 0xC8.
  PumpUntil([&] {
    BYTE state[256] = {};
    witness_->GetDeviceState(sizeof state, state);
    return (state[keyCode] != 0) == down;
  });
}

void Keyboard::Hold(std::initializer_list<int> keys) {
  for (const int key : keys) {
    // Noted before it is sent, so that ReleaseAll also lets up a key whose wait has thrown.
    held_.push_back(key);
    Send(key, true);
  }
}

void Keyboard::ReleaseAll() {
  for (; !held_.empty(); held_.pop_back()) Send(held_.back(), false);
}

void Keyboard::Tap(std::initializer_list<int> keys) {
  Hold(keys);
  ReleaseAll();
}

void Keyboard::Type(std::string_view text) {
  for (const char character : text) {
    const auto [key, shifted] = KeyThatTypes(character);
    // Tap lets up whatever is held, so this Shift goes up right after the key, and so do keys held
    // before Type was called.
    if (shifted) Hold({VK_SHIFT});
    Tap({key});
  }
}

std::vector<int> Keyboard::TakeHostKeys() { return std::exchange(hostKeys_, {}); }

}
