// Smooths the wind at the user's aircraft by standing in the import slot through which the simulator asks
// for its weather. That slot is the only memory of the simulator that Ventrix writes.
#pragma once

namespace wind {

// False when the simulator lacks something that it takes, or the slot could not be written or is ours
// already.
bool InstallWindSmoothing();

// Gives the slot back. Also runs by itself when Ventrix is unloaded.
void RemoveWeatherImportHook();

}
