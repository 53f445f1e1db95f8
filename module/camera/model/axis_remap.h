// What each axis function acts as while modifier buttons are held, and the text that says so. Each word of
// the text names a function by its letter in "xyzpbh*", and then what it becomes with the first modifier,
// with the second and with both; "-" is nothing.
#pragma once

#include <string_view>

#include "module/camera/model/preferences.h"

namespace camera {

inline constexpr int kModifierStates = 4;

// By axis function and modifier state: an event from event::NoAxis to event::ZoomAxis.
extern std::array<std::array<int32_t, kModifierStates>, kAxisFunctionCount> AxisRemapTable;

// Changes the entries that the text gives, and returns the text of the whole table.
std::string ParseAxisRemap(std::string_view text = {});

// The text as it was typed, without what means nothing in it.
std::string NormalizeAxisRemapText(std::string_view text);

std::string DefaultAxisRemapText();

}
