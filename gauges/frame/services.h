// The simulator's panel services, as Dialmark reaches them.
#pragma once

#include "platform/fsx/panels.h"

// Exported. The simulator fills in its table before it calls any gauge.
extern "C" fsx::GaugeImports ImportTable;

namespace frame {

inline const fsx::PANELS& PanelServices() { return fsx::ServicesOf(ImportTable.panels); }

}
