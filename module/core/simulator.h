// What Ventrix knows of the simulator that it runs in.
#pragma once

#include <cstdint>

#include "platform/fsx/panels.h"

// Exported. The simulator writes it before it calls DLLStart.
extern "C" fsx::PANELS* Panels;

namespace core {

inline const fsx::PANELS& PanelServices() { return fsx::ServicesOf(Panels); }

// From DLLStart to DLLStop. The simulator may still call before and after.
extern bool ModuleRunning;

// From SimStart to SimStop.
extern bool SimRunning;

// Gauge frames since the start: the clock of everything that is counted in frames.
extern uint32_t FrameCounter;

extern int32_t FolioscopeWindowIdent;
extern int32_t CameraDialogWindowIdent;

void FindPanelWindows();

// Looks up the simulator's tick counter, which runs at 18 ticks a second.
void FindTickSource();

// The simulator's tick count or, where it offers none, the system's clock at the same rate.
uint32_t TickSource();

}
