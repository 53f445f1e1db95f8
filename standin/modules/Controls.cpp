// Names keys in the manner of "Ctrl+Shift+K", "F5" and "VK_0x6F".

#include <cstdio>

#include "platform/fsx/controls.h"

extern "C" void __stdcall NameKey(int32_t key, int32_t modifiers, char* buffer, int32_t size) {
  char name[16];
  // The virtual key codes of letters and digits equal their ASCII codes, so the key can be printed
  // as a character.
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) {
    std::snprintf(name, sizeof name, "%c", key);
  } else if (key >= VK_F1 && key <= VK_F12) {
    std::snprintf(name, sizeof name, "F%d", key - VK_F1 + 1);
  } else {
    std::snprintf(name, sizeof name, "VK_0x%02X", key);
  }
  // Modifiers come in a fixed order, whatever their bits: F5 (0x74) with Ctrl and Shift gives
  // "Ctrl+Shift+F5". A result longer than the buffer is cut and still ends in a null.
  std::snprintf(buffer, size, "%s%s%s%s", modifiers & fsx::kCtrlModifier ? "Ctrl+" : "",
                modifiers & fsx::kShiftModifier ? "Shift+" : "", modifiers & fsx::kAltModifier ? "Alt+" : "",
                name);
}
