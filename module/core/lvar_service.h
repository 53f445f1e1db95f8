// Reads panel local variables for SimConnect clients outside the simulator, which cannot. A client writes a
// name and a cookie into one client-data area and finds the value and its cookie in another.
#pragma once

#include "platform/fsx/simconnect.h"

namespace core {

void OpenLvarService();
void OnLvarRequest(const fsx::DataMessage& message);

}
