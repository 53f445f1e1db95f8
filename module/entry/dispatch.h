// Routes every message of the SimConnect connection to the feature that it concerns.
#pragma once

#include "platform/fsx/simconnect.h"

namespace entry {

void __stdcall SimConnectDispatch(const fsx::Message* message, DWORD size, void* context);

}
