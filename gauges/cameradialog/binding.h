// The dialog's hold on Ventrix, which the simulator may stop or unload between any two of its calls to us.
// Nothing that comes from Ventrix is kept from one such call to the next.
#pragma once

#include <span>

#include "shared/camera_interface.h"

namespace cameradialog {

// Looks for Ventrix among the loaded modules. When it is not there, the dialog does without until next time.
camera::Gyrovane* BindVentrix();

// Null while Ventrix is not bound or no longer loaded.
camera::Gyrovane* CameraInterface();

// Ventrix's own records; none without it. They last until the next operation of the interface.
std::span<camera::Camera> DialogCameraList();

// What the camera files do not hold yet.
extern bool EditsUnsaved;
extern bool PreferencesChanged;

// Each has Ventrix write what is pending, if anything is.
void SavePendingEdits();
void SavePendingPreferences();

}
