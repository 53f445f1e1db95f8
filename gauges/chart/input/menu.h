// What a click on the menu strip does.
#pragma once

#include <cstdint>

namespace chart {

// For the strip and its popups. A command that needs the index maps is put off while they are being looked
// for.
void OnMenuCommand(int32_t id, uint32_t flags);

// Carries out the command that was put off, if there is one and it can be done now.
void RetryPendingCommand();

}
