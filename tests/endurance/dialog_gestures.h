// What an aimless pilot does to Ventrix's dialogs.
#pragma once

#include <windows.h>

struct LongFlight;

// The property that a dialog has once it has asked to be closed.
inline constexpr char kDialogEnded[] = "Ended";

// Works the dialog's controls at random, and leaves by OK or Cancel.
void WorkDialog(LongFlight& flight, HWND dialog);

// A few random changes to the joystick's buttons, POV and axes.
void WiggleJoystick(LongFlight& flight);
