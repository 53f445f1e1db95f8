// The entry point of the simulator's Controls.dll that names keys. It is published nowhere; its calling
// convention is stated here and nowhere else.
#pragma once

#include <cstdint>

#include "platform/modules.h"

namespace fsx {

inline constexpr int32_t kShiftModifier = 1;
inline constexpr int32_t kCtrlModifier = 2;
inline constexpr int32_t kAltModifier = 4;

// Writes the key with its modifiers, zero-ended, as SimConnect takes it for an input.
using KeyNameFunction = void __stdcall(int32_t virtualKey, int32_t modifiers, char* buffer, int32_t size);

inline constexpr platform::OrdinalExport<KeyNameFunction> kKeyName{"Controls.dll", 35};

}
