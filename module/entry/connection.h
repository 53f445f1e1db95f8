// Opens the SimConnect connection and tells it everything that Ventrix wants to hear of.
#pragma once

namespace entry {

// False without SimConnect; Ventrix then works on without the simulator's events.
bool OpenSimConnectSession();

}
