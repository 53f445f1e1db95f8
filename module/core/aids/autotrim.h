// Trims the elevator, ailerons and rudder to where the pilot holds them: as the controls return to the
// centre, the deflection they give up becomes an offset, and the surfaces stay where they were.
#pragma once

#include <windows.h>

#include <cstdint>

namespace autotrim {

// Passes a control's new position on, trimmed. The event tells which axis it is.
void OnAxisEvent(DWORD event, int32_t value);

// In flight, takes the present deflections as the trim. On the ground, resets.
void AutoTrim();

// In flight, starts winding the offsets back. On the ground, resets.
void ResetAutoTrim();

// Drops all trim at once.
void Reset();

// Once in each frame.
void Unwind();

}
