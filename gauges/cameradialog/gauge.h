// The gauge "CameraDialog": an editor of Ventrix's cameras in a panel window.
#pragma once

#include "gauges/frame/gauge.h"

namespace cameradialog {

extern frame::Gauge CameraDialogGauge;

}
