// The add-on menu "Gyrovane". Numbered commands do the same as its items.
#pragma once

#include <cstdint>

namespace camera {

void AddMenu();

// The two dialogs open at any time; the other items act only on a camera that is shown.
void OnMenuItem(int32_t id);

}
