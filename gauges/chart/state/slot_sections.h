// The two recent lists as numbered sections of the settings file.
#pragma once

#include "platform/profile.h"

namespace chart {

// An entry whose image file is gone is left out.
void LoadRecentLists();

void SaveRecentLists(const platform::WideProfile& file);

}
