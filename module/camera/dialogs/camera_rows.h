// How the configuration dialog paints a camera: in its type's colour, and bold and underlined if it is
// global.
#pragma once

#include <windows.h>

#include "shared/camera_records.h"

namespace camera {

void DrawCameraRow(const DRAWITEMSTRUCT& row, const Camera& camera);

// Sets a device context to write white on the colour of the camera's type, and gives a brush of that colour.
HBRUSH UseTypeColours(HDC context, const Camera& camera);

}
