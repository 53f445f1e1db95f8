/*
 * Holds the widgets as one global, so the pointers that BuildGui hands out stay valid.
 */
#include "gauges/chart/state/widgets.h"

namespace chart {

Widgets Gui;

}
