// The dialog's panel window: where it stands, how large it is, and closing it. Its position is kept in the
// global camera file, as fractions of the window against which the simulator places it.
#pragma once

#include "gauges/gg/widget.h"

namespace cameradialog {

// In pixels; PlaceWindow gives it to the window.
extern gg::Size DialogWindowSize;

void LoadGaugePos();
void SaveGaugePos();

// Moves the window to the kept position, or leaves it at its own, as far as it is then wholly in view.
void PlaceWindow();

// Keeps the position that the window has now.
void NoteWindowPosition();

void OnCloseClicked(uint32_t flags);

}
