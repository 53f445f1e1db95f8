// Who already uses a shortcut.
#pragma once

#include <optional>
#include <string_view>

#include "module/camera/model/preferences.h"
#include "shared/camera_records.h"

namespace camera {

// The name of the camera, the modifier button or the Wisptap command that does. The one being assigned is
// excluded: a camera by its index, or modifier k as -(k + 1).
std::optional<std::string> FindShortcutOwner(std::string_view shortcut, const Cameras& cameras,
                                             const ModifierTexts& modifiers, int32_t excluded);

}
