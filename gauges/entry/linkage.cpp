// The table from which the simulator learns of Dialmark's gauges.

#include "gauges/cameradialog/gauge.h"
#include "gauges/chart/gauge.h"
#include "platform/fsx/gauges.h"

namespace {

constexpr uint32_t kModuleVersion = 0x900;

// Each gauge starts and stops with its own services.
void __stdcall DoNothing() {}

}

extern "C" {

constinit fsx::GaugeLinkage<3> Linkage{
    .moduleId = fsx::kGaugeModuleId,
    .init = DoNothing,
    .deinit = DoNothing,
    .flags = 0,
    .priority = 0,
    .version = kModuleVersion,
    .gauges = {&chart::Folioscope.header, &cameradialog::CameraDialogGauge.header, nullptr},
};
}
