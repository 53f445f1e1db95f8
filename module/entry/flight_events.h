// What Ventrix does as the simulator loads, starts and stops flights.
#pragma once

#include <string_view>

#include "platform/fsx/simconnect.h"

namespace entry {

void OnConnected();
void OnFlightLoaded();

// The chain that follows each aircraft load: each link asks for the answer that the next one takes.
void OnAircraftLoaded();
void OnAircraftLoadedState(std::string_view path);
void OnAircraftData(const fsx::DataMessage& answer, DWORD size);

void OnPause(bool paused);
void OnSimStart();
void OnSimStop();

}
