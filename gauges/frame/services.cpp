/*
 * Defines the import table; constinit rules out start-up code that could overwrite it later.
 */
#include "gauges/frame/services.h"

constinit fsx::GaugeImports ImportTable{fsx::kPanelsImportId, nullptr, {}};
