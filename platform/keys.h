// The state of the keyboard.
#pragma once

#include <windows.h>

namespace platform {

// Whether the pilot holds that key at this moment.
inline bool KeyHeld(int virtualKey) { return GetAsyncKeyState(virtualKey) < 0; }

}
