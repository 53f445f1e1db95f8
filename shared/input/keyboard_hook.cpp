/*
 * A hook on the calling thread turns key presses into key codes and passes them to one handler.
 * KeyboardHookProc drops releases, HandOver adds the state of Shift and Ctrl, and KeyCodeOf picks
 * the code. The hook and its handler are shared by the whole file, so one pair exists at a time.
 */
#include "shared/input/keyboard_hook.h"

#include <windows.h>

#include <optional>
#include <string_view>

#include "platform/guard.h"
#include "platform/handle.h"
#include "platform/keys.h"

namespace shared {
namespace {

// Paired by position with the string below, as on a US keyboard: 1 with !, and - with _.
constexpr std::string_view kUnshifted = R"(1234567890-=[];,./`'\)";
constexpr std::string_view kShifted = R"(!@#$%^&*()_+{}:<>?~"|)";
static_assert(kUnshifted.size() == kShifted.size());

constexpr LRESULT kSwallowed = -1;

platform::Owned<HHOOK, UnhookWindowsHookEx> hook;
KeyHandler* keyHandler = nullptr;

char WithShift(char character) {
  const size_t place = kUnshifted.find(character);
  return place == std::string_view::npos ? character : kShifted[place];
}

char WithoutShift(char character) {
  return character >= 'A' && character <= 'Z' ? character - 'A' + 'a' : character;
}

// None for what needs the eighth bit itself and would pass for another key: the volume key for Delete, say,
// or a section sign for the right arrow.
std::optional<int32_t> KeyCodeOf(UINT virtualKey, bool shift, bool ctrl) {
  // Tested before Ctrl is looked at, so Ctrl+Enter is still 13 and not 0x8D.
  if (virtualKey == VK_BACK || virtualKey == VK_RETURN) return virtualKey;

  // The high word only marks a dead key.
  const WORD character = ctrl ? 0 : LOWORD(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_CHAR));
  if ((character ? character : virtualKey) >= kVirtualKeyBit) return std::nullopt;
  // Ctrl+A arrives here without a character and becomes 0x41 | 0x80 = 0xC1.
  if (!character) return virtualKey | kVirtualKeyBit;
  // Windows maps a letter key to its capital, so Shift leaves A as it is and its absence makes it
  // a.
  return shift ? WithShift(character) : WithoutShift(character);
}

void HandOver(UINT virtualKey) {
  const bool shift = platform::KeyHeld(VK_SHIFT);
  const bool ctrl = platform::KeyHeld(VK_CONTROL);
  if (const auto code = KeyCodeOf(virtualKey, shift, ctrl)) keyHandler(*code, shift, ctrl);
}

LRESULT CALLBACK KeyboardHookProc(int code, WPARAM virtualKey, LPARAM flags) {
  if (code != HC_ACTION) return CallNextHookEx(hook.get(), code, virtualKey, flags);
  const bool released = HIWORD(flags) & KF_UP;
  if (keyHandler && !released) platform::Guarded([&] { HandOver(virtualKey); });
  return kSwallowed;
}

}

void InstallKeyboardHook(KeyHandler* handler) {
  if (hook) return;
  keyHandler = handler;
  // If Windows refuses the hook, it stays empty and a later call tries again.
  hook.reset(SetWindowsHookExA(WH_KEYBOARD, KeyboardHookProc, nullptr, GetCurrentThreadId()));
}

void RemoveKeyboardHook() {
  hook.reset();
  keyHandler = nullptr;
}

}
