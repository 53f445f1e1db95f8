// Turns the events of bound triggers into presses, repeats, holds, clicks and releases.
#pragma once

#include <cstdint>

namespace wisptap {

// The data of an input's events.
inline constexpr uint32_t kInputDown = 2;
inline constexpr uint32_t kInputUp = 0;

// An index that no command has is ignored.
void OnWisptapCommandEvent(uint32_t index, uint32_t data);

// Once in a frame: the holds and repeats of buttons. A key chord's come with the keyboard's own repeats.
void StepHeldCommands();

// Runs no release actions.
void ForgetHeldCommands();

}
