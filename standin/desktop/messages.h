// The message loop of the simulator's main thread, for as long as a program needs one.
#pragma once

#include <functional>

namespace standin {

// Hands out every window message that waits.
void PumpMessages();

// Does so until the condition holds; throws when it has not come true long after it should have.
void PumpUntil(const std::function<bool()>& condition);

}
