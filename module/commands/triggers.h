// Turns the events of bound triggers into presses, repeats, holds, clicks and releases.
#pragma once

#include <cstdint>
#include <optional>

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

// Forgets what is held, as ForgetHeldCommands does, but hands back the command of the held key chord, which a
// reload of the bindings keeps.
std::optional<uint32_t> ForgetHeldCommandsButKeyChord();

// Holds that key chord again, where it was in its timing, when its trigger is still bound after the reload.
void HoldAgain(std::optional<uint32_t> keyChord);

}
