// Gives the selected camera the key chord or joystick button that the pilot presses after a click on the
// shortcut box. The second click restarts the capture without the focus, and the third clears the shortcut.
#pragma once

#include <cstdint>

namespace cameradialog {

// The shortcut box's handlers, for a click and for a change of its focus.
void BeginShortcutCapture(uint32_t flags);
void CancelShortcutCapture();

// Once in each update.
void PollShortcutCapture();

// Ends a capture, if one runs, and leaves the shortcut as it was.
void AbandonShortcutCapture();

// Lets go of DirectInput, which cannot be done while the DLL is being unloaded.
void CloseCaptureObject();

}
