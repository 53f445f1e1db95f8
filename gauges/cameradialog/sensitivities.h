// The handlers of the sensitivity panel, whose sliders stand for the movement settings of the selected
// camera's type and for the rotation settings. A change takes effect at once.
#pragma once

#include <cstdint>

namespace cameradialog {

// Shows the panel with the present settings, or hides it.
void OnPreferencesClicked(uint32_t flags);

void OnSensitivityChanged(int32_t value);
void OnDefaultsClicked(uint32_t flags);

}
