// A dialog of ours may open only in the simulator's dialog mode, so it waits until the simulator confirms
// that.
#pragma once

#include <cstdint>

namespace camera {

// The one that was last asked for, by its menu item: event::MenuCameraSettings or event::MenuPreferences.
extern int32_t PendingDialog;

// Switches the dialog mode on and asks for it as core::request::DialogMode. The answer opens the dialog.
void RequestDialog(int32_t menuItem);

void SetDialogMode(bool on);

}
