// Keeps the kneeboard on the pages that the pilot chose to offer.
#pragma once

#include <cstdint>

namespace kneeboard {

enum class Direction { Previous = -1, Next = 1 };

// The current page, counted from 0. It need not be an offered one.
extern int32_t KneeboardPage;

// Shows or hides the kneeboard at the current page.
void Toggle();

// Moves to the nearest offered page in that direction and shows it. With none offered, stays.
void Turn(Direction direction);

}
