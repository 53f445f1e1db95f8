// The way in and out of the camera dialogs.
#pragma once

namespace camera {

// For when the simulator has confirmed its dialog mode. Runs the dialog that was asked for to its end, and
// switches that mode off again.
void OpenPendingCameraDialog();

// For a stop that comes from within a dialog's message loop. The dialog ends and applies nothing.
void CancelCameraDialogs();

}
