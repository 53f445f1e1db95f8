// Turning numbers that come from files or from the simulator into integers.
#pragma once

#include <algorithm>
#include <climits>
#include <cmath>

namespace platform {

// Truncates toward zero like a cast, but is defined for every value: one beyond the range gives the nearer
// end, and one that is no number gives 0.
inline int Truncate(double value) {
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

}
