#include "shared/input/key_chord.h"

#include "platform/fsx/controls.h"
#include "platform/text.h"

namespace shared {
namespace {

constexpr size_t kMaxChordLength = 63;

// Windows has no virtual key for it, so the simulator borrows one.
constexpr int32_t kKeypadEnter = VK_F24;

int32_t ModifierOf(size_t keyCode) {
  switch (keyCode) {
    case DIK_LSHIFT:
    case DIK_RSHIFT: return fsx::kShiftModifier;
    case DIK_LCONTROL:
    case DIK_RCONTROL: return fsx::kCtrlModifier;
    case DIK_LMENU:
    case DIK_RMENU: return fsx::kAltModifier;
    default: return 0;
  }
}

// 0 for a key that cannot be part of a chord.
int32_t VirtualKeyOf(size_t keyCode) {
  switch (keyCode) {
    case DIK_SYSRQ: return 0;
    case DIK_NUMPADENTER: return kKeypadEnter;
    case DIK_DIVIDE: return VK_DIVIDE;
    default: return MapVirtualKeyA(keyCode, MAPVK_VSC_TO_VK);
  }
}

}

bool KeyChord::Observe(const KeyboardState& keyboard) {
  int32_t heldModifiers = 0;
  bool firstHeld = false;
  for (size_t code = 0; code < keyboard.size(); ++code) {
    if (!keyboard[code]) continue;
    if (const int32_t modifier = ModifierOf(code)) {
      heldModifiers |= modifier;
    } else if (const int32_t key = VirtualKeyOf(code)) {
      const bool isFirst = firstKey_.value_or(key) == key;
      (isFirst ? firstKey_ : secondKey_) = key;
      firstHeld |= isFirst;
    }
  }

  if (heldModifiers == fsx::kAltModifier || !firstKey_) {
    *this = KeyChord(allowTwoKeys_);
    return false;
  }
  // A key that counts at its release keeps its modifiers, which the hand lets go of at about the same time.
  modifiers_ = secondKey_ ? heldModifiers : modifiers_ | heldModifiers;
  return secondKey_ || !firstHeld || !allowTwoKeys_;
}

std::string KeyChord::Text() const {
  fsx::KeyNameFunction* const keyName = fsx::kKeyName.Find();
  if (!keyName) return {};
  const auto nameOf = [&](int32_t key, int32_t modifiers) {
    char name[kMaxChordLength + 1] = {};
    keyName(key, modifiers, name, sizeof name);
    return std::string(platform::FieldText(name));
  };

  std::string text = nameOf(*firstKey_, modifiers_);
  if (secondKey_) text += '+' + nameOf(*secondKey_, 0);
  return text.substr(0, kMaxChordLength);
}

}
