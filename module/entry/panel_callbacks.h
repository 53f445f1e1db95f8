// The objects through which the simulator's panel system gives Ventrix its frames, 18 in a second.
#pragma once

namespace entry {

void RegisterPanelCallback();
void UnregisterPanelCallback();

// Has the simulator make the callback for the loaded aircraft; frames arrive from then on.
void RequestFrameUpdates();

}
