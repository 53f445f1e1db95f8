// What finding the nearest airports and stations costs Dialmark.
#pragma once

#include "bench/measure.h"

namespace bench {

Figures NearestLists();

}
