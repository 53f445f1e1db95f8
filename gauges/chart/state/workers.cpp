/*
 * Defines the background threads: loading navaids and indexing run at low priority, preloading and
 * scaling at normal.
 */
#include "gauges/chart/state/workers.h"

#include <initializer_list>

namespace chart {

using gg::WorkerThread;

WorkerThread NavaidLoader(WorkerThread::Priority::Low);
WorkerThread ChartIndexer(WorkerThread::Priority::Low);
WorkerThread PlateIndexer(WorkerThread::Priority::Low);
WorkerThread ChartPreload(WorkerThread::Priority::Normal);
WorkerThread PlatePreload(WorkerThread::Priority::Normal);
WorkerThread ChartScaler(WorkerThread::Priority::Normal);

void Finish(WorkerThread& worker) {
  // The wait comes first because a thread that is terminated runs no cleanup and may leave its
  // data half written.
  worker.Wait();
  worker.Kill();
}

void WaitForWorkers() {
  for (WorkerThread* worker :
       {&NavaidLoader, &ChartIndexer, &PlateIndexer, &ChartPreload, &ChartScaler, &PlatePreload}) {
    worker->Wait();
  }
}

}
