// The camera preferences in the global camera file.
#pragma once

#include <cstdint>
#include <string>

namespace camera {

// Reads the preferences and derives the speeds. One that has been changed in memory since it was last read or
// saved keeps its change.
void LoadCameraCommonSettings();

// Writes them, except where only the file has changed since it was read. False means that the file is as it
// was; so it is before the first load and after CloseCameraCommonSettings.
bool SaveCameraCommonSettings();

bool HasUnsavedCommonSettings();
void CloseCameraCommonSettings();

// A joystick button is stored as 100 times its joystick plus its button. A negative number, and any input
// that does not fit that form, give an empty text.
std::string ButtonNumberToText(int32_t number);
std::string ButtonTextToNumber(const std::string& input);

}
