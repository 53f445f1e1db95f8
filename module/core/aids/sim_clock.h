// Sets the simulator's clock from the PC's.
#pragma once

namespace sim_clock {

void SetSimTimeFromClock();

}
