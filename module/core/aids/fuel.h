// Keeps each aircraft's fuel from the end of one flight to the start of the next.
#pragma once

#include "platform/fsx/simconnect.h"

namespace fuel {

void DefineFuelLevels();

// Asks for the levels; the answer goes to SaveFuelLevels.
void RequestFuelLevels();
void SaveFuelLevels(const fsx::DataMessage& answer);

// Fills the tanks as they were saved for the loaded aircraft, if the pilot wants that and they were.
void RestoreFuelLevels();

}
