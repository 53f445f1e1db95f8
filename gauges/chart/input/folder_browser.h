// The pages on which the pilot picks a chart or a plate from the folders.
#pragma once

#include <cstdint>

#include "gauges/chart/state/pages.h"

namespace chart {

// Page::ChartBrowser or Page::PlateBrowser, each in the folder where it was left.
void OpenFolderBrowser(Page browser);

void FolderBrowserClick(int32_t row, uint32_t flags);

}
