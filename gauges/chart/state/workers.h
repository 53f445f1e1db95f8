// The chart gauge's background threads. There are no locks: what a worker uses or fills is the worker's alone
// until its holder has seen it end.
#pragma once

#include "gauges/gg/worker_thread.h"

namespace chart {

extern gg::WorkerThread NavaidLoader;
extern gg::WorkerThread ChartIndexer;
extern gg::WorkerThread PlateIndexer;
extern gg::WorkerThread ChartPreload;
extern gg::WorkerThread PlatePreload;
extern gg::WorkerThread ChartScaler;

// Waits for the worker, and terminates one that outlasts the wait.
void Finish(gg::WorkerThread& worker);

// Waits for each worker in turn. One that outlasts its wait goes on running.
void WaitForWorkers();

}
