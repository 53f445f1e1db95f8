// The bitmap resource, one pixel wide, that the simulator stretches into a gauge's drawing surface. Mouse
// rectangles are measured in its pixels. The resource compiler reads this too.
#pragma once

#define SURFACE_BITMAP 9728
#define SURFACE_BITMAP_HEIGHT 1024
