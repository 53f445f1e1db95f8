// Finds the SimConnect library that the simulator installed.
#pragma once

namespace core {

// Fills SimConnectApi from the newest side-by-side library that loads, else from the search path. A library
// that lacks any of the functions is released again, and Ventrix then does without SimConnect.
void LoadSimConnect();

}
