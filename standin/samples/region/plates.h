// The sample region's instrument approach plates.
#pragma once

#include "standin/samples/region/geography.h"

namespace samples {

// Such as "ILS RWY 27", for a runway that has a localizer.
std::string ApproachName(const Strip& strip);

// The strip is one of the airfield's own.
void WritePlate(const Geography& geography, const Airfield& airfield, const Strip& strip,
                const std::string& path);

}
