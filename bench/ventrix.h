// What a pilot's bindings and cameras cost Ventrix.
#pragma once

#include "bench/measure.h"

namespace bench {

Figures IdleFrame();
Figures LoadingBindings();

}
