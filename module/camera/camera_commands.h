// The numbered commands of the free cameras.
#pragma once

#include <cstdint>

namespace camera {

// Ignores any other number.
void CameraImcCommand(int32_t code, int32_t argument);

}
