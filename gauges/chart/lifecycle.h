// The start and the end of the chart gauge.
#pragma once

#include "gauges/chart/state/settings.h"

namespace chart {

// Reads the settings, builds the widgets, opens the first page and starts the background work. Either gauge
// may be the first to need it; once SettingsLoaded is set it does nothing.
void InitViewer();

// Notes where the gauge's window is on the screen, for ShutdownViewer to save.
void RememberPanelWindow();

// Waits for the workers, frees the images and saves everything. Should the simulator start the gauge again
// without unloading the DLL, it goes on from where it was: a page loads its image when it is next drawn.
void ShutdownViewer();

}
