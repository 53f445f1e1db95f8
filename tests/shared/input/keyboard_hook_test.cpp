#include "shared/input/keyboard_hook.h"

#include "standin/desktop/keyboard.h"
#include "tests/support/testing.h"

namespace {

using Codes = std::vector<int>;

Codes handed;

bool __stdcall NoteKey(int32_t code, bool, bool) {
  const bool isModifier = code == (VK_SHIFT | 0x80) || code == (VK_CONTROL | 0x80);
  if (!isModifier) handed.push_back(code);
  if (code == VK_ESCAPE) shared::RemoveKeyboardHook();
  return true;
}

}

TEST_CASE("keys go to the handler and not to the host until the handler removes the hook" * NeedsDesktop()) {
  standin::Keyboard keyboard;
  shared::InstallKeyboardHook(NoteKey);
  shared::InstallKeyboardHook(nullptr);

  const std::string text = R"(aZ 1!9(0)-_=+[{]};:,<.>/?`~'"\|)";
  keyboard.Type(text);
  CHECK(std::string(handed.begin(), handed.end()) == text);

  handed.clear();
  for (const int key : {VK_BACK, VK_RETURN, VK_HOME, VK_LEFT, VK_DELETE}) keyboard.Tap({key});
  for (const int key : Codes{'A', VK_BACK, VK_RETURN}) keyboard.Tap({VK_CONTROL, key});
  CHECK(handed == Codes{8, 13, 0xA4, 0xA5, 0xAE, 0xC1, 8, 13});

  // Its code would be that of Delete.
  handed.clear();
  keybd_event(VK_VOLUME_DOWN, 0, 0, 0);
  keybd_event(VK_VOLUME_DOWN, 0, KEYEVENTF_KEYUP, 0);
  keyboard.Tap({VK_ESCAPE});
  CHECK(handed == Codes{27});
  CHECK(keyboard.TakeHostKeys().empty());

  keyboard.Type("g");
  CHECK(keyboard.TakeHostKeys() == Codes{'G'});
  CHECK(handed == Codes{27});
}
