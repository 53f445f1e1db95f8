// Takes every keystroke of the calling thread away from the simulator. Each DLL has one hook of its own, and
// one that is still installed goes when the DLL is unloaded.
#pragma once

#include <cstdint>

namespace shared {

// A key code is an ASCII character, or this bit with the virtual key of a key that has no character or was
// pressed with Ctrl. Backspace and Enter always come as characters.
inline constexpr int32_t kVirtualKeyBit = 0x80;

// Gets each key press, and may remove the hook. The key is swallowed whatever it answers.
using KeyHandler = bool __stdcall(int32_t code, bool shift, bool ctrl);

// Without a handler the keys are only swallowed. A hook that is already there stays, with its handler.
void InstallKeyboardHook(KeyHandler* handler);

// Does nothing when there is no hook.
void RemoveKeyboardHook();

}
