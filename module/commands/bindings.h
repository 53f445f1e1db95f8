// Wisptap binds key chords, joystick buttons and simulator events to gauge clicks, key events, scripts and
// module commands. This loads the bindings of Ventrix.cfg for an aircraft and has SimConnect report their
// triggers. Loading, reloading and resetting are safe from inside a running action.
#pragma once

#include <cstdint>

namespace wisptap {

// Replaces whatever was loaded. A bad line drops itself and nothing else. A key chord held meanwhile stays
// held, and is released through its new actions, when its trigger is still bound; held buttons are let go.
void LoadWisptap(uint32_t classFlags);

// Resets, then reads the files again for the same aircraft. Does nothing while no bindings are loaded.
void ReloadWisptap();

// Gives the triggers back to the simulator. Until the next load, events still on their way do nothing.
void ResetWisptap();

// For after the connection has closed.
void StopWisptap();

}
