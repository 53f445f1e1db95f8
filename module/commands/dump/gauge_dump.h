// Writes out the clickable areas and the pictures of other makers' gauges, so that they can be bound.
#pragma once

namespace wisptap {

// Dumps each loaded gauge DLL that [Blacklist] marks "N" into the folder GaugeDump, and marks it "Y", or "F"
// when it has no gauges. One that is not loaded, or whose text cannot be written, waits for the next time.
void DumpGauges();

}
