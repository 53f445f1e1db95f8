// The handlers that let the aircraft use the camera set of another, or take a copy of it for its own.
#pragma once

#include <cstdint>

namespace cameradialog {

// Shows the list of camera sets, or hides it.
void OnLinkToClicked(uint32_t flags);

// The first row, and a click below the last, remove the link.
void OnAliasSelected(int32_t index, uint32_t flags);

void OnCloneConfigClicked(uint32_t flags);

}
