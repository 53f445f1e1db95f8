/*
 * Holds the single view state and ruler that the gauge's code shares.
 */
#include "gauges/chart/state/view.h"

namespace chart {

ViewState View;
RulerLine Ruler;

}
