// Makes a key chord out of successive looks at the keyboard.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "shared/input/input_devices.h"

namespace shared {

class KeyChord {
 public:
  // Where a second key may follow, a single key counts only once it is released.
  explicit KeyChord(bool allowTwoKeys) : allowTwoKeys_(allowTwoKeys) {}

  // Tells whether the chord is complete. Alt alone belongs to the simulator's menu and makes no chord.
  bool Observe(const KeyboardState& keyboard);

  // The complete chord in the simulator's words; empty when the simulator names no keys.
  std::string Text() const;

 private:
  bool allowTwoKeys_;
  int32_t modifiers_ = 0;
  std::optional<int32_t> firstKey_;
  std::optional<int32_t> secondKey_;
};

}
