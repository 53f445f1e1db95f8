// Tells SimConnect which keys, buttons, POV hats and axes are the cameras'.
#pragma once

namespace camera {

// The modifier buttons, the joystick assignments, and the shortcuts of the first hundred cameras.
void MapCameraInputs();

// If they were mapped, this deactivates the cameras as well: no release of a held input would arrive.
void RemoveCameraInputMappings();

// For when the connection closes, and its mappings and client events go with it.
void ForgetCameraInputMappings();

}
