/*
 * Searches the cameras, then the modifier buttons, then the Wisptap commands, and names the first
 * that has the shortcut, ignoring case.
 */
#include "module/camera/sets/shortcut_owners.h"

#include "module/commands/command_list.h"
#include "platform/text.h"

namespace camera {
namespace {

constexpr const char* kModifierNames[kModifierCount] = {"Activate Move POV mode", "Activate Zoom POV mode",
                                                        "Accelerate camera movement"};

}

std::optional<std::string> FindShortcutOwner(std::string_view shortcut, const Cameras& cameras,
                                             const ModifierTexts& modifiers, int32_t excluded) {
  using platform::EqualsNoCase;
  // Otherwise an empty text would match any camera without a shortcut.
  if (shortcut.empty()) return std::nullopt;
  for (int32_t k = 0; k < std::ssize(cameras); ++k) {
    if (k != excluded && EqualsNoCase(cameras[k].shortcut, shortcut)) return cameras[k].name;
  }
  for (int32_t k = 0; k < kModifierCount; ++k) {
    // Modifiers count from -1 down, so they never clash with a camera index: -2 excludes the zoom
    // button.
    if (-(k + 1) != excluded && EqualsNoCase(modifiers[k], shortcut)) return kModifierNames[k];
  }
  if (wisptap::FindWisptapCommand(shortcut) != wisptap::kNoCommand) return "Wisptap command";
  return std::nullopt;
}

}
