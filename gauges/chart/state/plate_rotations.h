// How the pilot has turned each plate, and the file IAPdb that keeps it.
#pragma once

#include <cstdint>
#include <string>

namespace chart {

// Clockwise, 0 to 3.
int32_t QuarterTurnsOf(const std::wstring& plateFile);

// Negative turns go counterclockwise.
void AddQuarterTurns(const std::wstring& plateFile, int32_t turns);

// A plate that the pilot has turned meanwhile stays as it is.
void LoadPlateRotations();

// A file that could not be read at the start is read first. If it still cannot be, it is left alone.
void SavePlateRotations();

}
